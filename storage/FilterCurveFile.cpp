#include "storage/FilterCurveFile.h"
#include "engine/Error.h"

#include "engine/FilterBounds.h"
#include "engine/NumberFormat.h"
#include "engine/TextConvert.h"
#include "storage/FileError.h"
#include "storage/LineWalker.h"
#include "storage/TextFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace tarnwick {

namespace {

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The decimal number the text writes times 10^power, read from its digits with the exponent moved;
// none where the exponent does not read or lies far out.
std::optional<double> ScaledByPowerOf10(std::string text, int power) {
    long long exponent = 0;
    if (const std::size_t e = text.find_first_of("eE"); e != std::string::npos) {
        std::string_view written = std::string_view(text).substr(e + 1);
        if (written.starts_with('+'))
            written.remove_prefix(1);
        const auto [end, error] =
            std::from_chars(written.data(), written.data() + written.size(), exponent);
        // An exponent this far out writes 0 (or is refused), which needs no moving.
        if (error != std::errc() || end != written.data() + written.size() ||
            std::llabs(exponent) > 100000)
            return std::nullopt;
        text.resize(e);
    }
    text += 'e' + std::to_string(exponent + power);
    const bool negative = text.front() == '-';
    const std::size_t start = negative || text.front() == '+' ? 1 : 0;
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return negative ? -value : value;
}

// Reads the lines one by one, naming the file and line in every failure. A line longer than
// MaxLineBytes is refused before anything reads it.
class TLineReader {
  public:
    TLineReader(std::string_view text, const std::string& name) : Lines(text), Name(name) {}

    // The next line, or none at the end of the text.
    std::optional<std::string_view> Next() {
        const std::optional<std::string_view> line = Lines.Next();
        if (line && line->size() > MaxLineBytes)
            throw TError(Name + ": " + LineTooLongText(Lines.Number()));
        return line;
    }

    // Names the line last read (the last line once the text is read).
    [[noreturn]] void Fail(const std::string& problem) const {
        throw TError(Name + ", line " + std::to_string(Lines.Number()) + ": " + problem);
    }

    // A number as the files write them (StrToFloat refuses what is not finite).
    double NumberOf(std::string_view word) const {
        try {
            return StrToFloat(word, '.');
        } catch (const TError& e) {
            Fail(e.what());
        }
    }

    // The number times 10^power, rounded once from the digits written, so that 0.112794 MHz is
    // the double nearest 112.794 kHz and a map saves it as the file gave it.
    double ScaledNumberOf(std::string_view word, int power) const {
        const double value = NumberOf(word);
        return power == 0
                   ? value
                   : ScaledByPowerOf10(Trim(word), power).value_or(value * std::pow(10.0, power));
    }

  private:
    TLineWalker Lines;
    const std::string& Name;
};

// The points gathered so far, checked as they come.
class TCurveBuilder {
  public:
    explicit TCurveBuilder(TLineReader& reader) : Reader(reader) {}

    void Add(double kHz, double lossDB) {
        if (!Frequencies.empty() && !(kHz > Frequencies.back()))
            Reader.Fail("frequency " + RoundTrip(kHz) + " kHz is not above the one before (" +
                        RoundTrip(Frequencies.back()) + " kHz)");
        if (Frequencies.size() == MaxCurvePoints)
            Reader.Fail("more than " + std::to_string(MaxCurvePoints) + " points");
        if (const std::string problem = CurvePointProblem(kHz, lossDB); !problem.empty())
            Reader.Fail(problem);
        Frequencies.push_back(kHz);
        Losses.push_back(lossDB);
    }

    std::size_t Count() const { return Frequencies.size(); }
    double Last() const { return Frequencies.back(); }

    TFilterCurve Curve() {
        if (Frequencies.size() < MinCurvePoints)
            Reader.Fail("a filter curve needs at least " + std::to_string(MinCurvePoints) +
                        " points, the file holds " + std::to_string(Frequencies.size()));
        return TFilterCurve(std::move(Frequencies), std::move(Losses));
    }

  private:
    TLineReader& Reader;
    std::vector<double> Frequencies;
    std::vector<double> Losses;
};

enum class TFormat { fmDB, fmMA, fmRI };

// What an option line says.
struct TOptions {
    int KHzPower = 6; // kHz per unit as a power of 10: GHz
    TFormat Format = TFormat::fmMA;
};

TOptions ReadOptionLine(std::string_view line, const TLineReader& reader) {
    TOptions options;
    const std::vector<std::string_view> words = Words(line.substr(1));
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string word = AsciiLower(words[i]);
        if (word == "hz" || word == "khz" || word == "mhz" || word == "ghz")
            options.KHzPower = word == "hz" ? -3 : word == "khz" ? 0 : word == "mhz" ? 3 : 6;
        else if (word == "db")
            options.Format = TFormat::fmDB;
        else if (word == "ma")
            options.Format = TFormat::fmMA;
        else if (word == "ri")
            options.Format = TFormat::fmRI;
        else if (word == "y" || word == "z" || word == "h" || word == "g")
            reader.Fail(std::string(words[i]) + " parameters are not read; the file must hold S "
                                                "parameters");
        else if (word == "r")
            ++i; // the reference resistance does not change |S21|
        else if (word != "s")
            reader.Fail("the option line holds " + QuotedText(words[i]));
    }
    return options;
}

// The loss of one S21 pair in the file's format.
double LossOf(double a, double b, TFormat format, const TLineReader& reader) {
    if (format == TFormat::fmMA && a < 0)
        reader.Fail("the magnitude of S21 is " + RoundTrip(a) + "; a magnitude is at least 0");
    const double magnitude = format == TFormat::fmDB   ? std::pow(10.0, a / 20)
                             : format == TFormat::fmMA ? std::fabs(a)
                                                       : std::hypot(a, b);
    if (!(magnitude > 0) || !std::isfinite(magnitude))
        reader.Fail("|S21| is " + RoundTrip(magnitude) + "; a filter's loss needs |S21| > 0");
    return format == TFormat::fmDB ? -a : -20 * std::log10(magnitude);
}

std::string_view WithoutComment(std::string_view line) {
    const std::size_t bang = line.find('!');
    return bang == std::string_view::npos ? line : line.substr(0, bang);
}

constexpr const char* TwoPortsNeeded = "; a filter needs a 2-port (.s2p)";

// "has 3 ports" for the count a file gives.
std::string PortsText(std::string_view count) {
    if (count == "1")
        return "has 1 port";
    return "has " + (count.size() > 9 ? QuotedText(count) : std::string(count)) + " ports";
}

// A record is f S11 S21 S12 S22; S21 is the second pair, or the third for 12_21.
constexpr std::size_t RecordSize = 9;

class TTouchstoneReader {
  public:
    TTouchstoneReader(TLineReader& reader, const std::string& name)
        : Reader(reader), Name(name), Points(reader) {}

    TFilterCurve Read() {
        while (const std::optional<std::string_view> raw = Reader.Next()) {
            const std::string_view line = Trimmed(WithoutComment(*raw));
            if (line.empty())
                continue;
            if (line.front() == '[') {
                if (Keyword(line))
                    break;
            } else if (line.front() == '#') {
                if (!OptionsRead)
                    Options = ReadOptionLine(line, Reader);
                OptionsRead = true;
            } else if (!SkippingLines()) {
                if (!Data(line))
                    break;
            }
        }
        if (!Version2)
            CheckVersion1Ports();
        if (Version2 && !Ended)
            Reader.Fail("the file ends without [End]");
        if (Pending.size() % RecordSize != 0)
            Reader.Fail("the last record holds " +
                        CountText(static_cast<std::int64_t>(Pending.size()), "number") + ", not " +
                        std::to_string(RecordSize));
        if (Version2 && Points.Count() != Frequencies)
            Reader.Fail("[Number of Frequencies] is " + std::to_string(Frequencies) +
                        " but the network data holds " + std::to_string(Points.Count()));
        return Points.Curve();
    }

  private:
    static std::string_view Trimmed(std::string_view text) {
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
            text.remove_prefix(1);
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
            text.remove_suffix(1);
        return text;
    }

    // A version 1 file says its ports by its name's extension, ".s<N>p"; looked at once.
    void CheckVersion1Ports() {
        if (PortsChecked)
            return;
        PortsChecked = true;
        const std::string extension = AsciiLower(std::filesystem::path(Name).extension().string());
        if (extension.size() < 4 || extension[1] != 's' || extension.back() != 'p')
            return;
        const std::string_view digits = std::string_view(extension).substr(2, extension.size() - 3);
        if (digits != "2" && digits.find_first_not_of("0123456789") == std::string_view::npos)
            throw TError(Name + " " + PortsText(digits) + TwoPortsNeeded);
    }

    bool SkippingLines() const { return InReference || InInformation || InNoise || !InNetwork; }

    // Handles a version 2 keyword line; true at [End].
    bool Keyword(std::string_view line) {
        const std::size_t close = line.find(']');
        if (close == std::string_view::npos)
            Reader.Fail(QuotedText(line) + " has no closing ]");
        const std::string keyword = AsciiLower(line.substr(1, close - 1));
        const std::string_view value = Trimmed(line.substr(close + 1));
        InReference = false;
        if (keyword == "version") {
            Version2 = true;
            InNetwork = false;
            if (AsciiLower(value) != "2.0" && AsciiLower(value) != "2.1")
                Reader.Fail("Touchstone version " + QuotedText(value) + " is not read");
        } else if (InInformation) {
            InInformation = keyword != "end information";
        } else if (keyword == "begin information") {
            InInformation = true;
        } else if (keyword == "number of ports") {
            if (value != "2")
                Reader.Fail("the file " + PortsText(value) + TwoPortsNeeded);
            Ports = true;
        } else if (keyword == "two-port data order") {
            const std::string order = AsciiLower(value);
            if (order != "12_21" && order != "21_12")
                Reader.Fail("[Two-Port Data Order] is " + QuotedText(value) +
                            ", not 12_21 or 21_12");
            S21First = order == "21_12";
            OrderGiven = true;
        } else if (keyword == "number of frequencies") {
            const double count = Reader.NumberOf(value);
            if (count < 1 || count > static_cast<double>(MaxCurvePoints) ||
                count != std::floor(count))
                Reader.Fail("[Number of Frequencies] " + QuotedText(value) + " is not in 1.." +
                            std::to_string(MaxCurvePoints));
            Frequencies = static_cast<std::size_t>(count);
        } else if (keyword == "matrix format") {
            if (AsciiLower(value) != "full")
                Reader.Fail("[Matrix Format] " + QuotedText(value) + " is not read; only Full");
        } else if (keyword == "reference") {
            InReference = true;
        } else if (keyword == "network data") {
            if (!Version2 || !Ports || !OrderGiven || Frequencies == 0)
                Reader.Fail("[Network Data] before [Version], [Number of Ports] 2, "
                            "[Two-Port Data Order] and [Number of Frequencies]");
            InNetwork = true;
        } else if (keyword == "noise data") {
            InNoise = true;
        } else if (keyword == "end") {
            Ended = true;
            return true;
        } else if (keyword != "number of noise frequencies" && keyword != "mixed-mode order") {
            Reader.Fail("[" + std::string(line.substr(1, close - 1)) + "] is not read");
        } else if (keyword == "mixed-mode order") {
            Reader.Fail("mixed-mode data is not read");
        }
        return false;
    }

    // Takes a line of network data; false where version 1 noise data begins.
    bool Data(std::string_view line) {
        if (!Version2)
            CheckVersion1Ports();
        // A record's frequency is read in kHz from its digits, the rest as written.
        std::vector<double> numbers;
        for (const std::string_view word : Words(line))
            numbers.push_back((Pending.size() + numbers.size()) % RecordSize == 0
                                  ? Reader.ScaledNumberOf(word, Options.KHzPower)
                                  : Reader.NumberOf(word));
        if (!Version2 && Pending.size() % RecordSize == 0 && !numbers.empty() &&
            Points.Count() > 0 && numbers.front() < Points.Last())
            return false;
        Pending.insert(Pending.end(), numbers.begin(), numbers.end());
        // Many records may share a line: those taken leave the buffer together, not one by one.
        const std::size_t s21 = S21First ? 3 : 5;
        std::size_t record = 0;
        for (; Pending.size() - record >= RecordSize; record += RecordSize)
            Points.Add(Pending[record], LossOf(Pending[record + s21], Pending[record + s21 + 1],
                                               Options.Format, Reader));
        Pending.erase(Pending.begin(), Pending.begin() + static_cast<std::ptrdiff_t>(record));
        return true;
    }

    TLineReader& Reader;
    const std::string& Name;
    TCurveBuilder Points;
    TOptions Options;
    bool OptionsRead = false;
    bool PortsChecked = false;
    bool Version2 = false;
    bool Ports = false;
    bool OrderGiven = false;
    bool S21First = true; // version 1 order: S11 S21 S12 S22
    std::size_t Frequencies = 0;
    bool InReference = false;
    bool InInformation = false;
    bool InNetwork = true; // version 1 data needs no keyword
    bool InNoise = false;
    bool Ended = false;
    std::vector<double> Pending;
};

// What a CSV header says: the separator, kHz per unit of the first column as a power of 10, and
// whether the second holds S21 in dB rather than loss.
struct TCsvHeader {
    char Separator = ',';
    int KHzPower = 0;
    bool S21 = false;
};

std::optional<TCsvHeader> CsvHeaderOf(std::string_view header) {
    for (const char separator : {',', '\t', ';'}) {
        const std::size_t at = header.find(separator);
        if (at == std::string_view::npos)
            continue;
        const std::string unit = AsciiLower(Trim(header.substr(0, at)));
        const std::string column = AsciiLower(Trim(header.substr(at + 1)));
        if ((unit != "mhz" && unit != "khz") || (column != "db" && column != "s21db"))
            return std::nullopt;
        return TCsvHeader{separator, unit == "mhz" ? 3 : 0, column == "s21db"};
    }
    return std::nullopt;
}

// Whether a text that opens with no CSV header was meant as CSV all the same: its first line that
// is no Touchstone comment or option line holds a comma, a semicolon or a word of letters, which
// no Touchstone keyword line or data line does.
bool MeantAsCsv(std::string_view text) {
    TLineWalker lines(text);
    while (const std::optional<std::string_view> line = lines.Next()) {
        const std::string trimmed = Trim(line->substr(0, std::min(line->size(), MaxLineBytes)));
        if (trimmed.empty() || trimmed.front() == '!' || trimmed.front() == '#')
            continue;
        if (trimmed.front() == '[')
            return false;
        const std::string_view data = std::string_view(trimmed).substr(0, trimmed.find('!'));
        return std::any_of(data.begin(), data.end(), [](char c) {
            return c == ',' || c == ';' ||
                   (std::isalpha(static_cast<unsigned char>(c)) != 0 && c != 'e' && c != 'E');
        });
    }
    return false;
}

// The most gain a dB column may show: a loss curve's ripple or its measurement's noise, never a
// gain column misnamed.
constexpr double MostGainInLossColumn = 0.5;

TFilterCurve ReadCsv(TLineReader& reader, const TCsvHeader& header) {
    TCurveBuilder points(reader);
    while (const std::optional<std::string_view> line = reader.Next()) {
        const std::string trimmed = Trim(*line);
        if (trimmed.empty())
            continue;
        const std::size_t at = trimmed.find(header.Separator);
        if (at == std::string::npos || trimmed.find(header.Separator, at + 1) != std::string::npos)
            reader.Fail(QuotedText(trimmed) + " is not a frequency and a loss");
        const std::string_view text(trimmed);
        const double kHz = reader.ScaledNumberOf(Trim(text.substr(0, at)), header.KHzPower);
        const double dB = reader.NumberOf(Trim(text.substr(at + 1)));
        if (!header.S21 && dB < -MostGainInLossColumn)
            reader.Fail("a loss of " + RoundTrip(dB) +
                        " dB is a gain; the dB column holds loss (positive); head the column "
                        "S21dB if it holds S21 in dB");
        points.Add(kHz, header.S21 ? -dB : dB);
    }
    return points.Curve();
}

} // namespace

TFilterCurve ParseFilterCurve(std::string_view text, const std::string& name) {
    // A CSV file opens with its header; anything else is read as Touchstone.
    TLineReader csv(text, name);
    std::optional<std::string_view> header;
    while ((header = csv.Next()) && Trim(*header).empty()) {
    }
    if (!header)
        throw TError(name + " is empty");
    if (const std::optional<TCsvHeader> columns = CsvHeaderOf(Trim(*header)))
        return ReadCsv(csv, *columns);
    if (MeantAsCsv(text))
        csv.Fail("the header must be MHz,dB or kHz,dB (or S21dB)");
    TLineReader reader(text, name);
    return TTouchstoneReader(reader, name).Read();
}

TFilterCurve ReadFilterCurve(const std::string& fileName) {
    const std::optional<std::string> text = ReadFileText(fileName);
    if (!text)
        throw TFileError("Cannot open file \"" + fileName + "\". " +
                             std::generic_category().message(ENOENT),
                         ENOENT);
    return ParseFilterCurve(*text, fileName);
}

} // namespace tarnwick
