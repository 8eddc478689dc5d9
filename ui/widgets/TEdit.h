#pragma once

#include <QLineEdit>

#include <string>

namespace tarnwick {

// An edit box whose Change signal fires only when its text really differs from before,
// whether typed or set by the program. A box can be marked as holding text that cannot be
// used: it then shows a red frame and the reason as its tip. A box can leave the undo keys
// (Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y) to its window, which undoes whole steps; otherwise it undoes
// its own typing as usual.
class TEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit TEdit(QWidget* parent = nullptr);

    // The text before the latest change; valid while Change is being handled.
    const QString& PreviousText() const { return Previous; }

    // An empty message clears the mark.
    void SetFault(const QString& message);
    const QString& Fault() const { return FaultMessage; }
    // Marks the box with what converting its text to an integer reports, or clears the mark
    // when the text is one; returns the mark.
    const QString& CheckInteger();

    void LeaveUndoKeysToWindow() { UndoKeysToWindow = true; }

  signals:
    void Change();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void TextChanged(const QString& text);

    QString LastText;
    QString Previous;
    QString FaultMessage;
    bool UndoKeysToWindow = false;
};

// A box's text as the engine's conversions take it (UTF-8).
std::string Text(const QLineEdit* box);

} // namespace tarnwick
