/*
 * Keeps an INI text as raw lines grouped by section, with two lookups on top: SectionIndex gives
 * the first section of a lower-case name, and each section's Keys give the line number of a
 * lower-case key. Parsing fills both, reads go through FindSection and Find, and writes change the
 * raw lines and mend the lookups in the same call. Code that adds or removes a line or a section
 * must therefore adjust those numbers too. Changes stay in memory until UpdateFile writes the
 * result of Text().
 */
#include "storage/IniFile.h"

#include "engine/TextConvert.h"
#include "storage/AtomicFile.h"
#include "storage/FileError.h"
#include "storage/TextFile.h"

#include <algorithm>

namespace tarnwick {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlankLine(std::string_view line) {
    return Trim(line).empty();
}

// The name between "[" and "]" of a section line, or false for any other line.
bool SectionName(std::string_view trimmed, std::string& name) {
    if (trimmed.empty() || trimmed.front() != '[')
        return false;
    trimmed.remove_prefix(1);
    // The name ends at the first "]" and whatever follows is ignored; without a "]" the whole rest
    // counts. Both "[ Mixer ] x" and "[Mixer" give "Mixer".
    name = Trim(trimmed.substr(0, trimmed.find(']')));
    return true;
}

} // namespace

TIniFile::TIniFile(std::string fileName) : Path(std::move(fileName)) {
    Parse(ReadFileText(Path).value_or(std::string()));
}

TIniFile::TIniFile(std::string fileName, std::string_view text) : Path(std::move(fileName)) {
    Parse(text);
}

void TIniFile::Parse(std::string_view text) {
    // Editors that save UTF-8 may put a mark in front; it stays but is no part of a name. A lone
    // CR ends a line too, so no value read can hold a line break that a write would have to
    // change.
    const TTextLines lines = SplitLines(text);
    HasByteOrderMark = lines.ByteOrderMark;
    for (const std::string_view line : lines.Lines)
        AddLine(std::string(line));
}

void TIniFile::AddLine(std::string line) {
    const std::string trimmed = Trim(line);
    std::string name;
    if (SectionName(trimmed, name)) {
        // Sections.size() before the push is the place the new section will get. try_emplace
        // leaves an existing entry alone, so of two sections with one name the first stays the one
        // that is found.
        SectionIndex.try_emplace(AsciiLower(name), Sections.size());
        Sections.push_back({std::move(line), {}, {}, true});
        return;
    }
    // Until a section line has been seen there is nothing to attach a line to, so it goes to
    // LeadingLines, where even a "key=value" line gets no key.
    if (Sections.empty()) {
        LeadingLines.push_back(std::move(line));
        return;
    }
    TSection& section = Sections.back();
    // A line without "=" is kept for writing back but gets no key. The key is recorded before the
    // line is pushed, because Lines.size() is then the number that line will have.
    const auto equals = line.find('=');
    if (equals != std::string::npos) // a repeated key is found at its first line
        section.Keys.push_back(
            {AsciiLower(Trim(std::string_view(line).substr(0, equals))), section.Lines.size()});
    section.Lines.push_back(std::move(line));
}

// Expects a name already in lower case. Keys stand in line order, so the first match is the first
// occurrence; the pointer holds only until Keys changes.
const TIniFile::TKey* TIniFile::TSection::Find(std::string_view lowerName) const {
    const auto found = std::find_if(Keys.begin(), Keys.end(),
                                    [lowerName](const TKey& key) { return key.Name == lowerName; });
    return found == Keys.end() ? nullptr : &*found;
}

const TIniFile::TSection* TIniFile::FindSection(std::string_view name) const {
    const auto found = SectionIndex.find(AsciiLower(Trim(name)));
    return found == SectionIndex.end() ? nullptr : &Sections[found->second];
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const {
    const TSection* found = FindSection(section);
    if (found == nullptr)
        return std::string(defaultValue);
    const TKey* line = found->Find(AsciiLower(Trim(key)));
    if (line == nullptr)
        return std::string(defaultValue);
    const std::string& text = found->Lines[line->Line];
    // Only lines with "=" have a key, so the search succeeds. The first "=" divides the line:
    // "a=b=c" reads as "b=c".
    return Trim(std::string_view(text).substr(text.find('=') + 1));
}

bool TIniFile::SectionExists(std::string_view section) const {
    return FindSection(section) != nullptr;
}

bool TIniFile::KeyExists(std::string_view section, std::string_view key) const {
    const TSection* found = FindSection(section);
    return found != nullptr && found->Find(AsciiLower(Trim(key))) != nullptr;
}

void TIniFile::EraseSection(std::string_view section) {
    const std::string name = AsciiLower(Trim(section));
    const auto named = [&name](const TSection& s) {
        std::string header;
        SectionName(Trim(s.Header), header);
        return AsciiLower(header) == name;
    };
    // Decided before the erase, while the last section can still be looked at. In the middle of
    // the file the blank line stays, since it still separates the neighbours that remain.
    const bool dropBlankLine =
        !Sections.empty() && named(Sections.back()) && Sections.back().OwnsBlankLineBefore;
    std::erase_if(Sections, named);
    // The blank line that set a last section apart goes with it, so that writing a section and
    // taking it away again leaves the file as it was.
    std::vector<std::string>& previous = Sections.empty() ? LeadingLines : Sections.back().Lines;
    if (dropBlankLine && !previous.empty() && IsBlankLine(previous.back()))
        previous.pop_back();
    // Erasing shifts the sections behind the gap, so every stored position may be stale; the index
    // is built anew, again with the first of each name winning.
    SectionIndex.clear();
    for (std::size_t i = 0; i < Sections.size(); ++i) {
        std::string header;
        SectionName(Trim(Sections[i].Header), header);
        SectionIndex.try_emplace(AsciiLower(header), i);
    }
}

TIniFile::TSection& TIniFile::SectionForWriting(std::string_view name) {
    const std::string trimmed = Trim(name);
    // One call both looks the name up and reserves the next position for it; if it was new, the
    // push below must follow to make that position valid.
    const auto [entry, added] = SectionIndex.try_emplace(AsciiLower(trimmed), Sections.size());
    if (!added)
        return Sections[entry->second];
    // A blank line sets a new section apart from whatever the file already holds.
    std::vector<std::string>& previous = Sections.empty() ? LeadingLines : Sections.back().Lines;
    const bool fileEmpty = Sections.empty() && LeadingLines.empty();
    // A preceding section that has only its header has no lines at all, which calls for a blank
    // line just as a filled last line does. Only an entirely empty file gets none.
    const bool addBlankLine = !fileEmpty && (previous.empty() || !IsBlankLine(previous.back()));
    if (addBlankLine)
        previous.emplace_back();
    Sections.push_back({"[" + trimmed + "]", {}, {}, addBlankLine});
    return Sections.back();
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    std::string oneLine(value);
    std::replace_if(
        oneLine.begin(), oneLine.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    TSection& target = SectionForWriting(section);
    const std::string trimmedKey = Trim(key);
    std::string lowerKey = AsciiLower(trimmedKey);
    // Only the first line of a repeated key changes, the one ReadString finds. The key keeps its
    // spelling from the file, while blanks around it are dropped.
    if (const TKey* existing = target.Find(lowerKey)) {
        std::string& line = target.Lines[existing->Line];
        line = Trim(std::string_view(line).substr(0, line.find('='))) + "=" + oneLine;
        return;
    }
    // After the section's last non-blank line, so blank lines before the next section stay put.
    const auto lastFilled =
        std::find_if_not(target.Lines.rbegin(), target.Lines.rend(), IsBlankLine).base();
    // The position is taken before the insert, which invalidates the iterator. Only blank lines
    // lie behind it and those have no keys, so no other key's number needs to move and Keys stays
    // in line order.
    const auto at = static_cast<std::size_t>(lastFilled - target.Lines.begin());
    target.Lines.insert(lastFilled, trimmedKey + "=" + oneLine);
    target.Keys.push_back({std::move(lowerKey), at});
}

void TIniFile::DeleteKey(std::string_view section, std::string_view key) {
    const auto entry = SectionIndex.find(AsciiLower(Trim(section)));
    if (entry == SectionIndex.end())
        return;
    TSection& target = Sections[entry->second];
    const std::string lowerKey = AsciiLower(Trim(key));
    std::vector<std::size_t> gone;
    for (const TKey& k : target.Keys)
        if (k.Name == lowerKey)
            gone.push_back(k.Line);
    // The deleted keys leave first, so the loop below renumbers only those that remain.
    std::erase_if(target.Keys, [&lowerKey](const TKey& k) { return k.Name == lowerKey; });
    std::sort(gone.begin(), gone.end(), std::greater<>());
    for (const std::size_t line : gone) {
        target.Lines.erase(target.Lines.begin() + static_cast<std::ptrdiff_t>(line));
        for (TKey& k : target.Keys)
            if (k.Line > line)
                --k.Line;
    }
}

std::string TIniFile::Text() const {
    // The mark is not part of any stored line, so it has to be put back here when the text came
    // with one.
    std::string text(HasByteOrderMark ? ByteOrderMark : "");
    const auto append = [&text](const std::string& line) {
        text += line;
        text += "\r\n";
    };
    std::for_each(LeadingLines.begin(), LeadingLines.end(), append);
    for (const TSection& section : Sections) {
        append(section.Header);
        std::for_each(section.Lines.begin(), section.Lines.end(), append);
    }
    return text;
}

void TIniFile::UpdateFile() const {
    if (const std::error_code error = WriteFileAtomically(Path, Text()))
        throw TFileError("Unable to write to " + Path, error.value());
}

} // namespace tarnwick
