#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Error.h"

namespace tarnwick {

// An INI text file held in memory: sections in square brackets, "key=value" lines.
// Section and key names match without regard to (ASCII) letter case, and blanks around a key
// or a value are not part of it. Reading accepts CR LF, LF and a lone CR as line ends; the text
// is written with CR LF. Writes keep every other line of the file as it was. Names and values are
// byte strings (UTF-8 passes through unchanged; a UTF-16 file is read as UTF-8 and written back
// as UTF-8). Section names hold no "]" and no line break, key names no "=", no line break and no
// leading "[": the program's own names never do.
class TIniFile {
  public:
    // Reads the file; one that does not exist reads as empty. Fails (TError
    // "Cannot open file \"<name>\". <reason>") when it exists but cannot be read, is no regular
    // file or is too large (ReadFileText).
    explicit TIniFile(std::string fileName);

    // Takes the text as the file's present content without touching the disk.
    TIniFile(std::string fileName, std::string_view text);

    const std::string& FileName() const { return Path; }

    // The value of the first such key in the first such section; the default when absent, the
    // (possibly empty) text when present.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;

    // Sets the key's value in memory: an existing key's line gets the new value, a missing key
    // is added at the end of its section, a missing section at the end of the file. A line
    // break in the value is written as a blank, so a value can never add lines of its own.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);

    // Removes every line of that key from the first section of that name.
    void DeleteKey(std::string_view section, std::string_view key);

    // True when the file holds a section of that name.
    bool SectionExists(std::string_view section) const;

    // True when the first section of that name holds the key (with any value, empty included).
    bool KeyExists(std::string_view section, std::string_view key) const;

    // Removes every section of that name with all its lines.
    void EraseSection(std::string_view section);

    // The whole file as it would be written, every line ended by CR LF.
    std::string Text() const;

    // Replaces the file on disk by Text() in one step; a failure leaves the old file as it was
    // and raises TError "Unable to write to <name>".
    void UpdateFile() const;

  private:
    // A key's lower-case name and the line of its first occurrence.
    struct TKey {
        std::string Name;
        std::size_t Line;
    };

    struct TSection {
        std::string Header; // the "[name]" line as found
        std::vector<std::string> Lines;
        // In order of appearance, repeats included. A section holds a handful, so a search
        // beats hashing; only a few searches are made per section, so even a section of
        // countless keys reads in linear time.
        std::vector<TKey> Keys;
        // Whether the blank line before the section, if any, goes with it when it is erased as
        // the last one: so for a section read from the file, where a blank line sets it apart,
        // and for one written with a blank line added for it; not for one written after a blank
        // line the file already held.
        bool OwnsBlankLineBefore = true;

        // The first key of that name, or none.
        const TKey* Find(std::string_view lowerName) const;
    };

    void Parse(std::string_view text);
    void AddLine(std::string line);
    const TSection* FindSection(std::string_view name) const;
    TSection& SectionForWriting(std::string_view name);

    std::string Path;
    bool HasByteOrderMark = false;         // a UTF-8 mark in front of the text, kept on writing
    std::vector<std::string> LeadingLines; // before the first section: kept, never read
    std::vector<TSection> Sections;
    std::unordered_map<std::string, std::size_t> SectionIndex; // lower-case name -> first
};

} // namespace tarnwick
