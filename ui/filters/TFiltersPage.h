#pragma once

#include "FilterRequirements.h"
#include "RequirementsJob.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;

namespace tarnwick {

class TEdit;
class TFilterPlot;
class TRequirementsRunner;
class TResponseListModel;
class TVirtualListView;

// The "Filters" page: a band chooser, the three targets, the filter graph of the band chosen and
// the list of its responses and emissions. The requirements are worked out in the background; a
// newer computation cancels an older one, and a result is drawn only when it is the newest one
// asked for, so a fast edit never leaves an older picture behind. The chooser offers every band
// of the plan, those that are not selected and feasible greyed.
class TFiltersPage : public QWidget {
    Q_OBJECT

  public:
    // The target boxes, in TTargets' order.
    enum TTargetBox { tbRejection, tbEmissionLimit, tbWantedLevel };

    explicit TFiltersPage(QWidget* parent = nullptr);
    ~TFiltersPage() override;

    QComboBox* BandBox = nullptr;
    QLabel* Summary = nullptr; // the poles of the band's filters and its own filter's verdict
    std::array<TEdit*, 3> TargetEdits{};
    QLabel* Note = nullptr; // why levels are missing, a computation failed or a box is wrong
    TFilterPlot* Plot = nullptr;
    TVirtualListView* List = nullptr;
    TResponseListModel* Rows = nullptr;

    // Puts the targets into the boxes, without an OnTargetsTyped.
    void ShowTargets(const TTargets& targets);
    // Starts working out the requirements in the background; the one in progress is cancelled
    // and its result will never be drawn.
    void Compute(TRequirementsJob job);
    // Stops the computation in progress, if any; its result is dropped.
    void Cancel();
    bool Busy() const;
    // The band list's selection (a band's index, -1 for none): the band shown from now on.
    void FollowListBand(int band);

    // The requirements drawn (none before the first or after a failure), their plan, and the
    // band shown (-1 for none).
    const std::shared_ptr<const TFilterRequirements>& Requirements() const { return Shown; }
    const TBands& Bands() const { return ShownBands; }
    std::int32_t Band() const { return ShownBand; }

    // Told that a target box holds a new valid number, with all three targets.
    std::function<void(TTargetBox box, const TTargets& targets)> OnTargetsTyped;
    // Told each result drawn: the requirements, or none when the computation failed.
    std::function<void(const TFilterRequirements* requirements)> OnRequirements;
    // Told where the user asked for the context menu (global position).
    std::function<void(const QPoint& global)> OnContextMenu;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void TargetTyped(TTargetBox box);
    void Finished(std::shared_ptr<const TFilterRequirements> requirements, const QString& failure);
    void FillBandBox();
    void ShowBand();
    void ShowNote();
    bool ShowTip(const QPoint& pos, const QPoint& global);

    TRequirementsRunner* Runner = nullptr;
    // The plan and table of the newest computation, shown with its result.
    TBands ComputedBands;
    bool ComputedWithTable = false;
    std::shared_ptr<const TFilterRequirements> Shown;
    TBands ShownBands;
    bool ShownWithTable = false;
    QString Failure;          // of the newest computation
    std::int32_t Wanted = -1; // the band asked for
    std::int32_t ShownBand = -1;
    bool Placing = false; // the program sets the boxes or the chooser
};

} // namespace tarnwick
