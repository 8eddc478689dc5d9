#pragma once

#include "TBackgroundRun.h"
#include "render/PairMapImage.h"
#include "scan/PairSweep.h"

#include <QTimer>
#include <QWidget>

#include <array>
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
class TPairMapPlot;
class TVeil;

// The (IF1, IF2) ranges of the map, kHz, ends included.
struct TPairRanges {
    std::int32_t FirstIF1 = 0;
    std::int32_t LastIF1 = 0;
    std::int32_t FirstIF2 = 0;
    std::int32_t LastIF2 = 0;

    bool operator==(const TPairRanges&) const = default;
};

// What a computation of the map gives: each pair's score, and the plan's own score at each IF1
// (the first of the score's two terms), for the tip.
struct TPairMapResult {
    std::shared_ptr<const TPairs> Pairs; // as the sweep gave them, for the data file
    std::shared_ptr<const TPairMapValues> Values;
    std::vector<double> FirstTerm; // [i]: FirstIF1 + i
};

// Computes the map off the window's thread from its own copy of the settings; it may stop early,
// returning anything, once control.Cancelled is set. Fails with an exception whose message the
// view shows.
using TPairMapJob = std::function<TPairMapResult(TJobControl& control)>;

// The tip for one pair (kHz) of the values the same settings gave: its score, first term and
// whether the chain works there.
using TPairMapTip = std::function<QString(std::int32_t if1, std::int32_t if2, double quality,
                                          double firstTerm, bool feasible)>;

// The map's part of the "Second IF" page: the IF1 and IF2 ranges, a fit button, the map and the
// background computation behind it. The wheel zooms and a drag pans both ways; the ranges follow
// once the view rests. A newer computation cancels an older one and only the newest one's
// result is drawn, so a fast edit never leaves an older picture behind; a long one shows its
// progress, the time left and "Stop".
class TPairMapView : public QWidget {
    Q_OBJECT

  public:
    explicit TPairMapView(QWidget* parent = nullptr);

    // The range boxes: IF1 from, IF1 to, IF2 from, IF2 to (kHz).
    std::array<TEdit*, 4> RangeEdits{};
    QPushButton* FitButton = nullptr;
    QLabel* Status = nullptr; // progress and the reason a range or computation failed
    QProgressBar* Progress = nullptr;
    QPushButton* StopButton = nullptr;
    TPairMapPlot* Plot = nullptr;
    TVeil* OutOfDateVeil = nullptr; // over the map while its values are not the ranges'

    // The ranges in the boxes, or none while they hold none (the status says why).
    std::optional<TPairRanges> Ranges() const;
    // Puts ranges into the boxes and shows them, without an OnRangeChange.
    void SetRanges(const TPairRanges& ranges);
    // Whether the user chose the ranges (typed, zoomed or dragged) since the last Fit.
    bool RangesChosen() const { return Chosen; }

    // Starts computing in the background; the one in progress is cancelled and its result will
    // never be drawn. The tip and title go with the values once they are drawn.
    void Compute(TPairMapJob job, TPairMapTip tip, QString scoreLabel,
                 std::optional<TPlotTitle> title);
    void Cancel();
    bool Busy() const { return Run.Busy(); }
    // Whether values are drawn and they are those of the ranges and settings shown.
    bool ValuesCurrent() const;
    const std::optional<TPlotTitle>& Title() const { return DrawnTitle; }
    const std::vector<double>& FirstTerm() const { return DrawnFirstTerm; }
    // The sweep's scores of the values drawn.
    const std::shared_ptr<const TPairs>& Pairs() const { return DrawnPairs; }
    // The values drawn and the settings left them out of date: greyed until the next result.
    void ShowOutOfDate(bool outOfDate);
    void SetMark(TPairMark mark);

    // Told the pair (kHz) of a click on the map that did not drag it.
    std::function<void(std::int32_t if1, std::int32_t if2)> OnClick;
    // Told that the ranges changed by typing, wheel, drag or Fit and want computing.
    std::function<void()> OnRangeChange;
    // Told where the user asked for the context menu (global position).
    std::function<void(const QPoint& global)> OnContextMenu;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::optional<TPairRanges> ParseRanges(QString* why, std::vector<TEdit*>* faulty) const;
    void RangeTyped();
    void ShowRangesOnPlot(const TPairRanges& ranges);
    void FitClick();
    void ViewMoved();
    void ViewSettled();
    void PlotPressed(QMouseEvent* event);
    void PlotReleased(QMouseEvent* event);
    void StopClick();
    void Finished(TPairMapResult&& values);
    void Failed(const QString& error);
    bool ShowTip(const QPoint& pos, const QPoint& global);

    TBackgroundRun Run{QStringLiteral("pairs")};
    TPairMapTip PendingTip;
    TPairMapTip Tip;
    QString PendingLabel;
    std::optional<TPlotTitle> PendingTitle;
    std::optional<TPlotTitle> DrawnTitle;
    std::vector<double> DrawnFirstTerm;
    std::shared_ptr<const TPairs> DrawnPairs;
    QTimer SettleTimer;
    bool Placing = false;
    bool Chosen = false;
    QPoint PressedAt;
    bool Pressed = false;
};

} // namespace tarnwick
