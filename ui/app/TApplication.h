#pragma once

#include <QApplication>

#include <functional>

namespace tarnwick {

// The application object. Event handlers catch their own failures; an exception that still
// reaches the event dispatch is handed to OnException instead of unwinding through Qt.
class TApplication : public QApplication {
    Q_OBJECT

  public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    std::function<void(const QString&)> OnException;
};

} // namespace tarnwick
