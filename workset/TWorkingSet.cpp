/*
 * Keeps one band plan and works out results from it on request. A setter checks its input, writes
 * the bands or State, then ends in PlanChanged, which limits the bands again, moves the revision
 * on and drops the cached results; the targets and the file name take a shorter way. Calculation,
 * Report and Requirements are const but fill mutable one-entry caches without a lock, so they must
 * not run on several threads at once. Sweeps, pairs and requirements are handed out as jobs that
 * start from the state at the time of the call.
 */
#include "workset/TWorkingSet.h"
#include "engine/Error.h"

#include "engine/FilterPoles.h"
#include "engine/NumberFormat.h"
#include "engine/TextConvert.h"
#include "scan/PlanFeasibility.h"
#include "workset/MoveBand.h"
#include "workset/PlanChange.h"

#include <utility>

namespace tarnwick {

namespace {

// A map's whole-number setting, or the message of its text.
std::optional<std::int32_t> WholeNumber(const std::string& text, std::string& fault) {
    try {
        return StrToInt(text);
    } catch (const TError& e) {
        // Only the first message is kept. Load reads the IF before the gap, so when both texts are
        // bad the failure names the IF.
        if (fault.empty())
            fault = e.what();
        return std::nullopt;
    }
}

// The settings with one of them changed.
TWorkSettings With(TWorkSettings settings, std::int32_t TWorkSettings::*setting,
                   std::int32_t value) {
    settings.*setting = value;
    return settings;
}

} // namespace

// The values are brought into range before the comparison, so a request that lands on what is
// already held, such as a too high order while the highest is set, leaves the revision and the
// cached results alone. The setters of a single setting all come through here and get the same
// treatment.
void TWorkingSet::SetSettings(const TWorkSettings& settings) {
    TWorkSettings held = settings;
    held.MaxOrderRX = OrderInRange(settings.MaxOrderRX);
    held.MaxOrderTX = OrderInRange(settings.MaxOrderTX);
    held.GapMode = GapModeInRange(settings.GapMode);
    if (held == State.Settings)
        return;
    State.Settings = held;
    PlanChanged();
}

void TWorkingSet::SetIF(std::int32_t ifKHz) {
    SetSettings(With(State.Settings, &TWorkSettings::IFKHz, ifKHz));
}

void TWorkingSet::SetMaxOrderRX(std::int32_t order) {
    SetSettings(With(State.Settings, &TWorkSettings::MaxOrderRX, order));
}

void TWorkingSet::SetMaxOrderTX(std::int32_t order) {
    SetSettings(With(State.Settings, &TWorkSettings::MaxOrderTX, order));
}

void TWorkingSet::SetGapMode(std::int32_t gapMode) {
    SetSettings(With(State.Settings, &TWorkSettings::GapMode, gapMode));
}

void TWorkingSet::SetGap(std::int32_t gap) {
    SetSettings(With(State.Settings, &TWorkSettings::Gap, gap));
}

// The levels are checked before anything is compared or stored, so a refused table leaves the old
// one in use. Taking the table away is a change like any other, because the calculation is made
// with it.
void TWorkingSet::SetMixer(std::optional<TMixer> mixer) {
    if (mixer)
        CheckMixerLevels(*mixer);
    if (mixer == State.Mixer)
        return;
    State.Mixer = std::move(mixer);
    PlanChanged();
}

void TWorkingSet::SetMixerTable(TMixerTable table) {
    // Works on a copy, so the drive is carried over and the held mixer stays untouched if SetMixer
    // refuses the new table.
    std::optional<TMixer> mixer = State.Mixer;
    if (!mixer)
        mixer.emplace();
    mixer->Table = std::move(table);
    SetMixer(std::move(mixer));
}

void TWorkingSet::SetTargets(const TTargets& targets) {
    // All three are checked before the first is stored, so one bad target leaves the other two
    // unchanged as well.
    for (const double target : {targets.Rejection, targets.EmissionLimit, targets.WantedLevel})
        CheckedMixerLevel(target, RoundTrip(target));
    if (targets == State.Targets)
        return;
    State.Targets = targets;
    // The calculation and the report are not made from the targets, so only the requirements are
    // dropped and the revision stays as it is.
    CurrentRequirements.reset();
}

void TWorkingSet::SetSecondStage(std::optional<TSecondStage> stage) {
    if (stage)
        CheckSecondStage(*stage);
    if (stage == State.SecondStage)
        return;
    State.SecondStage = std::move(stage);
    // A changed stage moves the revision on too, and drops the cached results with it, although
    // none of them is made from the stage.
    PlanChanged();
}

void TWorkingSet::SetMapFileName(std::string fileName) {
    // No result depends on the name, so nothing is dropped and the revision stays.
    State.MapFileName = std::move(fileName);
}

// Gives write access to a band after the range check. Whoever writes through it must call
// PlanChanged afterwards, or the limits and cached results go on describing the old band.
TBand& TWorkingSet::At(std::size_t index) {
    if (index >= PlanBands.size())
        throw TError("Range check error");
    return PlanBands[index];
}

void TWorkingSet::AddBand(std::string name, std::int32_t fMin, std::int32_t fMax) {
    // The namespace is spelled out because the member of the same name would otherwise hide the
    // free function.
    tarnwick::AddBand(PlanBands, std::move(name), true, fMin, fMax, trLOminusRF);
    PlanChanged();
}

void TWorkingSet::EditBand(std::size_t index, std::string name, std::int32_t fMin,
                           std::int32_t fMax) {
    // Looked up first, so a bad index fails before any field is written. Selection, scheme and
    // filter stay as they were.
    TBand& band = At(index);
    band.Name = std::move(name);
    band.FMin = fMin;
    band.FMax = fMax;
    PlanChanged();
}

void TWorkingSet::DeleteBand(std::size_t index) {
    // Called for its range check alone; erasing at an index outside the plan would be undefined.
    At(index);
    PlanBands.erase(PlanBands.begin() + static_cast<TBands::difference_type>(index));
    PlanChanged();
}

void TWorkingSet::SetTransform(std::size_t index, std::int32_t transform) {
    At(index).Transform = transform;
    PlanChanged();
}

void TWorkingSet::SetSelected(std::size_t index, bool selected) {
    TBand& band = At(index);
    // Ticking a band that is already ticked is no change: a sweep watching the revision is not
    // disturbed and the results stay cached.
    if (band.Selected == selected)
        return;
    band.Selected = selected;
    PlanChanged();
}

void TWorkingSet::SetFilter(std::size_t index, std::optional<TBandFilter> filter) {
    TBand& band = At(index);
    if (band.Filter == filter)
        return;
    band.Filter = std::move(filter);
    PlanChanged();
}

void TWorkingSet::MoveBand(int from, int to) {
    tarnwick::MoveBand(PlanBands, from, to);
    PlanChanged();
}

void TWorkingSet::SetBands(TBands bands) {
    PlanBands = std::move(bands);
    PlanChanged();
}

void TWorkingSet::Restore(const TPlanState& state, std::size_t first, std::size_t count,
                          const TBands& bands) {
    // Written as two comparisons because first + count could wrap round. With 5 bands, first 3 and
    // count 3 fails since only 2 remain, while first 5 and count 0 passes and names the end of the
    // plan.
    if (first > PlanBands.size() || count > PlanBands.size() - first)
        throw TError("Range check error");
    ReplaceBands(PlanBands, first, count, bands);
    // Taken as it stands, without the range checks of the setters, so it should be a state that
    // PlanState gave earlier. It must be in place before PlanChanged, which limits the bands by
    // its IF and gap.
    State = state;
    PlanChanged();
}

// Both texts are read into a copy of the present settings, so an unreadable one leaves its old
// value standing: with a bad IF text and a gap of "20", the old IF is kept and the gap becomes 20.
void TWorkingSet::Load(TBandMap map, std::string fileName) {
    std::string fault;
    TWorkSettings settings = State.Settings;
    settings.IFKHz = WholeNumber(map.Settings.IFFreq, fault).value_or(settings.IFKHz);
    settings.MaxOrderRX = OrderInRange(map.Settings.MaxOrderRX);
    settings.MaxOrderTX = OrderInRange(map.Settings.MaxOrderTX);
    settings.GapMode = GapModeInRange(map.Settings.GapMode);
    settings.Gap = WholeNumber(map.Settings.Gap, fault).value_or(settings.Gap);
    State = {settings, std::move(map.Mixer), map.Targets, std::move(fileName),
             std::move(map.SecondStage)};
    PlanBands = std::move(map.Bands);
    PlanChanged();
    // Thrown last, when bands, limits and revision already agree, so a caller that catches the
    // failure holds the new plan in a consistent state.
    if (!fault.empty())
        throw TError(fault);
}

void TWorkingSet::UseBuiltInPlan() {
    const TWorkSettings defaults;
    TWorkSettings settings = defaults;
    // Read from the old State, so this has to come before State is replaced below.
    settings.MaxOrderTX = State.Settings.MaxOrderTX;
    State = {settings, std::nullopt, {}, {}, std::nullopt};
    PlanBands = BuiltInPlan();
    PlanChanged();
}

TBandMap TWorkingSet::Map() const {
    TBandMap map{MapSettingsOf(State.Settings), PlanBands, State.Mixer, State.Targets,
                 State.SecondStage};
    return map;
}

std::shared_ptr<const TCalculation> TWorkingSet::Calculation(TSpurView view) const {
    // There is room for one view only, so asking for two views in turn calculates anew each time.
    // A caller that still holds an earlier result keeps it alive after it is replaced here.
    if (!Current || Current->View != view)
        Current = std::make_shared<const TCalculation>(
            Calculate(PlanBands, State.Settings, view, State.Mixer));
    return Current;
}

TCalculationJob TWorkingSet::CalculationJob(TSpurView view) const {
    return {PlanBands, State.Settings, view, State.Mixer};
}

const TBadFreqInfos& TWorkingSet::Report(TSpurView view, const TReportOptions& options) const {
    std::shared_ptr<const TCalculation> calculation = Calculation(view);
    // Comparing the pointers is enough to tell whether the rows are current: the kept report holds
    // its calculation alive, so a new one cannot turn up at the same address.
    if (!CurrentReport || CurrentReport->Calculation != calculation ||
        CurrentReport->Options != options) {
        // The rows are made before the calculation is moved from. The reference returned is good
        // until the plan changes or a report with another view or other options is asked for.
        TBadFreqInfos rows = ReportOf(*calculation, PlanBands, options);
        CurrentReport = TMadeReport{std::move(calculation), options, std::move(rows)};
    }
    return CurrentReport->Rows;
}

TRequirementsJob TWorkingSet::RequirementsJob(TSpurView view) const {
    return {PlanBands, State.Settings, view, State.Mixer, State.Targets};
}

std::shared_ptr<const TFilterRequirements> TWorkingSet::Requirements(TSpurView view) const {
    if (!CurrentRequirements || RequirementsView != view) {
        // The view is noted only after the work succeeds. If the job throws, the earlier
        // requirements and their view still belong together.
        CurrentRequirements = std::make_shared<const TFilterRequirements>(RequirementsJob(view)());
        RequirementsView = view;
    }
    return CurrentRequirements;
}

void TWorkingSet::ForEachBandRequirements(
    TSpurView view, const std::function<void(const TFilterRequirements&)>& visit) const {
    RequirementsJob(view).ForEachBand(visit);
}

std::optional<std::pair<std::int32_t, std::int32_t>>
TWorkingSet::ModelEdgesFor(std::int32_t fMin, std::int32_t fMax, std::int32_t transform) const {
    // A scratch plan of one band is limited like the real ones, so the answer follows the IF and
    // gap of the moment while the plan itself is not touched.
    TBands band;
    tarnwick::AddBand(band, {}, true, fMin, fMax, transform);
    UpdateBandLimits(band, State.Settings.IFKHz, State.Settings.Gap, State.Settings.GapMode);
    return PassbandKHzOf(band.front());
}

const TBand& TWorkingSet::BandNumbered(std::int64_t band) const {
    return tarnwick::BandNumbered(PlanBands, band);
}

TMask TWorkingSet::Mask(std::int64_t band, bool rx, TSpurView view) const {
    // Without requirements for this view, only the one band is worked out and the cache is left as
    // it is, so asking for masks alone never fills it.
    if (!CurrentRequirements || RequirementsView != view)
        return RequirementsJob(view).Mask(band, rx);
    // Must come before the cast to 32 bits: band 4294967296 would otherwise turn into 0 and give
    // the mask of the first band.
    CheckMaskBand(PlanBands, band);
    return RequiredMask(*CurrentRequirements, PlanBands, static_cast<std::int32_t>(band), rx);
}

TScanSettings TWorkingSet::ScoreSettings(TWeighting weighting, const TScoreScope& scope) const {
    // Checked before anything is built, so scores, sweeps and pairs all refuse a weighting without
    // its table in the same way.
    CheckTableFor(weighting, State.Mixer.has_value());
    TScanSettings settings;
    settings.MaxOrderRX = scope.MaxOrderRX;
    settings.MaxOrderTX = scope.MaxOrderTX;
    settings.CheckRX = ViewShowsRX(scope.View);
    settings.CheckTX = ViewShowsTX(scope.View);
    // At most one of the four flags is set; a weighting that is none of these leaves them all
    // false. The IF range is left at its defaults for the sweeps to fill in.
    settings.WeightByOrder = weighting == TWeighting::wtOrder;
    settings.WeightByLevel = weighting == TWeighting::wtLevel;
    settings.WeightByPoles = weighting == TWeighting::wtPoles;
    settings.WeightByShortfall = weighting == TWeighting::wtShortfall;
    settings.Mixer = State.Mixer;
    settings.Targets = State.Targets;
    return settings;
}

TScoreScope TWorkingSet::Scope(TSpurView view) const {
    return {State.Settings.MaxOrderRX, State.Settings.MaxOrderTX, view};
}

double TWorkingSet::Score(TWeighting weighting, TSpurView view) const {
    return ScoreIF(PlanBands, ScoreSettings(weighting, Scope(view)), State.Settings.IFMHz());
}

TChainSettings TWorkingSet::ChainSettings() const {
    // The table goes in as a pointer into State, null without one, so the settings are meant for
    // use before the mixer changes.
    return {State.Settings.IFKHz, State.Settings.MaxOrderRX, MixerInUse(), State.Targets};
}

const TSecondStage& TWorkingSet::StageInUse() const {
    if (!State.SecondStage)
        throw TNeedsSecondStage();
    return *State.SecondStage;
}

std::vector<TRoofingEntry> TWorkingSet::Roofing() const {
    return FindRoofingEntries(StageInUse(), ChainSettings());
}

std::vector<TChainEntry> TWorkingSet::Chain() const {
    return FindChainEntries(PlanBands, StageInUse(), ChainSettings());
}

std::optional<std::string> TWorkingSet::RoofingFault() const {
    // Asks State directly instead of StageInUse, since a missing stage is an ordinary answer here
    // and not a failure.
    if (!State.SecondStage)
        return std::nullopt;
    return RoofingBandwidthFault(*State.SecondStage, State.Settings.IFKHz);
}

std::vector<TBirdie> TWorkingSet::Birdies() const {
    return FindBirdies(PlanBands, State.SecondStage, ChainSettings());
}

TPairsJob TWorkingSet::Pairs(TPairGrid grid, TWeighting weighting, TSpurView view) const {
    return Pairs(std::move(grid), weighting, Scope(view));
}

TPairsJob TWorkingSet::Pairs(TPairGrid grid, TWeighting weighting, const TScoreScope& scope) const {
    // Fetched first, so a plan without a second stage reports that even when the weighting would
    // be refused too.
    const TSecondStage& stage = StageInUse();
    CheckPairWeighting(weighting);
    return {PlanBands, ScoreSettings(weighting, scope), stage, std::move(grid)};
}

TIFRange TWorkingSet::DefaultRange(std::int32_t ifKHz) {
    const auto [first, last] = DefaultSweepRange(ifKHz);
    return {first, last};
}

TIFRange TWorkingSet::DefaultRange() const {
    return DefaultRange(State.Settings.IFKHz);
}

TSweepJob TWorkingSet::Sweep(const TIFRange& range, TWeighting weighting, TSpurView view) const {
    return Sweep(range, weighting, Scope(view));
}

TSweepJob TWorkingSet::Sweep(const TIFRange& range, TWeighting weighting,
                             const TScoreScope& scope) const {
    TScanSettings settings = ScoreSettings(weighting, scope);
    settings.StartIF = range.FirstIF;
    settings.StopIF = range.LastIF;
    return {PlanBands, std::move(settings)};
}

TRanking TWorkingSet::ScanAsPlanChanges(const TIFRange& range, TWeighting weighting,
                                        const TScoreScope& scope, const TScanHooks& hooks) const {
    // Built once before the scan starts. A hook that changes the bands is seen at the next IF, but
    // one that changes the orders, table or targets does not alter the weighing of the running
    // scan.
    TScanSettings settings = ScoreSettings(weighting, scope);
    settings.StartIF = range.FirstIF;
    settings.StopIF = range.LastIF;
    return ScanIFRange(PlanBands, settings, hooks);
}

std::vector<std::int32_t> TWorkingSet::BandsWithoutLO(std::int32_t ifKHz) const {
    return tarnwick::BandsWithoutLO(PlanBands, ifKHz);
}

// Has to run after the new bands and settings are stored, because the limits are computed from
// them. The resets let go of this object's share only; results already handed out stay valid but
// describe the earlier plan.
void TWorkingSet::PlanChanged() {
    UpdateBandLimits(PlanBands, State.Settings.IFKHz, State.Settings.Gap, State.Settings.GapMode);
    ++PlanRevision;
    Current.reset();
    CurrentRequirements.reset();
    CurrentReport.reset();
}

} // namespace tarnwick
