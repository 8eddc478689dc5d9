#pragma once

#include "engine/FilterRequirements.h"
#include "render/FilterImage.h"
#include "workset/RequirementsJob.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QSplitter;

namespace tarnwick {

class TEdit;
class TFilterPlot;
class TRequirementsRunner;
class TResponseListModel;
class TVeil;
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
    // The wanted level at the second mixer (dBm), shown with a second stage only.
    QLabel* WantedLevel2Label = nullptr;
    TEdit* WantedLevel2Edit = nullptr;
    QLabel* WantedLevel2Unit = nullptr;
    QLabel* Note = nullptr; // why levels are missing, a computation failed or a box is wrong
    TFilterPlot* Plot = nullptr;
    TVirtualListView* List = nullptr;
    TResponseListModel* Rows = nullptr;
    QSplitter* Split = nullptr; // the graph above the list
    // Over the graph and the list while a target box holds no valid target: the results shown
    // are not those of the boxes.
    TVeil* OutOfDateVeil = nullptr;

    // Puts the targets into the boxes, without an OnTargetsTyped.
    void ShowTargets(const TTargets& targets);
    // Shows the wanted level at the second mixer in its box, or hides the box (none: the plan
    // converts once), without an OnWantedLevel2Typed.
    void ShowSecondWantedLevel(std::optional<double> level);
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
    const TBands& Bands() const { return ShownBasis.Bands; }
    std::int32_t Band() const { return ShownBand; }
    // What a saved graph or table of the band shown names: the map file (without its folder),
    // the band, and the settings and targets its requirements were worked out for. Only with a
    // band shown.
    TFilterImageTitle ShownTitle(const QString& mapFile) const;

    // Told that a target box holds a new valid number, with all three targets.
    std::function<void(TTargetBox box, const TTargets& targets)> OnTargetsTyped;
    // Told that the second wanted level's box holds a new valid number (dBm).
    std::function<void(double level)> OnWantedLevel2Typed;
    // Told each result drawn: the requirements, or none when the computation failed.
    std::function<void(const TFilterRequirements* requirements)> OnRequirements;
    // Told where the user asked for the context menu (global position).
    std::function<void(const QPoint& global)> OnContextMenu;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void TargetTyped(TTargetBox box);
    void WantedLevel2Typed();
    void Finished(std::shared_ptr<const TFilterRequirements> requirements, const QString& failure);
    void FillBandBox();
    void ShowBand();
    void ShowNote();
    void ShareSplit();
    bool ShowTip(const QPoint& pos, const QPoint& global);

    TRequirementsRunner* Runner = nullptr;
    // What the requirements are worked out from, less the table; shown with them.
    struct TBasis {
        TBands Bands;
        TWorkSettings Settings;
        TSpurView View = TSpurView::svBoth;
        TTargets Targets;
        bool WithTable = false;
    };
    // The basis of the newest computation, shown with its result.
    TBasis Computed;
    std::shared_ptr<const TFilterRequirements> Shown;
    TBasis ShownBasis;
    QString Failure;          // of the newest computation
    std::int32_t Wanted = -1; // the band asked for
    std::int32_t ShownBand = -1;
    bool Placing = false;      // the program sets the boxes or the chooser
    bool SplitDragged = false; // the user has shared the graph's and the list's height
};

} // namespace tarnwick
