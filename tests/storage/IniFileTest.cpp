/*
 * Checks TIniFile first on texts held in memory and then on files in a temporary folder. The table
 * cases read from or change a text and look at the result through ReadString or Text(); the later
 * tests load from a path and store with UpdateFile. Where a test looks at the file on disk, it has
 * called WriteString and then UpdateFile. Failures are compared by their full message, which
 * MessageOf gets from the code it is handed.
 */
#include "storage/IniFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tarnwick {
namespace {

using testing::MessageOf;
using testing::ReadBytes;
using testing::TTempFolder;
using testing::WriteBytes;

// An Expected of "dflt" means the key was not found, while an empty Expected means it was found
// without a value; the two must not be mixed up.
struct TReadCase {
    const char* Name;
    std::string Text;
    const char* Section;
    const char* Key;
    std::string Expected; // with "dflt" as the caller's default
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of the struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const TReadCase& c, std::ostream* out) {
    *out << c.Name;
}

class IniRead : public ::testing::TestWithParam<TReadCase> {};

TEST_P(IniRead, GivesValueOrDefault) {
    const TReadCase& c = GetParam();
    const TIniFile ini("memory.ini", c.Text);
    EXPECT_EQ(ini.ReadString(c.Section, c.Key, "dflt"), c.Expected);
}

// A line is split at its first equals sign, so Name=a=b gives a=b. Blanks go from both ends but
// stay inside: " \tGap \t=  4 5 \t" gives "4 5". CR LF, LF and a lone CR each end a line, also
// when mixed. Of repeated keys or sections the first counts, and a key above the first section
// header belongs to none. A byte order mark must be skipped, or the first header would not be
// recognised.
INSTANTIATE_TEST_SUITE_P(
    Rules, IniRead,
    ::testing::Values(
        TReadCase{"SectionNameIgnoresCase", "[main]\r\nGap=3\r\n", "MAIN", "Gap", "3"},
        TReadCase{"KeyNameIgnoresCase", "[Main]\r\nif_freq=8867\r\n", "Main", "IF_FREQ", "8867"},
        TReadCase{"BlanksAroundKeyAndValueTrimmed", "[Main]\r\n \tGap \t=  4 5 \t\r\n", "Main",
                  "Gap", "4 5"},
        TReadCase{"BlanksAroundSectionLineTrimmed", "  [ Main ]  \r\nGap=3\r\n", "Main", "Gap",
                  "3"},
        TReadCase{"AbsentKeyGivesDefault", "[Main]\r\nGap=3\r\n", "Main", "Count", "dflt"},
        TReadCase{"AbsentSectionGivesDefault", "[Main]\r\nGap=3\r\n", "Band_1", "Gap", "dflt"},
        TReadCase{"EmptyTextGivesDefault", "", "Main", "Gap", "dflt"},
        TReadCase{"PresentEmptyGivesEmpty", "[Band_1]\r\nName=\r\n", "Band_1", "Name", ""},
        TReadCase{"BlankValueGivesEmpty", "[Band_1]\r\nName=   \r\n", "Band_1", "Name", ""},
        TReadCase{"LfOnlyLineEnds", "[Main]\nIF_Freq=9000\nGap=2\n", "Main", "Gap", "2"},
        TReadCase{"MixedLineEnds", "[Main]\nIF_Freq=9000\r\nGap=2\n", "Main", "IF_Freq", "9000"},
        TReadCase{"LoneCrEndsALine", "[Main]\rGap=2\r\rCount=1\r\n", "Main", "Gap", "2"},
        TReadCase{"LastLineWithoutLineEnd", "[Main]\r\nGap=7", "Main", "Gap", "7"},
        TReadCase{"ValueKeepsFurtherEqualsSigns", "[B]\r\nName=a=b\r\n", "B", "Name", "a=b"},
        TReadCase{"QuotesArePartOfTheValue", "[B]\r\nName=\"x\"\r\n", "B", "Name", "\"x\""},
        TReadCase{"FirstOfRepeatedKeysWins", "[Main]\r\nGap=1\r\nGAP=2\r\n", "Main", "Gap", "1"},
        TReadCase{"FirstOfRepeatedSectionsWins", "[Main]\r\nGap=1\r\n[MAIN]\r\nGap=2\r\n", "Main",
                  "Gap", "1"},
        TReadCase{"KeyOfAnotherSectionNotSeen", "[Main]\r\nName=x\r\n[Band_1]\r\n", "Band_1",
                  "Name", "dflt"},
        TReadCase{"KeyBeforeAnySectionNotSeen", "Gap=9\r\n[Main]\r\n", "Main", "Gap", "dflt"},
        TReadCase{"LineWithoutEqualsIgnored", "[Main]\r\nGap\r\n", "Main", "Gap", "dflt"},
        TReadCase{"Utf8BytesPassThrough", "[Band_1]\r\nName=B\xC3\xA4nd \xE2\x82\xAC\r\n", "Band_1",
                  "Name", "B\xC3\xA4nd \xE2\x82\xAC"},
        TReadCase{"ByteOrderMarkNotPartOfFirstSection", "\xEF\xBB\xBF[Main]\r\nGap=5\r\n", "Main",
                  "Gap", "5"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Before and After are whole texts, line ends included.
struct TWriteCase {
    const char* Name;
    std::string Before;
    const char* Section;
    const char* Key;
    const char* Value;
    std::string After;
};

void PrintTo(const TWriteCase& c, std::ostream* out) {
    *out << c.Name;
}

class IniWrite : public ::testing::TestWithParam<TWriteCase> {};

// The whole text is compared, so a change to another line shows up. Line ends are the exception: a
// text with LF or lone CR comes out with CR LF throughout.
TEST_P(IniWrite, ChangesOnlyTheKeysLine) {
    const TWriteCase& c = GetParam();
    TIniFile ini("memory.ini", c.Before);
    ini.WriteString(c.Section, c.Key, c.Value);
    EXPECT_EQ(ini.Text(), c.After);
}

// A changed line keeps the file's spelling of the key but loses its blanks: "  if_freq = 1 "
// written as IF_Freq becomes "if_freq=2". A new key goes below the last filled line of its
// section, ahead of the blank line that parts it from the next one. A new section is set off by a
// blank line unless the text was empty. CR and LF inside a value each become a blank, so
// "a\r\n[Main]\nb" stays on one line and cannot open a section.
INSTANTIATE_TEST_SUITE_P(
    Rules, IniWrite,
    ::testing::Values(
        TWriteCase{"FirstKeyCreatesSection", "", "Main", "IF_Freq", "8867",
                   "[Main]\r\nIF_Freq=8867\r\n"},
        TWriteCase{"ExistingKeyGetsNewValue", "[Main]\r\nIF_Freq=1\r\nGap=3\r\n", "Main", "IF_Freq",
                   "2", "[Main]\r\nIF_Freq=2\r\nGap=3\r\n"},
        TWriteCase{"ExistingKeyMatchedWithoutCase", "[MAIN]\r\n  if_freq = 1 \r\n", "Main",
                   "IF_Freq", "2", "[MAIN]\r\nif_freq=2\r\n"},
        TWriteCase{"MissingKeyAtEndOfItsSection", "[Main]\r\nA=1\r\n\r\n[Band_1]\r\nB=2\r\n",
                   "Main", "C", "3", "[Main]\r\nA=1\r\nC=3\r\n\r\n[Band_1]\r\nB=2\r\n"},
        TWriteCase{"MissingKeyInLastSection", "[Main]\r\nA=1\r\n[Band_1]\r\nB=2", "Band_1", "C",
                   "3", "[Main]\r\nA=1\r\n[Band_1]\r\nB=2\r\nC=3\r\n"},
        TWriteCase{"MissingSectionAtEndOfFile", "[Main]\r\nA=1\r\n", "Band_1", "Name", "160",
                   "[Main]\r\nA=1\r\n\r\n[Band_1]\r\nName=160\r\n"},
        TWriteCase{"EverythingElseKept",
                   "; comment\r\n[Other]\r\nx = y \r\njunk line\r\n\r\n[Main]\r\nGap=3\r\n", "Main",
                   "Gap", "4",
                   "; comment\r\n[Other]\r\nx = y \r\njunk line\r\n\r\n[Main]\r\nGap=4\r\n"},
        TWriteCase{"LfFileWrittenWithCrLf", "[Main]\nA=1\nB=2\n", "Main", "B", "5",
                   "[Main]\r\nA=1\r\nB=5\r\n"},
        TWriteCase{"LoneCrFileWrittenWithCrLf", "[Main]\rA=1\r\rB=2", "Main", "B", "5",
                   "[Main]\r\nA=1\r\n\r\nB=5\r\n"},
        TWriteCase{"EmptyValueWritten", "[Band_1]\r\nName=x\r\n", "Band_1", "Name", "",
                   "[Band_1]\r\nName=\r\n"},
        TWriteCase{"LineBreakInValueBecomesBlank", "", "Band_1", "Name", "a\r\n[Main]\nb",
                   "[Band_1]\r\nName=a  [Main] b\r\n"},
        TWriteCase{"ByteOrderMarkKept", "\xEF\xBB\xBF[Main]\r\nA=1\r\n", "Main", "A", "2",
                   "\xEF\xBB\xBF[Main]\r\nA=2\r\n"},
        TWriteCase{"FirstOfRepeatedKeysChanged", "[Main]\r\nA=1\r\nA=9\r\n", "Main", "a", "2",
                   "[Main]\r\nA=2\r\nA=9\r\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(IniFile, WrittenValuesReadBack) {
    TIniFile ini("memory.ini", "");
    // Blanks around a value are written as given, as the text compared at the end shows, and are
    // trimmed on reading.
    ini.WriteString("Main", "IF_Freq", " 8867 ");
    ini.WriteString("Band_1", "Name", "");
    // Finds the [Main] made above despite its case, so gap joins that section, ahead of [Band_1],
    // and no second [main] appears.
    ini.WriteString("main", "gap", "3");
    const TIniFile reread("memory.ini", ini.Text());
    EXPECT_EQ(reread.ReadString("Main", "IF_Freq", "x"), "8867");
    EXPECT_EQ(reread.ReadString("Main", "Gap", "x"), "3");
    EXPECT_EQ(reread.ReadString("Band_1", "Name", "x"), "");
    EXPECT_EQ(ini.Text(), "[Main]\r\nIF_Freq= 8867 \r\ngap=3\r\n\r\n[Band_1]\r\nName=\r\n");
}

TEST(IniFile, KeyExistsWhateverItsValue) {
    const TIniFile ini("memory.ini", "Gap=1\r\n[Main]\r\nName=\r\n[Band_1]\r\nFMin=2\r\n");
    // The name asked for is trimmed and matched without case, and a key with an empty value still
    // exists.
    EXPECT_TRUE(ini.KeyExists("MAIN", " name "));
    EXPECT_TRUE(ini.KeyExists("Band_1", "FMin"));
    EXPECT_FALSE(ini.KeyExists("Main", "FMin"));
    // Gap stands above the first section header, so it is not in [Main].
    EXPECT_FALSE(ini.KeyExists("Main", "Gap"));
    EXPECT_FALSE(ini.KeyExists("Band_2", "FMin"));
}

// A section written and erased again leaves the file byte for byte as it was, whether or not it
// ended in a blank line.
class IniWriteThenErase : public ::testing::TestWithParam<const char*> {};

TEST_P(IniWriteThenErase, GivesBackTheBytes) {
    TIniFile ini("memory.ini", GetParam());
    ini.WriteString("Targets", "Rejection", "75");
    // Makes sure that the write did something; otherwise erasing nothing would pass the comparison
    // below.
    ASSERT_NE(ini.Text(), GetParam());
    // Has to remove the section together with whatever blank line the write put before it, yet
    // keep a blank line that the text already ended in.
    ini.EraseSection("Targets");
    EXPECT_EQ(ini.Text(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Files, IniWriteThenErase,
                         ::testing::Values("[Main]\r\nA=1\r\n", "[Main]\r\nA=1\r\n\r\n",
                                           "; only a comment\r\n", "; only a comment\r\n\r\n", ""));

TEST(IniFile, MissingFileReadsAsEmpty) {
    const TTempFolder folder;
    const TIniFile ini(folder.Path("none.ifm"));
    EXPECT_EQ(ini.ReadString("Main", "IF_Freq", "8867"), "8867");
    EXPECT_EQ(ini.Text(), "");
}

// A missing folder on the way to the file counts as a missing file: the caller's default comes
// back and nothing is thrown.
TEST(IniFile, FileInMissingFolderReadsAsEmpty) {
    const TTempFolder folder;
    EXPECT_EQ(TIniFile(folder.Path("none/x.ifm")).ReadString("Main", "Gap", "3"), "3");
}

TEST(IniFile, FileThatCannotBeReadFails) {
    const TTempFolder folder;
    // The folder's own path exists but cannot be read as a file. Unlike a missing file this is an
    // error, and it carries the system's reason.
    const std::string path = folder.Folder().string();
    EXPECT_EQ(MessageOf([&] { TIniFile ini(path); }),
              "Cannot open file \"" + path + "\". Is a directory");
}

TEST(IniFile, ReadsFileFromDisk) {
    const TTempFolder folder;
    const std::string path = folder.Path("map.ifm");
    WriteBytes(path, "[Main]\nGap=2\n");
    EXPECT_EQ(TIniFile(path).ReadString("Main", "Gap", "3"), "2");
}

// Loading a path that does not exist gives an empty text, and UpdateFile then creates the file.
TEST(IniFile, UpdateFileCreatesTheFile) {
    const TTempFolder folder;
    const std::string path = folder.Path("new.ifm");
    TIniFile ini(path);
    ini.WriteString("Main", "Gap", "3");
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(path), "[Main]\r\nGap=3\r\n");
}

TEST(IniFile, UpdateFileReplacesAndKeepsPermissions) {
    const TTempFolder folder;
    const std::string path = folder.Path("map.ifm");
    WriteBytes(path, "[Main]\nGap=2\nCount=0\nExtra=a long line that is going away\n");
    // 0640 differs from the 0644 or 0600 that new files commonly get, so a replacement that did
    // not take over the old mode would be noticed.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    TIniFile ini(path);
    ini.WriteString("Main", "Gap", "3");
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(path), "[Main]\r\nGap=3\r\nCount=0\r\nExtra=a long line that is going "
                               "away\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // One entry in the folder means that saving left no temporary file beside the map.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Folder()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(IniFile, FailedSaveInMissingFolder) {
    const TTempFolder folder;
    const std::string path = folder.Path("none/map.ifm");
    TIniFile ini(path);
    ini.WriteString("Main", "Gap", "3");
    EXPECT_EQ(MessageOf([&] { ini.UpdateFile(); }), "Unable to write to " + path);
    // A failed save must not create the missing folder either.
    EXPECT_FALSE(std::filesystem::exists(folder.Path("none")));
}

TEST(IniFile, FailedSaveOverFolderLeavesItIntact) {
    const TTempFolder folder;
    const std::string path = folder.Path("map.ifm");
    std::filesystem::create_directory(path);
    // With a file inside, the folder cannot be replaced or removed as an empty one could, and its
    // contents can be checked after the failed save.
    WriteBytes(folder.Path("map.ifm/inside"), "kept");
    // The text is handed in because loading from this path would already fail, as it names a
    // folder.
    TIniFile ini(path, "");
    ini.WriteString("Main", "Gap", "3");
    EXPECT_EQ(MessageOf([&] { ini.UpdateFile(); }), "Unable to write to " + path);
    EXPECT_EQ(ReadBytes(folder.Path("map.ifm/inside")), "kept");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Folder()),
                            std::filesystem::directory_iterator()),
              1);
}

} // namespace
} // namespace tarnwick
