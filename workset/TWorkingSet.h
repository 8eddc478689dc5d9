#pragma once

#include "engine/BandPlan.h"
#include "engine/Error.h"
#include "engine/FilterMask.h"
#include "engine/MixerTable.h"
#include "engine/QualityScore.h"
#include "engine/SecondStage.h"
#include "engine/SpurReport.h"
#include "scan/ScanSettings.h"
#include "storage/BandMapFile.h"
#include "workset/Calculation.h"
#include "workset/OptionWords.h"
#include "workset/PairsJob.h"
#include "workset/PlanState.h"
#include "workset/RequirementsJob.h"
#include "workset/SweepJob.h"
#include "workset/WorkSettings.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {

// The one place a band plan lives while it is worked on: its bands, the five settings a map
// holds, the mixer table, the targets and the map file's name. How a front end wants to see the
// results (view, weighting, the report's order and numbers) is no part of it: each query takes
// those as parameters. Every front end shows it and sends its changes here; every change is
// checked before anything is changed, so a failed one (TError) changes nothing. The bands are
// kept limited for the IF and gap (UpdateBandLimits) after every change; the spur list, the
// report and the requirements are built from that state, each at most once per change and
// choice.
class TWorkingSet {
  public:
    // An empty plan with the default settings.
    TWorkingSet() = default;

    const TBands& Bands() const { return PlanBands; }
    const TWorkSettings& Settings() const { return State.Settings; }
    const std::optional<TMixer>& Mixer() const { return State.Mixer; }
    // The table for the engine's routines, null without one.
    const TMixer* MixerInUse() const { return State.Mixer ? &*State.Mixer : nullptr; }
    const std::string& MapFileName() const { return State.MapFileName; }
    const TTargets& Targets() const { return State.Targets; }
    // The second conversion; none when the plan converts once.
    const std::optional<TSecondStage>& SecondStage() const { return State.SecondStage; }
    // What an undo step keeps besides the bands.
    const TPlanState& PlanState() const { return State; }
    // Counts the changes of the bands, their limits and the table: a sweep that began at another
    // revision has seen the plan change under it.
    std::uint64_t Revision() const { return PlanRevision; }

    // The settings. Orders are held within MinOrder..MaxOrder and a gap unit other than percent
    // or kHz becomes none (-1), as the window's controls show them.
    void SetSettings(const TWorkSettings& settings);
    void SetIF(std::int32_t ifKHz);
    void SetMaxOrderRX(std::int32_t order);
    void SetMaxOrderTX(std::int32_t order);
    void SetGapMode(std::int32_t gapMode);
    void SetGap(std::int32_t gap);

    // Each level of the table within MinMixerLevel..MaxMixerLevel (CheckMixerLevels).
    void SetMixer(std::optional<TMixer> mixer);
    // Puts the table in place of the mixer's, keeping its drive; without a mixer, with the
    // default drive.
    void SetMixerTable(TMixerTable table);
    // Each target within MinMixerLevel..MaxMixerLevel, else TError "'<value>' is not in
    // -300..300".
    void SetTargets(const TTargets& targets);
    void SetMapFileName(std::string fileName);
    // Gives the plan a second stage or takes it away (none). Every value within its range
    // (CheckSecondStage), else TError naming its key ("Transform: '4' is not in 1..3").
    void SetSecondStage(std::optional<TSecondStage> stage);

    // Band edits; an index outside the plan fails (TError "Range check error").
    // Appends a band, ticked, with scheme "IF = LO - RF".
    void AddBand(std::string name, std::int32_t fMin, std::int32_t fMax);
    void EditBand(std::size_t index, std::string name, std::int32_t fMin, std::int32_t fMax);
    void DeleteBand(std::size_t index);
    void SetTransform(std::size_t index, std::int32_t transform);
    void SetSelected(std::size_t index, bool selected);
    // Gives a band its filter, or takes it away (none).
    void SetFilter(std::size_t index, std::optional<TBandFilter> filter);
    // Moves a band as a drop on row `to` does (MoveBand).
    void MoveBand(int from, int to);
    // Replaces the whole plan with bands whose derived fields need not be current.
    void SetBands(TBands bands);
    // Puts a recorded state back: the settings, table and file name, and bands [first,
    // first + count) replaced by the given ones.
    void Restore(const TPlanState& state, std::size_t first, std::size_t count,
                 const TBands& bands);

    // Takes a band map's bands, table and settings, and the file's name. The IF and gap are
    // kept as they were when the map's text is no whole number; everything else is taken, then
    // the load fails (TError) with that text's message.
    void Load(TBandMap map, std::string fileName);
    // The built-in plan with the default settings, except the TX order kept as it is, without a
    // table and without a file name.
    void UseBuiltInPlan();
    // Everything a map file holds.
    TBandMap Map() const;

    // The calculation of the state of the moment with the view given, built on first use after
    // a change (for the view last asked for).
    std::shared_ptr<const TCalculation> Calculation(TSpurView view) const;
    // What that calculation is made from, held by value so that it can run anywhere.
    TCalculationJob CalculationJob(TSpurView view) const;
    // The report rows of that calculation with the options given, built on first use (for the
    // view and options last asked for).
    const TBadFreqInfos& Report(TSpurView view, const TReportOptions& options) const;
    // What the filter requirements of the state of the moment with the view given are worked
    // out from, held by value so that they can be worked out on another thread.
    TRequirementsJob RequirementsJob(TSpurView view) const;
    // Those filter requirements, worked out on first use (for the view last asked for). Fails
    // (TError RequirementsNeedIF) at an IF of 0 or below.
    std::shared_ptr<const TFilterRequirements> Requirements(TSpurView view) const;
    // The same requirements one band at a time (ForEachBandRequirements), for a writer that must
    // not hold them all.
    void
    ForEachBandRequirements(TSpurView view,
                            const std::function<void(const TFilterRequirements&)>& visit) const;
    // Where a Butterworth model of a band with these edges (kHz) and scheme starts from, with the
    // band limited by the settings of the moment: its passband in whole kHz (PassbandKHzOf).
    std::optional<std::pair<std::int32_t, std::int32_t>>
    ModelEdgesFor(std::int32_t fMin, std::int32_t fMax, std::int32_t transform) const;
    // The band numbered `band` as the Band column counts them, from 0. Fails (TError "Band <n> is
    // not in the plan (bands 0..<last>)") outside the plan.
    const TBand& BandNumbered(std::int64_t band) const;
    // The mask of a band's receive (rx) or transmit side from those requirements, worked out for
    // that band alone when they are not at hand. Fails (TError) for a band outside the plan and
    // for one that is not selected or not feasible.
    TMask Mask(std::int64_t band, bool rx, TSpurView view) const;
    // What a score of the plan weighs with the weighting, orders and view given: the orders,
    // view, weighting, table and targets (no IF range). Fails (TNeedsMixerTable) for a weighting
    // that needs a table while there is none.
    TScanSettings ScoreSettings(TWeighting weighting, const TScoreScope& scope) const;
    // The orders of the moment with the view given.
    TScoreScope Scope(TSpurView view) const;
    // The quality score of the IF with the weighting and view given (ScoreIF; lower is cleaner).
    // Fails as ScoreSettings does.
    double Score(TWeighting weighting, TSpurView view) const;

    // What the second stage is worked out with: the IF, the RX order, the table and the targets
    // of the moment.
    TChainSettings ChainSettings() const;
    // The second mixer's responses (FindRoofingEntries) and how they reach each band
    // (FindChainEntries) for the plan of the moment. Fail (TNeedsSecondStage) without a second
    // stage, and as those routines do (LO2 <= 0, a roofing bandwidth not below 2 IF1).
    std::vector<TRoofingEntry> Roofing() const;
    std::vector<TChainEntry> Chain() const;
    // Why no roofing filter fits at the IF of the moment (RoofingBandwidthFault), or none; none
    // without a second stage.
    std::optional<std::string> RoofingFault() const;
    // The tones the LOs alone make at the output IF (FindBirdies), with or without a second
    // stage; fails as that routine does.
    std::vector<TBirdie> Birdies() const;
    // A sweep of (IF1, IF2) pairs with the weighting (order, count or poles) and view given and
    // the orders of the moment, or the orders and view given; it holds what it needs, so it may run
    // anywhere. Fails (TNeedsSecondStage) without a second stage, as ScoreSettings does, and as
    // CheckPairWeighting does for the level and shortfall weightings. The grid is checked when the
    // job runs (CheckGrid).
    TPairsJob Pairs(TPairGrid grid, TWeighting weighting, TSpurView view) const;
    TPairsJob Pairs(TPairGrid grid, TWeighting weighting, const TScoreScope& scope) const;

    // A sweep's range around the IF when nothing else is said (DefaultSweepRange).
    static TIFRange DefaultRange(std::int32_t ifKHz);
    TIFRange DefaultRange() const;
    // A sweep of the plan of the moment over the range with the weighting and view given and the
    // orders of the moment, or the orders and view given; it holds what it needs, so it may run
    // anywhere. Fails as ScoreSettings does.
    TSweepJob Sweep(const TIFRange& range, TWeighting weighting, TSpurView view) const;
    TSweepJob Sweep(const TIFRange& range, TWeighting weighting, const TScoreScope& scope) const;
    // The same sweep run here one IF after another over the bands as they stand at each IF, so
    // that a change made from a hook applies from the next IF on (ScanIFRange).
    TRanking ScanAsPlanChanges(const TIFRange& range, TWeighting weighting,
                               const TScoreScope& scope, const TScanHooks& hooks) const;
    // Indices of the selected bands without a positive LO at the IF (kHz), in plan order.
    std::vector<std::int32_t> BandsWithoutLO(std::int32_t ifKHz) const;

  private:
    // After a change of the bands or of what limits them.
    void PlanChanged();
    TBand& At(std::size_t index);
    // The second stage; fails (TNeedsSecondStage) without one.
    const TSecondStage& StageInUse() const;

    TBands PlanBands;
    TPlanState State;
    std::uint64_t PlanRevision = 0;

    // The report rows last asked for, and what they were made from.
    struct TMadeReport {
        std::shared_ptr<const TCalculation> Calculation;
        TReportOptions Options;
        TBadFreqInfos Rows;
    };

    // Results of the state of the moment, built when first asked for.
    mutable std::shared_ptr<const TCalculation> Current;
    mutable std::optional<TMadeReport> CurrentReport;
    mutable std::shared_ptr<const TFilterRequirements> CurrentRequirements;
    mutable TSpurView RequirementsView = TSpurView::svBoth;
};

} // namespace tarnwick
