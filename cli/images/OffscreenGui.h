#pragma once

#include <QApplication>

#include <optional>

namespace tarnwick {

// Band names need fonts and the landscape's plot widgets, both an application object. The
// offscreen platform needs no display, and its notices about the desktop session are no concern
// of a command-line run.
class TOffscreenGui {
  public:
    TOffscreenGui() : PreviousHandler(qInstallMessageHandler(Quiet)) {
        if (QCoreApplication::instance() == nullptr)
            App.emplace(ArgumentCount, Arguments);
    }
    ~TOffscreenGui() {
        App.reset();
        qInstallMessageHandler(PreviousHandler);
    }
    TOffscreenGui(const TOffscreenGui&) = delete;
    TOffscreenGui& operator=(const TOffscreenGui&) = delete;

  private:
    static void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

    // The application keeps referring to its arguments while it lives.
    static inline char Name[] = "tarnwick-cli";
    static inline char PlatformOption[] = "-platform";
    static inline char Platform[] = "offscreen";
    static inline char* Arguments[] = {Name, PlatformOption, Platform, nullptr};
    static inline int ArgumentCount = 3;

    QtMessageHandler PreviousHandler;
    std::optional<QApplication> App;
};

} // namespace tarnwick
