/*
 * Binds the second stage of a plan, and that stage's mixer, as the Python classes Stage2 and
 * SecondMixer. Their objects keep no values of their own: they hold a handle to the plan, getters
 * look the stage up through StageOf, and setters go through Change, which edits a copy and gives
 * it to the working set to check. Setters convert the Python value before they call Change, so a
 * value of the wrong kind fails before the plan is involved. Changes made through one object are
 * therefore seen by the others on the same plan.
 */
#include "PyBindings.h"
#include "PyMixerTable.h"
#include "PyParts.h"
#include "PyValues.h"
#include "engine/Error.h"

#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace tarnwick::python {

namespace {

// The stage is looked up anew at each access, because the plan may have lost it since the Python
// object was made. The result refers to the stage itself and is not a copy, so a caller that wants
// to edit must copy it first, as Change does.
const TSecondStage& StageOf(const TPlanHandle& plan) {
    const std::optional<TSecondStage>& held = plan->Work.SecondStage();
    if (!held)
        throw TError("The plan has no second stage");
    return *held;
}

// Changes a copy of the plan's stage and hands it back, so that the working set checks it; a
// refusal names the property instead of the map's key ("scheme: '4' is not in 1..3").
void Change(const TPlanHandle& plan, const char* property,
            const std::function<void(TSecondStage&)>& change) {
    // Working on a copy leaves the plan as it was if the change itself throws.
    TSecondStage changed = StageOf(plan);
    change(changed);
    try {
        plan->Work.SetSecondStage(std::move(changed));
    } catch (const TSecondStageFault& e) {
        // Problem is the message without the map's key, so the property's name can be put in
        // front. Other exceptions pass through with their own words.
        throw TError(std::string(property) + ": " + e.Problem);
    }
}

// A stage on its own: a plan that carries nothing else.
TPyStage2 NewStage(const py::int_& if2, const py::int_& scheme, const py::int_& bandwidth,
                   const std::optional<py::int_>& rxOrder,
                   const std::optional<double>& wantedLevel) {
    TSecondStage stage;
    stage.IF2 = WholeNumber(if2);
    stage.Transform = Scheme(scheme);
    stage.Bandwidth = WholeNumber(bandwidth);
    // An order or level that is not given keeps the default of TSecondStage.
    if (rxOrder)
        stage.MaxOrderRX = Order("rx_order", *rxOrder);
    if (wantedLevel)
        stage.WantedLevel = FiniteNumber(*wantedLevel);
    auto plan = std::make_shared<TPyPlan>();
    // Set directly and not through Change, which starts from a stage that the plan already holds.
    plan->Work.SetSecondStage(std::move(stage));
    return {plan};
}

// None passes through as no value; NaN and the infinities are refused here. Whether a finite level
// is in range is left to the working set's check.
std::optional<double> OptionalLevel(const std::optional<double>& level) {
    return level ? std::optional<double>(FiniteNumber(*level)) : std::nullopt;
}

// A second mixer's limit as Python gives it: None follows the first mixer's, "off" is none of
// its own, a number its own.
std::optional<std::optional<double>>
LimitOf(const std::optional<std::variant<double, std::string>>& limit) {
    if (!limit)
        return std::nullopt;
    // A number becomes a filled outer optional with the level inside, so -70 is stored as a limit
    // of its own.
    if (const double* level = std::get_if<double>(&*limit))
        return std::optional<double>(FiniteNumber(*level));
    // The variant holds a string once the double is ruled out. The word must match exactly, so
    // 'Off' is refused.
    if (std::get<std::string>(*limit) != "off")
        throw TError("limit: '" + std::get<std::string>(*limit) +
                     "' is not a level, 'off' or None");
    // This is a filled outer optional around an empty inner one, which means no limit. Returning
    // std::nullopt here would mean following the first mixer instead.
    return std::optional<double>();
}

// The reverse of LimitOf. The outer optional has to be tested first, since the inner one exists
// only when the outer is filled.
py::object LimitObject(const std::optional<std::optional<double>>& limit) {
    if (!limit)
        return py::none();
    if (!*limit)
        return py::str("off");
    return py::float_(**limit);
}

// A level of the second mixer: None follows the first mixer's.
void SecondLevelProperty(py::class_<TPySecondMixer>& type, const char* name,
                         std::optional<double> TSecondMixer::*member, const char* doc) {
    // The pointer to member lets one function bind several levels. The lambdas outlive this call,
    // so they capture name and member by value; name itself must stay valid as long as the type,
    // which the string literals passed below do.
    type.def_property(
        name, [member](const TPySecondMixer& self) { return StageOf(self.Plan).Mixer.*member; },
        [member, name](const TPySecondMixer& self, const std::optional<double>& value) {
            const std::optional<double> checked = OptionalLevel(value);
            // Capturing by reference is enough, because Change calls the function before it
            // returns.
            Change(self.Plan, name, [&](TSecondStage& stage) { stage.Mixer.*member = checked; });
        },
        doc);
}

void BindSecondMixer(py::module_& module) {
    py::class_<TPySecondMixer> type(
        module, "SecondMixer",
        "The second mixer of a plan's second stage, standing for the plan's: its spur table and "
        "levels, each None where it follows the first mixer's (plan.mixer). Each level lies in "
        "-300..300 (ValueError with the map reader's words).");
    SecondLevelProperty(type, "ref_level", &TSecondMixer::RefLevel,
                        "Signal level the second table was measured at, dBm; None: the first "
                        "table's.");
    SecondLevelProperty(type, "floor", &TSecondMixer::Floor,
                        "Level of a second-mixer product the table does not give, dBc; None: the "
                        "first table's.");
    // Not bound with SecondLevelProperty, because a limit has three states and an optional double
    // can tell just two apart.
    type.def_property(
            "limit",
            [](const TPySecondMixer& self) { return LimitObject(StageOf(self.Plan).Mixer.Limit); },
            [](const TPySecondMixer& self,
               const std::optional<std::variant<double, std::string>>& limit) {
                // Converted first, so that a wrong word or a NaN fails with LimitOf's message and
                // not with one about the stage.
                const std::optional<std::optional<double>> checked = LimitOf(limit);
                Change(self.Plan, "limit",
                       [&](TSecondStage& stage) { stage.Mixer.Limit = checked; });
            },
            "Second-mixer responses below this level are left out, dBc; 'off' for none; None: "
            "the first table's limit.")
        .def_property(
            "table",
            [](const TPySecondMixer& self) -> py::object {
                const std::optional<TMixerTable>& table = StageOf(self.Plan).Mixer.Table;
                if (!table)
                    return py::none();
                return TableArray(*table);
            },
            [](const TPySecondMixer& self,
               const std::optional<py::array_t<double, py::array::c_style | py::array::forcecast>>&
                   cells) {
                // Stays empty for None, which makes the second mixer use the first one's table.
                std::optional<TMixerTable> table;
                if (cells)
                    table = TableOf(*cells);
                // The table can be moved out of the capture because Change calls the function
                // once.
                Change(self.Plan, "table",
                       [&](TSecondStage& stage) { stage.Mixer.Table = std::move(table); });
            },
            "The second mixer's rejections in dB as Mixer.table gives them, or None for the "
            "first mixer's table. A copy: set it whole.")
        .def(
            "read_table",
            [](const TPySecondMixer& self, const std::filesystem::path& path,
               const std::string& rows) {
                // The rows word is checked before the file is opened, and the file is read before
                // the plan is touched, so a failure in either leaves the present table in place.
                TMixerTable table = OpenMixerTableFile(path.string(), TableRows(rows));
                Change(self.Plan, "table",
                       [&](TSecondStage& stage) { stage.Mixer.Table = std::move(table); });
            },
            py::arg("path"), py::arg("rows") = "signal",
            "Reads the second mixer's spur table from a CSV or TSV file as --mixer2 does (rows "
            "'lo': as --mixer2-transpose).");
}

} // namespace

void BindStage2(py::module_& module) {
    // SecondMixer is registered first, so that pybind11 knows its Python name when it writes the
    // signatures of Stage2's mixer property.
    BindSecondMixer(module);
    py::class_<TPyStage2> type(
        module, "Stage2",
        "The second conversion of a plan, standing for the plan's (plan.stage2): IF1 (the plan's "
        "IF) is converted to IF2 by a fixed LO2 behind a roofing filter on IF1. Setting a field "
        "changes the plan, checked as a map's [Stage2] section is (ValueError).");
    // The new object stands for a private plan made by NewStage, so its properties work before it
    // is given to another plan.
    type.def(py::init(&NewStage), py::arg("if2_khz"), py::arg("scheme") = 1,
             py::arg("bandwidth_khz") = TSecondStage::DefaultRoofingBandwidth,
             py::arg("rx_order") = py::none(), py::arg("wanted_level") = py::none(),
             "A second stage on its own, to give a plan with plan.stage2 = Stage2(...): IF2 in "
             "whole kHz, the scheme 1..3, the roofing filter's bandwidth B (kHz), the second "
             "mixer's order and the wanted level at it (None: the plan's rx_order and "
             "wanted_level).")
        .def_property(
            "if2_khz", [](const TPyStage2& self) { return StageOf(self.Plan).IF2; },
            [](const TPyStage2& self, const py::int_& value) {
                // WholeNumber checks just that the value is a 32-bit whole number; that it is
                // above 0 is checked when the stage is set.
                const std::int32_t if2 = WholeNumber(value);
                Change(self.Plan, "if2_khz", [&](TSecondStage& stage) { stage.IF2 = if2; });
            },
            "IF2 in whole kHz, above 0.")
        .def_property(
            "scheme", [](const TPyStage2& self) { return StageOf(self.Plan).Transform; },
            [](const TPyStage2& self, const py::int_& value) {
                // Scheme already refuses values outside 1..3 and names the property in its
                // message.
                const std::int32_t scheme = Scheme(value);
                Change(self.Plan, "scheme", [&](TSecondStage& stage) { stage.Transform = scheme; });
            },
            "The scheme on IF1 as its input: 1 IF = LO - RF (LO2 = IF1 + IF2), 2 IF = RF - LO "
            "(LO2 = IF1 - IF2), 3 IF = RF + LO (LO2 = IF2 - IF1).")
        .def_property(
            "bandwidth_khz", [](const TPyStage2& self) { return StageOf(self.Plan).Bandwidth; },
            [](const TPyStage2& self, const py::int_& value) {
                const std::int32_t bandwidth = WholeNumber(value);
                Change(self.Plan, "bandwidth_khz",
                       [&](TSecondStage& stage) { stage.Bandwidth = bandwidth; });
            },
            "The roofing filter's 3 dB bandwidth B in whole kHz: a Butterworth band-pass from "
            "IF1 - B/2 to IF1 + B/2; at least 1 and below 2 IF1 for roofing() and chain().")
        .def_property(
            "rx_order", [](const TPyStage2& self) { return StageOf(self.Plan).MaxOrderRX; },
            [](const TPyStage2& self, const std::optional<py::int_>& value) {
                // None is kept as an empty optional and skips the range check, so it goes back to
                // following the plan's order.
                const std::optional<std::int32_t> order =
                    value ? std::optional<std::int32_t>(Order("rx_order", *value)) : std::nullopt;
                Change(self.Plan, "rx_order",
                       [&](TSecondStage& stage) { stage.MaxOrderRX = order; });
            },
            "Highest order of the second mixer's responses, 2..50; None: the plan's rx_order.")
        .def_property(
            "wanted_level", [](const TPyStage2& self) { return StageOf(self.Plan).WantedLevel; },
            [](const TPyStage2& self, const std::optional<double>& value) {
                const std::optional<double> level = OptionalLevel(value);
                Change(self.Plan, "wanted_level",
                       [&](TSecondStage& stage) { stage.WantedLevel = level; });
            },
            "The wanted signal's level at the second mixer, dBm: the wanted level plus the gain "
            "ahead of it; None: the plan's wanted_level.")
        .def_property(
            "mixer", [](const TPyStage2& self) { return TPySecondMixer{self.Plan}; },
            [](const TPyStage2& self, const std::optional<TPySecondMixer>& mixer) {
                // Copied before Change runs, so a mixer of the same plan can be assigned as well,
                // and later changes to the source are not followed. None gives a default
                // TSecondMixer, which has no values of its own.
                TSecondMixer own = mixer ? StageOf(mixer->Plan).Mixer : TSecondMixer{};
                Change(self.Plan, "mixer",
                       [&](TSecondStage& stage) { stage.Mixer = std::move(own); });
            },
            "The second mixer (a SecondMixer standing for the stage's). Set None to make it "
            "follow the first mixer in everything, or another stage's mixer to copy that.")
        .def("__repr__", [](const TPyStage2& self) {
            const TSecondStage& stage = StageOf(self.Plan);
            return "<tarnwick.Stage2 IF2 " + std::to_string(stage.IF2) + " kHz, scheme " +
                   std::to_string(stage.Transform) + ", roofing " +
                   std::to_string(stage.Bandwidth) + " kHz>";
        });
}

} // namespace tarnwick::python
