#pragma once

#include <QLineEdit>

namespace tarnwick {

// An edit box whose Change signal fires only when its text really differs from before,
// whether typed or set by the program.
class TEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit TEdit(QWidget* parent = nullptr);

  signals:
    void Change();

  private:
    void TextChanged(const QString& text);

    QString LastText;
};

} // namespace tarnwick
