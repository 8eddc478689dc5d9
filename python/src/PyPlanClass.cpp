/*
 * Binds the Plan class: a TPyPlan held through a shared handle, whose properties read and write
 * the working set in place and whose computing methods hand that working set on, many with the
 * plan's view, to functions that return NumPy arrays or a score. Arguments from Python mostly pass
 * through converters such as WholeNumber, Weighting and Jobs on the way. The bands, mixer and
 * stage2 properties return small objects holding the same handle, so a change made through them
 * reaches this plan. Loading and saving release the GIL only around the file access; the plan
 * itself is touched while it is held.
 */
#include "PyBindings.h"
#include "PyChain.h"
#include "PyParts.h"
#include "PyRequirements.h"
#include "PyResults.h"
#include "PyValues.h"
#include "workset/FilterDescription.h"
#include "workset/PlanFiles.h"

#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace tarnwick::python {

namespace {

// Returns the same holder type the class is registered with, so Python and the part objects share
// one count of owners. The view starts as svBoth.
TPlanHandle NewPlan() {
    return std::make_shared<TPyPlan>();
}

// The file is read into a local map and the plan is made only after that has succeeded, so a
// failed read throws before there is a plan to be left half filled.
TPlanHandle LoadPlan(const std::filesystem::path& path) {
    const std::string fileName = path.string();
    TBandMap map;
    {
        // The read uses a std::string and a local TBandMap, no Python object, so other Python
        // threads may run meanwhile. The end of the block takes the GIL back, also when the read
        // throws, which pybind11 needs to raise the Python exception.
        const py::gil_scoped_release release;
        map = OpenExistingMapFile(fileName);
    }
    TPlanHandle plan = NewPlan();
    // The map is moved from here and must not be used after this line.
    plan->Work.Load(std::move(map), fileName);
    return plan;
}

// Takes the plan as const: saving under another path does not make that path the plan's map_file.
void SavePlan(const TPyPlan& plan, const std::filesystem::path& path) {
    const std::string fileName = path.string();
    // Held by value and taken while the GIL is still held. Once it is released, another Python
    // thread may change the plan; the file then still gets the state at the time of the call,
    // where a reference would let the writer read a map that is being changed.
    const TBandMap map = plan.Work.Map();
    {
        const py::gil_scoped_release release;
        SaveMapFile(fileName, map);
    }
}

// Turns the arguments shared by scan, landscape and zones into one request. Each end is optional
// by itself: from_khz=8000 alone sets From to 8000 and leaves To as the request starts out, which
// stands for the default. The two ends are not compared with each other here. The conversions run
// in the order written, so with several bad arguments the first one in that order raises.
TSweepRequest Sweep(const TPyPlan& plan, const std::optional<py::int_>& from,
                    const std::optional<py::int_>& to, const std::string& weight,
                    const py::int_& jobs) {
    TSweepRequest request;
    // The sweep methods have no view argument; they take the plan's own, so setting plan.view to
    // 'rx' changes what the next sweep scores.
    request.View = plan.View;
    if (from)
        request.From = WholeNumber(*from);
    if (to)
        request.To = WholeNumber(*to);
    request.Weighting = Weighting(weight);
    request.Jobs = Jobs(jobs);
    return request;
}

// A setting property: read from the working set, set through a changed copy of its settings.
void SettingProperty(py::class_<TPyPlan, TPlanHandle>& type, const char* name,
                     std::int32_t TWorkSettings::*member,
                     std::int32_t (*check)(const char*, const py::int_&), const char* doc) {
    // The member pointer picks the field, so one function serves several settings. The lambdas
    // outlive this call as the property's getter and setter and therefore capture by value. Of
    // name only the pointer is captured, so callers must pass text that lasts as long as the
    // module, as the string literals in BindPlan do.
    type.def_property(
        name, [member](const TPyPlan& self) { return self.Work.Settings().*member; },
        [member, check, name](TPyPlan& self, const py::int_& value) {
            // The working set gets its settings back as a whole, so the copy carries the other
            // settings along unchanged. If the check throws, SetSettings is not reached and the
            // plan keeps its old value.
            TWorkSettings settings = self.Work.Settings();
            settings.*member = check(name, value);
            self.Work.SetSettings(settings);
        },
        doc);
}

// A target property: read from the working set, set through a changed copy of its targets.
void TargetProperty(py::class_<TPyPlan, TPlanHandle>& type, const char* name,
                    double TTargets::*member, const char* doc) {
    // Has no check function, unlike SettingProperty: the double goes on to SetTargets as pybind11
    // converted it, and a limit on its range is for that call to apply.
    type.def_property(
        name, [member](const TPyPlan& self) { return self.Work.Targets().*member; },
        [member](TPyPlan& self, double value) {
            // Starting from the current targets matters: from a fresh TTargets, setting
            // rejection_target would put emission_limit and wanted_level back to their defaults.
            TTargets targets = self.Work.Targets();
            targets.*member = value;
            self.Work.SetTargets(targets);
        },
        doc);
}

// Gives WholeNumber the signature SettingProperty expects of a check. The setting's name is
// dropped, as no range tied to that setting is tested here.
std::int32_t AnyWholeNumber(const char*, const py::int_& value) {
    return WholeNumber(value);
}

// Closing part of the docstrings of scan, landscape and zones, each of which puts its own sentence
// in front, so the wording has to suit all three. The joined text is a temporary that lives to the
// end of the statement in BindPlan; that is enough, because pybind11 copies docstrings while it
// registers a function.
constexpr const char* SweepArguments =
    "from_khz, to_khz: the range in whole kHz, both included (default IF - 500 .. IF + 500 "
    "kHz, its ends kept off 0), at most 10000000 IFs; either may be negative and the range may "
    "pass through 0, but "
    "an end of 0 or from_khz above to_khz is refused (ValueError); Ctrl+C stops the sweep "
    "(KeyboardInterrupt); weight: 'order' (the sum of 1/order, default), 'count' (occupied receive "
    "kHz and "
    "transmit runs), 'level' (the spurs' total power), 'poles' (the filter poles the bands "
    "need, see filters()) or 'shortfall' (the dB the bands' filters leave short, see "
    "responses()); the last three need a mixer spur table; jobs: threads "
    "1..256, the result is the same for any number.";

// The IF2s of a sequence of whole numbers (Python ints or NumPy integers, not floats).
std::vector<std::int32_t> SecondIFs(const py::iterable& values) {
    std::vector<std::int32_t> if2s;
    for (const py::handle value : values) {
        // Asks the value for __index__, which Python and NumPy integers have and floats lack: 455
        // passes, 455.0 raises TypeError. The result is a new reference, or null with the Python
        // error set.
        PyObject* index = PyNumber_Index(value.ptr());
        // Wraps the pending Python error in a C++ exception, which pybind11 turns back into the
        // same error for the caller.
        if (!index)
            throw py::error_already_set();
        // Stealing takes over the reference from PyNumber_Index, so it is dropped with the
        // temporary even if WholeNumber throws. Borrowing would add a second reference and leak an
        // object per value.
        if2s.push_back(WholeNumber(py::reinterpret_steal<py::int_>(index)));
    }
    // Order and duplicates stay as given, since pairs lays out its columns in this order. An empty
    // iterable gives an empty vector.
    return if2s;
}

} // namespace

void BindPlan(py::module_& module) {
    // The shared_ptr holder is what lets the lambdas below take a TPlanHandle and receive the
    // owning handle of the Python object. With pybind11's default holder they could not pass
    // ownership on to the part objects.
    py::class_<TPyPlan, TPlanHandle> type(
        module, "Plan",
        "A band plan with its settings and mixer spur table, and everything computed from it.");
    // Plan(), load and builtin all start from NewPlan. The three copy methods use the copy
    // constructor of TPyPlan, so the copy has its own working set and the same view, while band
    // and mixer objects taken earlier go on standing for the plan they came from. __deepcopy__
    // must accept the memo that Python's copy module passes, but has no use for it.
    type.def(py::init(&NewPlan), "An empty plan with the default settings.")
        .def_static("load", &LoadPlan, py::arg("path"),
                    "The plan a band map file (.ifm) holds. A missing or unreadable file raises "
                    "OSError (FileNotFoundError), bad content ValueError.")
        .def_static(
            "builtin",
            [] {
                TPlanHandle plan = NewPlan();
                // Only the working set is filled; the view stays svBoth from NewPlan.
                plan->Work.UseBuiltInPlan();
                return plan;
            },
            "The built-in plan: the amateur bands 160 m to 10 m, IF 8867 kHz, orders 15 and 7, "
            "gap 3 %.")
        .def("save", &SavePlan, py::arg("path"),
             "Writes the plan into a band map file, keeping whatever else the file holds; the "
             "new file replaces the old one in one step. A failed write raises OSError.")
        .def(
            "copy", [](const TPyPlan& self) { return std::make_shared<TPyPlan>(self); },
            "An independent copy of the plan.")
        .def("__copy__", [](const TPyPlan& self) { return std::make_shared<TPyPlan>(self); })
        .def(
            "__deepcopy__",
            [](const TPyPlan& self, const py::object&) { return std::make_shared<TPyPlan>(self); },
            py::arg("memo"))
        .def_property_readonly(
            "map_file", [](const TPyPlan& self) { return self.Work.MapFileName(); },
            "The band map file the plan was loaded from; empty when none.");
    // Of the four settings only the two orders get Order as their check; the IF and the gap take
    // AnyWholeNumber. The name passed first is both the Python attribute and the first argument of
    // the check.
    SettingProperty(type, "if_khz", &TWorkSettings::IFKHz, &AnyWholeNumber, "The IF in whole kHz.");
    SettingProperty(type, "rx_order", &TWorkSettings::MaxOrderRX, &Order,
                    "Highest receive order, 2..50.");
    SettingProperty(type, "tx_order", &TWorkSettings::MaxOrderTX, &Order,
                    "Highest transmit order, 2..50.");
    // The stored number has no unit of its own: 3 means 3 % while gap_unit is 'percent' and 3 kHz
    // while it is 'khz'.
    SettingProperty(type, "gap", &TWorkSettings::Gap, &AnyWholeNumber,
                    "Guard gap around each band, whole percent or kHz as gap_unit says.");
    TargetProperty(type, "rejection_target", &TTargets::Rejection,
                   "Spurious response rejection the receiver must reach, dB (default 70), "
                   "-300..300.");
    TargetProperty(type, "emission_limit", &TTargets::EmissionLimit,
                   "Level no emission of the transmitter may exceed, dBc (default -60), "
                   "-300..300.");
    TargetProperty(type, "wanted_level", &TTargets::WantedLevel,
                   "The wanted signal's level at the mixer at which the rejection applies, dBm "
                   "(default -90), -300..300.");
    // The gap_unit setter takes a py::object because None is one of its values, which a
    // std::string parameter would refuse. The view sits beside the working set, so save, which
    // writes only the working set's map, does not keep it, and a loaded plan starts with 'both'.
    // The getters of bands, mixer and stage2 take the handle, not a plain reference: the object
    // they return stores it and keeps the plan alive when the Plan object is gone.
    type.def_property(
            "gap_unit",
            [](const TPyPlan& self) { return GapUnitName(self.Work.Settings().GapMode); },
            [](TPyPlan& self, const py::object& unit) { self.Work.SetGapMode(GapMode(unit)); },
            "Unit of the gap: 'percent', 'khz' or None (no gap).")
        .def_property(
            "view", [](const TPyPlan& self) { return ViewName(self.View); },
            [](TPyPlan& self, const std::string& view) { self.View = View(view); },
            "What the results list and score: 'both' (receive spurs and transmit products), "
            "'rx' or 'tx'.")
        .def_property_readonly(
            "bands", [](const TPlanHandle& self) { return TPyBandList{self}; },
            "The bands in list order, a live sequence of Band objects.")
        .def_property(
            "mixer",
            [](const TPlanHandle& self) -> py::object {
                // Tested at each read, so the answer follows the plan's present state. Casting a
                // TPyMixer without this test would hand out an object for a table that is not
                // there.
                if (!self->Work.Mixer())
                    return py::none();
                // Makes a new object at each read, so two reads are not the same object to
                // Python's `is`, yet both change the same plan.
                return py::cast(TPyMixer{self});
            },
            [](TPyPlan& self, const std::optional<TPyMixer>& mixer) {
                // Copies the value out of the other plan's working set; the handle itself is not
                // kept, so the two plans stay separate. A Mixer whose plan has since lost its
                // table gives an empty optional and thus removes the table here, just as None
                // does. The conditional makes a temporary, so assigning a plan its own mixer is a
                // copy made before SetMixer runs.
                self.Work.SetMixer(mixer ? mixer->Plan->Work.Mixer() : std::nullopt);
            },
            "The mixer spur table and its drive (a Mixer standing for the plan's), or None "
            "without one. Set None to remove it, or another plan's mixer to copy that.")
        .def(
            "read_mixer_table",
            [](TPyPlan& self, const std::filesystem::path& path, const std::string& rows) {
                // The word for the rows and the file are both dealt with before SetMixerTable is
                // entered, so if either of them throws, the plan keeps the table it had.
                self.Work.SetMixerTable(OpenMixerTableFile(path.string(), TableRows(rows)));
            },
            py::arg("path"), py::arg("rows") = "signal",
            "Reads a mixer spur table (CSV or TSV: LO harmonics across, signal harmonics down, "
            "dB below the wanted output; a cell '>x' is read as x) in place of the plan's; "
            "without one, with the default drive (0 dBm, floor -100 dBc, no limit). rows: "
            "'signal', or 'lo' for a table with the LO harmonics down the rows (as "
            "--mixer-transpose).")
        .def_property(
            "stage2",
            [](const TPlanHandle& self) -> py::object {
                if (!self->Work.SecondStage())
                    return py::none();
                // The object refers to the plan, not to the stage as it is now, so it sees later
                // changes, including a stage put in its place.
                return py::cast(TPyStage2{self});
            },
            [](TPyPlan& self, const std::optional<TPyStage2>& stage) {
                // A Stage2 made on its own carries a plan too, so it and another plan's stage take
                // the same path: a copy from one working set into the other. Later changes to the
                // assigned object go to its own plan, not to this one.
                self.Work.SetSecondStage(stage ? stage->Plan->Work.SecondStage() : std::nullopt);
            },
            "The second conversion (a Stage2 standing for the plan's), or None when the plan "
            "converts once. Set a Stage2(...) or another plan's stage2 to copy it, None to remove "
            "it.")
        .def(
            "roofing", [](const TPyPlan& self) { return RoofingArray(self.Work); },
            "The second mixer's responses at the first-IF port, which the roofing filter must "
            "reject, as tarnwick-cli roofing gives them: a structured array with the fields "
            "AtIF1 (MHz, the input g where p*g + q*LO2 = j*IF2), HarmSig (p), HarmLO (q), Sign "
            "(j), Order, Kind ('second image', 'half-IF2', 'IF2', 'LO2 harmonic' or ''), and with "
            "a mixer spur table Level (dBc), Required (dB) and Poles (the roofing filter's "
            "Butterworth poles); NaN and -1 without a figure, PolesInBand True inside the "
            "roofing filter's passband. Needs a second stage (ValueError), and LO2 above 0.")
        .def(
            "chain", [](const TPyPlan& self) { return ChainArray(self.Work); },
            "Each roofing entry as the antenna sees it through each band's first conversion, as "
            "tarnwick-cli chain gives them: Band, AtIF1, FreqLo, FreqHi (MHz), HarmSig, HarmLO, "
            "Sign, Order, Kind, InBand (the range meets the guard range, where the roofing "
            "filter must give all of Required), Level, Required, Poles, PolesInBand. Needs a "
            "second stage.")
        .def(
            "birdies", [](const TPyPlan& self) { return BirdiesArray(self.Work); },
            "The tuned frequencies at which the LOs alone make a tone at the output IF, as "
            "tarnwick-cli birdies gives them: Band, Tuned (MHz), HarmLO1 (a), HarmLO2 (b), Sign "
            "(k) of a*LO1 + b*LO2 = k*IF2, Order (a + |b|); without a second stage the first "
            "LO's harmonics on the IF (b = 0).")
        .def(
            "pairs",
            [](const TPyPlan& self, const py::int_& from, const py::int_& to,
               const py::iterable& if2s, const std::string& weight, const py::int_& jobs) {
                // The Python arguments become plain C++ values before PairsArrays starts, and if2s
                // is walked just once, so a generator will do. An if1_from of 8000, an if1_to of
                // 8002 and two IF2s ask for arrays of 3 rows by 2 columns. C++ leaves the order of
                // these conversions open, so with two bad arguments it is not fixed which error
                // appears.
                return PairsArrays(self.Work, WholeNumber(from), WholeNumber(to), SecondIFs(if2s),
                                   Weighting(weight), self.View, Jobs(jobs));
            },
            py::arg("if1_from"), py::arg("if1_to"), py::arg("if2s"), py::arg("weight") = "order",
            py::arg("jobs") = 1,
            "The score of every (IF1, IF2) pair as tarnwick-cli pairs gives it: (quality, "
            "feasible), two 2-D arrays with a row for each whole-kHz IF1 from if1_from to if1_to "
            "and a column for each IF2 of if2s (kHz) in its order. The score is the plan's at "
            "IF1 plus, for the views 'both' and 'rx', the sum of 1/order over the chain entries "
            "in band and the birdies (weight 'poles': the plan's poles plus the roofing "
            "filter's; needs a mixer spur table); lower is cleaner. feasible: every selected "
            "band has a positive LO at IF1 and LO2 is above 0. At most 10000000 pairs; the IF1 "
            "range is refused as a sweep's is (ValueError); Ctrl+C stops it "
            "(KeyboardInterrupt); jobs: threads 1..256, the result is the same for any number. "
            "Needs a second stage, whose IF2 each listed one replaces.")
        .def(
            "spurs", [](const TPyPlan& self) { return SpursArray(self.Work, self.View); },
            "The spur list in frequency order: a structured array with the fields Band, FreqLo, "
            "FreqHi (MHz), HarmSig, HarmLO, Order, Transform, IsRX, IsTX, and Level (dBc) with a "
            "mixer spur table.")
        .def(
            "report",
            [](const TPyPlan& self, bool showAll, const std::string& sort) {
                // ReportSort sees only the word, not the plan, so whether 'level' can be used with
                // this plan has to be settled inside ReportArray.
                return ReportArray(self.Work, self.View, showAll, ReportSort(sort));
            },
            py::arg("show_all") = false, py::arg("sort") = "frequency",
            "The 'Spur Details' rows: a structured array of texts with the fields BandName, "
            "Mode, SpurFreq, LOFreq, OrderText, Product, Details, and Level with a mixer spur "
            "table. show_all: one row per entry, without folding repeated frequencies; sort: "
            "'frequency', 'order' or 'level' (strongest first, needs a mixer spur table).")
        .def(
            "score",
            [](const TPyPlan& self, const std::string& weight) {
                // Uses the plan's current view, so two scores compare only if both the weight and
                // the view were the same.
                return PlanScore(self.Work, Weighting(weight), self.View);
            },
            py::arg("weight") = "order",
            "The quality score at the plan's IF, lower is cleaner. weight: 'order' (the sum of "
            "1/order over occupied receive kHz and transmit runs), 'count', 'level' (the "
            "spurs' total power, sum of 10^(L/10) over their levels L in dBc), 'poles' (the "
            "sum over the bands of the poles their filters need, each side capped at 100, \"in "
            "band\" 100) or 'shortfall' (the dB of rejection the bands' filters leave short of "
            "what the entries require, a band without a filter rejecting nothing); the last "
            "three need a mixer spur table.")
        .def(
            "set_filter",
            [](TPyPlan& self, const py::int_& band, const std::optional<std::string>& description) {
                const std::int32_t index = WholeNumber(band);
                self.Work.BandNumbered(index); // fails for a band outside the plan
                // The cast relies on the lookup above having thrown for a bad index: a band of -1
                // would otherwise turn into 18446744073709551615 where std::size_t has 64 bits.
                SetDescribedFilter(self.Work, static_cast<std::size_t>(index), description);
            },
            py::arg("band"), py::arg("description"),
            "Gives the band (its index in the plan) its filter, as tarnwick-cli's --filter names "
            "it: 'butterworth:POLES[:F1:F2]' (kHz; the edges default to the band's guard range) "
            "or the path of a Touchstone or CSV loss curve; None takes the filter away. A file "
            "that is not read raises OSError or ValueError naming file and line, and the band "
            "keeps its filter.")
        .def(
            "responses", [](const TPyPlan& self) { return ResponsesArray(self.Work, self.View); },
            "Every input the receiver answers and every product the transmitter emits as each "
            "selected, feasible band is tuned over its edges: a structured array with the fields "
            "Band, Side ('RX' or 'TX'), FreqLo, FreqHi (MHz), HarmSig, HarmLO, Sign (k of m*f + "
            "n*LO = k*IF, 0 for TX), Order, Kind ('image', 'half-IF', 'IF', 'LO', 'LO harmonic' "
            "or ''), InBand (meets the guard range), and with a mixer spur table Level (dBc), "
            "Required (dB of filter rejection) and Poles (Butterworth poles that give it); Level "
            "and Required are NaN and Poles -1 where there is no figure, PolesInBand True where "
            "no filter can; with a table and a filter on the band Rejection (dB, the filter's "
            "least over the range less its greatest loss on the band), Margin (Rejection - "
            "Required, >= 0 met) and BeyondData (the "
            "range reaches beyond a curve's points), NaN and False without. Needs an IF above "
            "0.")
        .def(
            "filters", [](const TPyPlan& self) { return FiltersArray(self.Work, self.View); },
            "The poles each selected, feasible band's preselector (Rx) and output filter (Tx) "
            "need: a structured array with the fields Band, RxPoles, RxInBand, TxPoles, "
            "TxInBand, RxWorst, TxWorst (the product that sets the figure); poles -1 without a "
            "figure or where InBand; with a table and a filter on the band Verdict ('misses "
            "band' when the filter loses more than 20 dB somewhere on the band, else 'met' or "
            "'not met'; '' without) and WorstMargin (dB, NaN without a verdict or when no entry "
            "needs rejection); PassLossMin and PassLossMax, the filter's least and greatest "
            "loss on the band (dB, NaN without a filter). Rejection is measured from the "
            "greatest loss on the band, which never flatters.")
        .def(
            "mask",
            [](const TPyPlan& self, const py::int_& band, const std::string& side) {
                // The band goes on as a number without a lookup here, unlike in set_filter.
                // MaskArray checks the side before it computes.
                return MaskArray(self.Work, self.View, WholeNumber(band), side);
            },
            py::arg("band"), py::arg("side") = "rx",
            "The rejection the band's filter must give outside its passband: a structured array "
            "with the fields FreqLo, FreqHi (MHz) and Required (dB), ascending. band: its index "
            "in the plan; side: 'rx' (the preselector) or 'tx' (the output filter). Needs a "
            "mixer spur table.")
        .def(
            "scan",
            [](const TPyPlan& self, const std::optional<py::int_>& from,
               const std::optional<py::int_>& to, const std::string& weight, const py::int_& jobs) {
                // scan, landscape and zones build the same request and differ in what they make of
                // it, so a change to Sweep shows in all three.
                return ScanArray(self.Work, Sweep(self, from, to, weight, jobs));
            },
            py::arg("from_khz") = py::none(), py::arg("to_khz") = py::none(),
            py::arg("weight") = "order", py::arg("jobs") = 1,
            (std::string("The 32 best IFs of a sweep in 1 kHz steps, best first: a structured "
                         "array with the fields FirstIF, LastIF (kHz) and Quality. ") +
             SweepArguments)
                .c_str())
        .def(
            "landscape",
            [](const TPyPlan& self, const std::optional<py::int_>& from,
               const std::optional<py::int_>& to, const std::string& weight, const py::int_& jobs) {
                // Both ends count, so from_khz and to_khz both at 8867 ask for a single IF.
                return LandscapeArrays(self.Work, Sweep(self, from, to, weight, jobs));
            },
            py::arg("from_khz") = py::none(), py::arg("to_khz") = py::none(),
            py::arg("weight") = "order", py::arg("jobs") = 1,
            (std::string("The score of every whole-kHz IF of a range, at most 10000000 IFs: a "
                         "Landscape with the arrays if_khz, quality and feasible. The default "
                         "range keeps off 0. ") +
             SweepArguments)
                .c_str())
        .def(
            "zones",
            [](const TPyPlan& self, const std::optional<py::int_>& from,
               const std::optional<py::int_>& to, double maxQuality, bool any,
               const std::string& weight, const py::int_& jobs) {
                // The limit goes through FiniteNumber because a NaN compares false with every
                // score. With the limit at 0 and feasible IFs 8000 to 8003 scoring 0, 0, 0.2 and
                // 0, the zones are 8000 to 8001 and 8003 alone.
                return ZonesArray(self.Work, Sweep(self, from, to, weight, jobs),
                                  FiniteNumber(maxQuality), any);
            },
            py::arg("from_khz") = py::none(), py::arg("to_khz") = py::none(),
            py::arg("max_quality") = 0.0, py::arg("any") = false, py::arg("weight") = "order",
            py::arg("jobs") = 1,
            (std::string("The spur-free zones of a range in IF order: a structured array with "
                         "the fields FirstIF, LastIF and Width (kHz), the longest runs of IFs "
                         "whose score is at most max_quality (default 0) and, unless any, at "
                         "which every selected band has a positive LO. ") +
             SweepArguments)
                .c_str())
        .def("__repr__", [](const TPyPlan& self) {
            // A plan of nine bands at 8867 kHz reads <tarnwick.Plan 9 bands, IF 8867 kHz>.
            const TWorkSettings& settings = self.Work.Settings();
            return "<tarnwick.Plan " + std::to_string(self.Work.Bands().size()) + " bands, IF " +
                   std::to_string(settings.IFKHz) + " kHz>";
        });
}

} // namespace tarnwick::python
