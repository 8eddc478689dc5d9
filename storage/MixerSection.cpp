#include "storage/MixerSection.h"

#include "engine/NumberFormat.h"
#include "engine/TextConvert.h"
#include "storage/SectionError.h"

#include <string>

namespace tarnwick {

namespace {

constexpr const char* MixerSection = "Mixer";

std::string RowKey(std::int32_t m) {
    return "Row_" + std::to_string(m);
}

[[noreturn]] void Fail(const std::string& key, const std::string& problem) {
    FailInSection(MixerSection, key, problem);
}

template <typename Convert> auto Checked(const std::string& key, Convert convert) {
    return CheckedInSection(MixerSection, key, convert);
}

// Reads the keys of the section, naming the key and its text in every failure.
class TMixerReader {
  public:
    explicit TMixerReader(const TIniFile& ini) : Ini(ini) {}

    double Level(const std::string& key, const char* defaultText) const {
        const std::string text = Ini.ReadString(MixerSection, key, defaultText);
        return Checked(key, [&] { return CheckedMixerLevel(StrToFloat(text, '.'), text); });
    }

    std::optional<double> OptionalLevel(const std::string& key) const {
        const std::string text = Ini.ReadString(MixerSection, key, "");
        if (text.empty())
            return std::nullopt;
        return Level(key, "");
    }

    std::int32_t Size(const std::string& key) const {
        const std::string text = Ini.ReadString(MixerSection, key, "");
        const std::int32_t size = Checked(key, [&] { return StrToInt(text); });
        if (size < 1 || size > MaxTableSize)
            Fail(key, QuotedText(text) + " is not in 1.." + std::to_string(MaxTableSize));
        return size;
    }

    void Row(std::int32_t m, TMixerTable& table) const {
        const std::string key = RowKey(m);
        const std::string text = Ini.ReadString(MixerSection, key, "");
        std::size_t start = 0;
        for (std::int32_t n = 0; n < table.Cols(); ++n) {
            const std::size_t end = text.find(';', start);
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
            if (n + 1 == table.Cols() && end != std::string::npos)
                Fail(key, QuotedText(text) + " has more than " + CountText(table.Cols(), "cell"));
        }
    }

  private:
    const TIniFile& Ini;
};

std::string NumberText(const std::optional<double>& value) {
    return value ? RoundTrip(*value) : std::string();
}

} // namespace

std::optional<TMixer> ReadMixerSection(const TIniFile& ini) {
    if (!ini.SectionExists(MixerSection))
        return std::nullopt;
    const TMixerReader reader(ini);
    TMixer mixer;
    mixer.RefLevel = reader.Level("RefLevel", "0");
    mixer.RxLevel = reader.OptionalLevel("RxLevel");
    mixer.TxLevel = reader.OptionalLevel("TxLevel");
    mixer.Floor = reader.Level("Floor", "-100");
    mixer.Limit = reader.OptionalLevel("Limit");
    mixer.Table = TMixerTable(reader.Size("Rows"), reader.Size("Cols"));
    for (std::int32_t m = 0; m < mixer.Table.Rows(); ++m)
        reader.Row(m, mixer.Table);
    return mixer;
}

void WriteMixerSection(TIniFile& ini, const std::optional<TMixer>& mixer) {
    ini.EraseSection(MixerSection);
    if (!mixer)
        return;
    ini.WriteString(MixerSection, "RefLevel", RoundTrip(mixer->RefLevel));
    ini.WriteString(MixerSection, "RxLevel", NumberText(mixer->RxLevel));
    ini.WriteString(MixerSection, "TxLevel", NumberText(mixer->TxLevel));
    ini.WriteString(MixerSection, "Floor", RoundTrip(mixer->Floor));
    ini.WriteString(MixerSection, "Limit", NumberText(mixer->Limit));
    const TMixerTable& table = mixer->Table;
    ini.WriteString(MixerSection, "Rows", std::to_string(table.Rows()));
    ini.WriteString(MixerSection, "Cols", std::to_string(table.Cols()));
    for (std::int32_t m = 0; m < table.Rows(); ++m) {
        std::string row;
        for (std::int32_t n = 0; n < table.Cols(); ++n) {
            if (n > 0)
                row += ';';
            row += NumberText(table.Rejection(m, n));
        }
        ini.WriteString(MixerSection, RowKey(m), row);
    }
}

} // namespace tarnwick
