/*
 * Declares the options that several commands share and the validators that judge their text. Each
 * Add function binds options to fields of the caller's record by reference, so the record must
 * stay alive until parsing is over. Most fields are optionals that stay empty unless the option is
 * given, which lets the later calculation tell a typed value from one to be taken from the map or
 * a default. Validators judge one value at a time; whatever depends on the map or on several
 * options together is left to the code that runs after parsing.
 */
#include "CommonOptions.h"
#include "engine/Error.h"

#include "engine/MixerTable.h"
#include "engine/NumberFormat.h"
#include "engine/TextConvert.h"
#include "workset/OptionWords.h"
#include "workset/WorkSettings.h"

#include <CLI/CLI.hpp>

#include <array>
#include <functional>
#include <map>
#include <vector>

namespace tarnwick {

// A validator reports success with an empty string and failure with the message. This one also
// rewrites the text, so it must be attached with transform: check would throw the rewritten text
// away. Later checks and the conversion to a number then see plain decimal digits.
CLI::Validator DecimalInteger() {
    return CLI::Validator(
        [](std::string& text) {
            try {
                text = std::to_string(StrToInt(text));
                return std::string();
            } catch (const TError& e) {
                return std::string(e.what());
            }
        },
        "", "decimal integer");
}

// Like DecimalInteger it rewrites the text, here to RoundTrip's form of the number. The decimal
// separator is passed as a point explicitly.
CLI::Validator DecimalNumber() {
    return CLI::Validator(
        [](std::string& text) {
            try {
                text = RoundTrip(StrToFloat(text, '.'));
                return std::string();
            } catch (const TError& e) {
                return std::string(e.what());
            }
        },
        "", "decimal number");
}

// Only judges the text and leaves it as typed; the option's own callback converts it again, so
// both must call StrToFloat with the same separator.
CLI::Validator MixerLevel() {
    return CLI::Validator(
        [](std::string& text) {
            try {
                CheckedMixerLevel(StrToFloat(text, '.'), text);
                return std::string();
            } catch (const TError& e) {
                return std::string(e.what());
            }
        },
        "", "level");
}

// Puts the value into an otherwise default stage and lets CheckSecondStage judge that: --roofing
// 20 is tried as the default stage with Bandwidth 20. This needs the default stage itself to pass.
// The setter is a plain function pointer, so a lambda given here cannot capture anything.
CLI::Validator SecondStageValue(void (*set)(TSecondStage& stage, std::int32_t value)) {
    return CLI::Validator(
        [set](const std::string& text) {
            // Stands outside the try because the options here come from AddInteger, whose
            // transform runs before the checks and has already refused text that is not an
            // integer.
            TSecondStage stage;
            set(stage, StrToInt(text));
            try {
                CheckSecondStage(stage);
                return std::string();
            } catch (const TSecondStageFault& e) {
                // The stage's rule names the map's key; the option names itself.
                return e.Problem;
            }
        },
        "", "second-stage value");
}

void SetSecondIF(TSecondStage& stage, std::int32_t kHz) {
    stage.IF2 = kHz;
}

namespace {

// Returns the option so that the caller can add a range or stage check; the transform runs ahead
// of it, whatever the order of the calls.
CLI::Option* AddInteger(CLI::App& command, const std::string& name, const std::string& typeName,
                        std::optional<std::int32_t>& target, const std::string& help) {
    return command
        .add_option_function<std::int32_t>(
            name, [&target](const std::int32_t& value) { target = value; }, help)
        ->type_name(typeName)
        ->transform(DecimalInteger());
}

// Takes the option as a string, so that StrToFloat reads the number and not the parser's own
// conversion. The check runs before the callback, so the callback sees only text that has passed.
CLI::Option* AddLevel(CLI::App& command, const std::string& name, const std::string& typeName,
                      std::optional<double>& target, const std::string& help) {
    return command
        .add_option_function<std::string>(
            name, [&target](const std::string& text) { target = StrToFloat(text, '.'); }, help)
        ->type_name(typeName)
        ->check(MixerLevel());
}

// A level below which entries are left out, or "off" for none.
void AddLimit(CLI::App& command, const std::string& name,
              std::optional<std::optional<double>>& target, const std::string& help) {
    command
        .add_option_function<std::string>(
            name,
            [&target](const std::string& text) {
                // The outer optional says whether the option was given, the inner one holds the
                // limit. "off" gives a set outer with an empty inner, which clears the map's limit
                // in PrepareMixer; -80 sets that level; without the option the outer stays empty
                // and the map's limit stands. Both arms are typed as the inner optional so that
                // the outer one is set either way.
                target = text == "off" ? std::optional<double>()
                                       : std::optional<double>(StrToFloat(text, '.'));
            },
            help)
        ->type_name("DBC")
        ->check(MixerLevel() | CLI::IsMember({"off"}));
}

// An option that takes one of a few words, each standing for a value.
template <typename T>
void AddChoice(CLI::App& command, const std::string& name, const std::string& typeName,
               const std::map<std::string, T>& words, std::function<void(T)> set,
               const std::string& help) {
    // The names follow the map's key order, so the help lists them alphabetically, not as the
    // caller wrote them.
    std::vector<std::string> names;
    for (const auto& entry : words)
        names.push_back(entry.first);
    // The words and the setter are copied into the callback, as the caller's are temporaries gone
    // before parsing starts. The membership check runs first, so at() finds its key.
    command
        .add_option_function<std::string>(
            name, [words, set](const std::string& word) { set(words.at(word)); }, help)
        ->type_name(typeName)
        ->check(CLI::IsMember(names));
}

// Should a word appear twice in the array, emplace keeps the first value.
template <typename T, std::size_t Count>
std::map<std::string, T> WordMap(const std::array<TOptionWord<T>, Count>& words) {
    std::map<std::string, T> map;
    for (const TOptionWord<T>& word : words)
        map.emplace(word.Word, word.Value);
    return map;
}

} // namespace

void AddCommonOptions(CLI::App& command, TCommonOptions& options, TSecondIFOption secondIF) {
    command
        .add_option("MAP", options.MapFile, "band map file (.ifm); without it the built-in plan")
        ->type_name("");
    AddInteger(command, "--if", "KHZ", options.IFKHz, "IF in whole kHz");
    // An order out of range is refused here, while one read from a map is moved to the nearest end
    // by PrepareCalculation.
    AddInteger(command, "--rx-order", "N", options.MaxOrderRX, "highest receive order")
        ->check(CLI::Range(MinOrder, MaxOrder));
    AddInteger(command, "--tx-order", "N", options.MaxOrderTX, "highest transmit order")
        ->check(CLI::Range(MinOrder, MaxOrder));
    // The number and its unit are separate options: --gap 5 alone changes the number and keeps the
    // map's unit.
    AddInteger(command, "--gap", "N", options.Gap, "guard gap around each band, in the gap unit");
    // T is spelled out because it cannot be deduced from a lambda passed for a std::function.
    AddChoice<std::int32_t>(
        command, "--gap-unit", "UNIT", {{"percent", gmPercent}, {"khz", gmKHz}},
        [&options](std::int32_t mode) { options.GapMode = mode; }, "unit of the gap");
    AddChoice<TSpurView>(
        command, "--view", "VIEW", WordMap(ViewWords),
        [&options](TSpurView view) { options.View = view; },
        "receive spurs and transmit products, receive only or transmit only (default both)");
    AddMixerOptions(command, options);
    AddSecondStageOptions(command, options.Stage2, secondIF);
}

void AddSecondStageOptions(CLI::App& command, TSecondStageOptions& options,
                           TSecondIFOption secondIF) {
    // Only --if2 depends on the mode; the options after it are added in either case.
    if (secondIF == TSecondIFOption::Single)
        AddInteger(command, "--if2", "KHZ", options.IF2KHz,
                   "second IF in whole kHz, above 0; alone: scheme 1, roofing 15 kHz and the "
                   "first mixer's receive order")
            ->check(SecondStageValue(&SetSecondIF));
    // These checks do not see the first IF given on the command line, though some limits in the
    // help depend on it. At IF 8867 and IF2 455, scheme 2 gives LO2 = 8412 but scheme 3 gives
    // -8412, and the roofing bandwidth must stay below 17734.
    AddInteger(command, "--scheme2", "1|2|3", options.Scheme,
               "the second conversion's scheme on the first IF: 1 IF = LO - RF (LO2 = IF + IF2), "
               "2 IF = RF - LO (LO2 = IF - IF2), 3 IF = RF + LO (LO2 = IF2 - IF)")
        ->check(SecondStageValue([](TSecondStage& s, std::int32_t v) { s.Transform = v; }));
    AddInteger(command, "--roofing", "KHZ", options.BandwidthKHz,
               "the roofing filter's 3 dB bandwidth B on the first IF, 1 <= B < 2 IF (a "
               "Butterworth band-pass from IF - B/2 to IF + B/2; default 15)")
        ->check(SecondStageValue([](TSecondStage& s, std::int32_t v) { s.Bandwidth = v; }));
    AddInteger(command, "--rx-order2", "N", options.MaxOrderRX,
               "highest order of the second mixer's responses (default --rx-order)")
        ->check(SecondStageValue([](TSecondStage& s, std::int32_t v) { s.MaxOrderRX = v; }));
    command
        .add_option("--mixer2", options.MixerFile,
                    "the second mixer's spur table, as --mixer reads it; replaces the map's "
                    "[Mixer2] (default the first mixer's table)")
        ->type_name("FILE");
    command.add_flag("--mixer2-transpose", options.MixerTranspose,
                     "the --mixer2 file lists the LO harmonics down its rows");
    // Left empty unless typed, so that a value following the first mixer can be told from a typed
    // one that happens to equal it.
    AddLevel(command, "--ref-level2", "DBM", options.RefLevel,
             "signal level the second table was measured at (default the first table's)");
    AddLevel(command, "--floor2", "DBC", options.Floor,
             "level of a second-mixer product the table does not give (default the first "
             "table's)");
    AddLimit(command, "--limit2", options.Limit,
             "leave out second-mixer responses below this level, or off (default the first "
             "table's)");
    AddLevel(command, "--wanted-level2", "DBM", options.WantedLevel,
             "the wanted signal's level at the second mixer: the wanted level plus the gain "
             "ahead of it (default --wanted-level)");
}

void AddMixerOptions(CLI::App& command, TCommonOptions& options) {
    // Only the name is stored; the file is read after parsing. PrepareMixer then replaces just the
    // table, so the map's levels stay unless the options below change them one by one.
    command
        .add_option("--mixer", options.MixerFile,
                    "mixer spur table (CSV or TSV: LO harmonics across, signal harmonics down, dB "
                    "below the wanted output, a cell >x read as x); replaces the map's table")
        ->type_name("FILE");
    command.add_flag("--mixer-transpose", options.MixerTranspose,
                     "the --mixer file lists the LO harmonics down its rows and the signal "
                     "harmonics across");
    // A level given without any table passes the parser; PrepareMixer refuses it once the map has
    // been read.
    AddLevel(command, "--ref-level", "DBM", options.RefLevel,
             "signal level the table was measured at (default 0)");
    AddLevel(command, "--rx-level", "DBM", options.RxLevel,
             "receive signal level (default the reference level)");
    AddLevel(command, "--tx-level", "DBM", options.TxLevel,
             "transmit IF level (default the reference level)");
    AddLevel(command, "--floor", "DBC", options.Floor,
             "level of a product the table does not give (default -100)");
    AddLimit(command, "--limit", options.Limit,
             "leave out entries below this level, or off (default off)");
}

// The target is a plain integer, not an optional, since the option is required. The number is not
// compared with the plan here, because no map has been read while parsing.
void AddBandOption(CLI::App& command, std::int32_t& band) {
    command.add_option("--band", band, "the band's number in the Band column, from 0")
        ->type_name("N")
        ->required()
        ->transform(DecimalInteger());
}

void AddTargetOptions(CLI::App& command, TCommonOptions& options) {
    AddTargetLevelOptions(command, options);
    AddFilterOption(command, options);
}

// Kept apart from the filter option so that a command can take the levels without it. The defaults
// in the help are not set here: an option not given leaves its field empty.
void AddTargetLevelOptions(CLI::App& command, TCommonOptions& options) {
    AddLevel(command, "--target", "DB", options.Rejection,
             "spurious response rejection the receiver must reach (default 70)");
    AddLevel(command, "--emission-limit", "DBC", options.EmissionLimit,
             "level no emission of the transmitter may exceed (default -60)");
    AddLevel(command, "--wanted-level", "DBM", options.WantedLevel,
             "wanted signal's level at the mixer at which the rejection applies (default -90)");
}

// Without allow_extra_args(false) a list option takes every plain word after it, so in "--filter
// 0=a.s2p my.ifm" the map's name would become a second filter. Each --filter takes one value, and
// repeats add to the list.
void AddFilterOption(CLI::App& command, TCommonOptions& options) {
    command
        .add_option("--filter", options.Filters,
                    "a band's filter, replacing the map's: N=FILE (Touchstone .s2p or CSV "
                    "MHz,dB / kHz,dB) or N=butterworth:POLES[:F1:F2] (kHz; default edges the "
                    "band's guard range), N the band's number from 0; may be repeated")
        ->type_name("N=FILTER")
        ->allow_extra_args(false);
}

} // namespace tarnwick
