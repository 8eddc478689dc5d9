#pragma once

#include "TBackgroundRun.h"
#include "TLandscapeJob.h"
#include "render/LandscapeImage.h"
#include "render/LandscapePicture.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QMouseEvent;
class QProgressBar;
class QPushButton;

namespace tarnwick {

class TEdit;
class TLandscapePlot;
class TVeil;

// The "IF Landscape" page: the range edits, a fit button, the plot, and the background
// computation behind it. The range shown is the range computed: typing in the edits, turning
// the wheel and dragging all change it, and the owner recomputes on RangeChange. A newer
// computation cancels an older one, and a result is drawn only when it is the newest one asked
// for, so a fast edit never leaves an older picture behind.
class TLandscapePage : public QWidget {
    Q_OBJECT

  public:
    explicit TLandscapePage(QWidget* parent = nullptr);

    TEdit* FromEdit = nullptr; // first IF, kHz
    TEdit* ToEdit = nullptr;   // last IF, kHz
    QPushButton* FitButton = nullptr;
    QLabel* Status = nullptr; // progress and the reason a range or computation failed
    QProgressBar* Progress = nullptr;
    QPushButton* StopButton = nullptr; // beside the progress bar, shown with it
    TLandscapePlot* Plot = nullptr;
    TVeil* OutOfDateVeil = nullptr; // over the plot while its values are not the range's

    // The range in the edits, or none while they hold no valid range (the status says why).
    std::optional<std::pair<std::int32_t, std::int32_t>> Range() const;
    // Puts a range into the edits and shows it, without a RangeChange.
    void SetRange(std::int32_t firstIF, std::int32_t lastIF);

    // Starts computing in the background; the one in progress is cancelled and its result will
    // never be drawn. The tip and the title (what saved images name) go with the values once
    // they are drawn.
    void Compute(TLandscapeJob job, TLandscapeTip tip,
                 std::optional<TLandscapeTitle> title = std::nullopt);
    // The title of the values drawn.
    const std::optional<TLandscapeTitle>& Title() const { return DrawnTitle; }
    // Stops the computation in progress, if any; its result is dropped.
    void Cancel();
    bool Busy() const { return Run.Busy(); }
    // Whether values are drawn and they are the range's own (or are being replaced by them):
    // what may be saved.
    bool ValuesCurrent() const;

    void SetMarks(TLandscapeMarks marks);

    // Told the IF (kHz) of a click on the plot that did not drag it.
    std::function<void(std::int32_t ifKHz)> OnClick;
    // Told that the range changed by typing, wheel or drag and wants computing.
    std::function<void()> OnRangeChange;
    // Told where the user asked for the context menu (global position).
    std::function<void(const QPoint& global)> OnContextMenu;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The range in the edits; the failure names the box that holds no number, or both.
    std::optional<std::pair<std::int32_t, std::int32_t>>
    ParseRange(QString* why, std::vector<TEdit*>* faulty) const;
    void RangeTyped();
    // The edits hold a valid range again: their marks and the veil go.
    void RangeValid();
    void ShowOutOfDate(bool outOfDate);
    void FitClick();
    void ViewMoved();
    void ViewSettled();
    void PlotPressed(QMouseEvent* event);
    void PlotReleased(QMouseEvent* event);
    void StopClick();
    void Finished(TLandscape&& values);
    void Failed(const QString& error);
    bool ShowTip(const QPoint& pos, const QPoint& global);

    TBackgroundRun Run{QStringLiteral("IFs")};
    TLandscapeTip PendingTip;
    TLandscapeTip Tip; // of the values drawn
    std::optional<TLandscapeTitle> PendingTitle;
    std::optional<TLandscapeTitle> DrawnTitle;
    QTimer SettleTimer;   // the range follows a wheel turn or drag once it rests
    bool Placing = false; // the program sets the edits or the view
    QPoint PressedAt;
    bool Pressed = false;
};

} // namespace tarnwick
