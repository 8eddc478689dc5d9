/*
 * Moves a mixer's levels and rejection table between memory and an INI section. Reading goes
 * through TMixerReader, which converts and checks each value and reports a failure with its
 * section and key. Writing erases the old section first and then adds the keys afresh, so rows of
 * a formerly larger table cannot linger. The first mixer is written with all its keys, while the
 * second stores only what it sets, so for it the presence of a key carries meaning of its own.
 */
#include "storage/MixerSection.h"

#include "engine/NumberFormat.h"
#include "engine/TextConvert.h"
#include "storage/SectionError.h"

#include <string>
#include <type_traits>

namespace tarnwick {

namespace {

constexpr const char* MixerSection = "Mixer";
constexpr const char* SecondMixerSection = "Mixer2";

std::string RowKey(std::int32_t m) {
    return "Row_" + std::to_string(m);
}

// Reads the keys of a mixer's section, naming the section, the key and its text in every failure.
class TMixerReader {
  public:
    TMixerReader(const TIniFile& ini, const char* section) : Ini(ini), Section(section) {}

    bool Has(const std::string& key) const { return Ini.KeyExists(Section, key); }

    double Level(const std::string& key, const char* defaultText) const {
        const std::string text = Ini.ReadString(Section, key, defaultText);
        // Conversion and range check both run inside Checked, so a failure of either is reported
        // under this key; a default passes through the same checks.
        return Checked(key, [&] { return CheckedMixerLevel(StrToFloat(text, '.'), text); });
    }

    std::optional<double> OptionalLevel(const std::string& key) const {
        const std::string text = Ini.ReadString(Section, key, "");
        if (text.empty())
            return std::nullopt;
        // The text is known not to be empty here, so the empty default is never used.
        return Level(key, "");
    }

    TMixerTable Table() const {
        TMixerTable table(Size("Rows"), Size("Cols"));
        for (std::int32_t m = 0; m < table.Rows(); ++m)
            Row(m, table);
        return table;
    }

  private:
    [[noreturn]] void Fail(const std::string& key, const std::string& problem) const {
        FailInSection(Section, key, problem);
    }

    // The return type follows the conversion, so one wrapper serves the integer sizes as well as
    // the levels and cells.
    template <typename Convert>
    std::invoke_result_t<Convert> Checked(const std::string& key, Convert convert) const {
        return CheckedInSection(Section, key, convert);
    }

    std::int32_t Size(const std::string& key) const {
        const std::string text = Ini.ReadString(Section, key, "");
        const std::int32_t size = Checked(key, [&] { return StrToInt(text); });
        // The limit is applied before the table is built, so a huge number in the file cannot ask
        // for a huge table.
        if (size < 1 || size > MaxTableSize)
            Fail(key, QuotedText(text) + " is not in 1.." + std::to_string(MaxTableSize));
        return size;
    }

    // Walks the cells from one ";" to the next. With three columns, "0;;35" sets 0 for n = 0,
    // leaves n = 1 not given and sets 35 for n = 2.
    void Row(std::int32_t m, TMixerTable& table) const {
        const std::string key = RowKey(m);
        const std::string text = Ini.ReadString(Section, key, "");
        std::size_t start = 0;
        for (std::int32_t n = 0; n < table.Cols(); ++n) {
            const std::size_t end = text.find(';', start);
            // Only the last cell may end without a ";". A missing row reads as empty text, so it
            // fails here unless the table has a single column.
            if (end == std::string::npos && n + 1 < table.Cols())
                Fail(key, QuotedText(text) + " has fewer than " + CountText(table.Cols(), "cell"));
            const std::string cell = Trim(std::string_view(text).substr(start, end - start));
            if (!cell.empty()) {
                const double dB = Checked(key, [&] { return StrToFloat(cell, '.'); });
                if (dB < 0)
                    Fail(key, QuotedText(cell) + " is negative; a rejection is dB >= 0");
                table.SetRejection(m, n, dB);
            }
            start = end + 1;
            // A ";" after the last cell counts as a further cell, even with nothing behind it:
            // "0;;35;" is refused for three columns.
            if (n + 1 == table.Cols() && end != std::string::npos)
                Fail(key, QuotedText(text) + " has more than " + CountText(table.Cols(), "cell"));
        }
    }

    // Held by reference, so the TIniFile must outlive the reader.
    const TIniFile& Ini;
    const char* Section;
};

// An absent value becomes empty text, which OptionalLevel and Row read back as none.
std::string NumberText(const std::optional<double>& value) {
    return value ? RoundTrip(*value) : std::string();
}

// Rows and Cols are written along with the cells, because Table needs both to know how many rows
// and cells to expect.
void WriteTable(TIniFile& ini, const char* section, const TMixerTable& table) {
    ini.WriteString(section, "Rows", std::to_string(table.Rows()));
    ini.WriteString(section, "Cols", std::to_string(table.Cols()));
    for (std::int32_t m = 0; m < table.Rows(); ++m) {
        std::string row;
        for (std::int32_t n = 0; n < table.Cols(); ++n) {
            if (n > 0)
                row += ';';
            row += NumberText(table.Rejection(m, n));
        }
        ini.WriteString(section, RowKey(m), row);
    }
}

} // namespace

std::optional<TMixer> ReadMixerSection(const TIniFile& ini) {
    if (!ini.SectionExists(MixerSection))
        return std::nullopt;
    const TMixerReader reader(ini, MixerSection);
    TMixer mixer;
    mixer.RefLevel = reader.Level("RefLevel", "0");
    mixer.RxLevel = reader.OptionalLevel("RxLevel");
    mixer.TxLevel = reader.OptionalLevel("TxLevel");
    mixer.Floor = reader.Level("Floor", "-100");
    mixer.Limit = reader.OptionalLevel("Limit");
    mixer.Table = reader.Table();
    return mixer;
}

void WriteMixerSection(TIniFile& ini, const std::optional<TMixer>& mixer) {
    // Erasing before the test also serves the case without a mixer: the section is gone and
    // nothing replaces it. A rewritten section ends up at the end of the file.
    ini.EraseSection(MixerSection);
    if (!mixer)
        return;
    ini.WriteString(MixerSection, "RefLevel", RoundTrip(mixer->RefLevel));
    ini.WriteString(MixerSection, "RxLevel", NumberText(mixer->RxLevel));
    ini.WriteString(MixerSection, "TxLevel", NumberText(mixer->TxLevel));
    ini.WriteString(MixerSection, "Floor", RoundTrip(mixer->Floor));
    ini.WriteString(MixerSection, "Limit", NumberText(mixer->Limit));
    WriteTable(ini, MixerSection, mixer->Table);
}

TSecondMixer ReadSecondMixerSection(const TIniFile& ini) {
    TSecondMixer mixer;
    if (!ini.SectionExists(SecondMixerSection))
        return mixer;
    const TMixerReader reader(ini, SecondMixerSection);
    // Has tells an absent key from an empty one, which a default value could not; an absent key
    // leaves the field unset.
    if (reader.Has("RefLevel"))
        mixer.RefLevel = reader.Level("RefLevel", "");
    if (reader.Has("Floor"))
        mixer.Floor = reader.Level("Floor", "");
    if (reader.Has("Limit"))
        mixer.Limit.emplace(reader.OptionalLevel("Limit"));
    // Either key alone is enough to have the table read, so a section with just one of them is not
    // silently taken as having no table.
    if (reader.Has("Rows") || reader.Has("Cols"))
        mixer.Table = reader.Table();
    return mixer;
}

void WriteSecondMixerSection(TIniFile& ini, const TSecondMixer& mixer) {
    ini.EraseSection(SecondMixerSection);
    if (mixer.IsEmpty())
        return;
    if (mixer.RefLevel)
        ini.WriteString(SecondMixerSection, "RefLevel", RoundTrip(*mixer.RefLevel));
    if (mixer.Floor)
        ini.WriteString(SecondMixerSection, "Floor", RoundTrip(*mixer.Floor));
    // A limit that is set but off is written as "Limit=" with no value, which keeps it distinct
    // from an unset one when read again.
    if (mixer.Limit)
        ini.WriteString(SecondMixerSection, "Limit", NumberText(*mixer.Limit));
    if (mixer.Table)
        WriteTable(ini, SecondMixerSection, *mixer.Table);
}

} // namespace tarnwick
