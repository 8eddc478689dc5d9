// Parses arbitrary bytes as an INI file, then writes one key and checks the rules that a band
// map relies on: the key reads back, no other key changes, and the written text parses again
// to the same content.
#include "engine/TextConvert.h"
#include "storage/IniFile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace tarnwick;

constexpr const char* Absent = "\x01<absent>";

std::string Folded(const std::string& name) {
    std::string folded = Trim(name);
    std::transform(folded.begin(), folded.end(), folded.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return folded;
}

// Names as the program uses them: no line break, no "]" in a section, no "=" or leading "["
// in a key.
std::string SectionName(std::string name) {
    std::erase_if(name, [](char c) { return c == '\r' || c == '\n' || c == ']'; });
    return name;
}

std::string KeyName(std::string name) {
    std::erase_if(name, [](char c) { return c == '\r' || c == '\n' || c == '=' || c == '['; });
    return name;
}

void Check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string section = SectionName(input.ConsumeRandomLengthString(32));
    const std::string key = KeyName(input.ConsumeRandomLengthString(32));
    const std::string value = input.ConsumeRandomLengthString(64);
    const std::string otherSection = SectionName(input.ConsumeRandomLengthString(32));
    const std::string otherKey = KeyName(input.ConsumeRandomLengthString(32));
    TIniFile ini("fuzz.ini", input.ConsumeRemainingBytesAsString());

    const std::string otherBefore = ini.ReadString(otherSection, otherKey, Absent);
    ini.WriteString(section, key, value);

    std::string oneLine = value;
    std::replace_if(
        oneLine.begin(), oneLine.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    Check(ini.ReadString(section, key, Absent) == Trim(oneLine));
    const bool sameKey = Folded(section) == Folded(otherSection) && Folded(key) == Folded(otherKey);
    if (!sameKey)
        Check(ini.ReadString(otherSection, otherKey, Absent) == otherBefore);

    const std::string text = ini.Text();
    const TIniFile reread("fuzz.ini", text);
    Check(reread.Text() == text);
    Check(reread.ReadString(section, key, Absent) == Trim(oneLine));
    Check(reread.ReadString(otherSection, otherKey, Absent) ==
          ini.ReadString(otherSection, otherKey, Absent));
    return 0;
}
