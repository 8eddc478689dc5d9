/*
 * Checks which default.ifm the program reads or writes at start: the one beside the program or the
 * one in the user's folder. The fixture lays out both paths in a temporary folder and hands
 * TDefaultMapPlace the installed flag and a ready answer to whether the program folder is
 * writable. The first cases ask for the path alone; the later tests build a TForm1 on such a place
 * and look at the files, the error boxes and the plan in use. The form reads or writes the map
 * while it is constructed, so files must be in place before that.
 */
#include "FakeDialogs.h"
#include "MainWindow.h"
#include "TDefaultMapPlace.h"
#include "TVirtualListView.h"
#include "storage/BandMapFile.h"
#include "storage/BuiltInPlan.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace tarnwick::testing {
namespace {

// A missing file and a folder both give an empty array, so an equal result before and after does
// not prove that something exists at the path.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The stored fields only: the window adds the guard ranges.
bool IsBuiltInPlan(const TBands& bands) {
    const TBands plan = BuiltInPlan();
    // With both ends given, plans of different length compare as unequal instead of being read
    // past the end.
    return std::equal(bands.begin(), bands.end(), plan.begin(), plan.end(),
                      [](const TBand& a, const TBand& b) {
                          return a.Name == b.Name && a.FMin == b.FMin && a.FMax == b.FMax &&
                                 a.Selected == b.Selected && a.Transform == b.Transform;
                      });
}

// The folders on the way are made first, since QFile creates the file but not its folder.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A program folder and a user folder side by side in a temporary folder; whether the program
// may write its folder is the test's to say, as root may write anywhere.
class DefaultMapPlaceTest : public ::testing::Test {
  protected:
    // This builds paths and creates no folder; a test that needs one makes it itself.
    TDefaultMapPlace Place(bool installed, bool programFolderWritable) const {
        return {Root.filePath("program"), Root.filePath("config/tarnwick"), installed,
                [programFolderWritable](const QString&) { return programFolderWritable; }};
    }
    QString Beside() const { return Root.filePath("program/default.ifm"); }
    QString User() const { return Root.filePath("config/tarnwick/default.ifm"); }

    // Each test has its own fixture object and so its own folder, which is removed with it.
    QTemporaryDir Root;
};

// The state on disk and of the program before the path is asked for. With expectBeside false the
// user's file is expected.
struct TPlaceCase {
    const char* name;
    bool besideExists;
    bool userExists;
    bool installed;
    bool writable;
    bool expectBeside;
};

class DefaultMapFilePath : public DefaultMapPlaceTest,
                           public ::testing::WithParamInterface<TPlaceCase> {};

// An existing map beside the program wins, even in a folder that cannot be written. Next comes an
// existing user map, even where the program folder is writable. With neither, a new map goes
// beside the program if that is writable and the program is not installed, otherwise to the user.
TEST_P(DefaultMapFilePath, FollowsTheReadAndWriteOrder) {
    const TPlaceCase& c = GetParam();
    if (c.besideExists)
        WriteBytes(Beside(), "[Main]\r\n");
    if (c.userExists)
        WriteBytes(User(), "[Main]\r\n");
    EXPECT_EQ(Place(c.installed, c.writable).FilePath(), c.expectBeside ? Beside() : User());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultMapFilePath,
    ::testing::Values(
        TPlaceCase{"PortableMapIsReadFirst", true, true, false, true, true},
        TPlaceCase{"PortableMapIsReadInAnUnwritableFolder", true, false, false, false, true},
        TPlaceCase{"UserMapIsReadWhenNoneIsBeside", false, true, false, true, false},
        TPlaceCase{"WritableProgramFolderGetsTheNewMap", false, false, false, true, true},
        TPlaceCase{"UnwritableProgramFolderSendsItToTheUser", false, false, false, false, false},
        TPlaceCase{"InstalledProgramNeverWritesBesideItself", false, false, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DefaultMapPlaceTest, InstalledProgramIsKnownByTheMetadataBesideItsBinFolder) {
    const QString bin = Root.filePath("usr/bin");
    QDir().mkpath(bin);
    // The bin folder alone is not enough; the same call turns true once the metadata file exists
    // in the share folder next to it.
    EXPECT_FALSE(IsInstalledProgram(bin));
    WriteBytes(Root.filePath("usr/share/metainfo/io.github.tarnwick.Tarnwick.metainfo.xml"), "");
    EXPECT_TRUE(IsInstalledProgram(bin));
    EXPECT_FALSE(IsInstalledProgram(QCoreApplication::applicationDirPath()));
}

TEST_F(DefaultMapPlaceTest, UnwritableProgramFolderWritesTheUsersMapWithoutABox) {
    TFakeDialogs dialogs;
    TDocument document;
    TForm1 form(dialogs, document, Place(false, false));
    EXPECT_TRUE(dialogs.Errors.isEmpty());
    EXPECT_FALSE(QFile::exists(Beside()));
    // The file was written during construction and holds default settings with the built-in plan.
    EXPECT_EQ(ReadBandsMap(User().toStdString()), (TBandMap{TMapSettings{}, BuiltInPlan()}));

    // "Load Default" reads the same file.
    TBandMap changed{TMapSettings{}, {}};
    // A plan of one band cannot be mistaken for the built-in one, so the row count and the name
    // below show that the file was read again.
    AddBand(changed.Bands, "6", true, 50000, 52000, trRFminusLO);
    WriteBandsMap(User().toStdString(), changed);
    form.LoadDefault1->trigger();
    ASSERT_EQ(form.WorkingSet().Bands().size(), 1u);
    EXPECT_EQ(form.WorkingSet().Bands()[0].Name, "6");
}

TEST_F(DefaultMapPlaceTest, InstalledProgramWritesTheUsersMapEvenWhereItMayWrite) {
    TFakeDialogs dialogs;
    // The program folder exists and counts as writable, so the installed flag alone keeps the map
    // out of it.
    QDir().mkpath(Root.filePath("program"));
    TDocument document;
    TForm1 form(dialogs, document, Place(true, true));
    EXPECT_TRUE(dialogs.Errors.isEmpty());
    EXPECT_FALSE(QFile::exists(Beside()));
    EXPECT_TRUE(QFile::exists(User()));
}

TEST_F(DefaultMapPlaceTest, UnwritableUserFolderIsReportedOnceAndTheBuiltInPlanUsed) {
    // A file where the settings folder should be: the folder cannot be made.
    WriteBytes(Root.filePath("config"), "not a folder");
    TFakeDialogs dialogs;
    TDocument document;
    TForm1 form(dialogs, document, Place(true, false));
    // Comparing the whole list also checks that there is one message and not a second.
    EXPECT_EQ(dialogs.Errors, QStringList{"Unable to write to " + User()});
    EXPECT_TRUE(IsBuiltInPlan(form.WorkingSet().Bands()));
    EXPECT_EQ(form.ListView1->rowCount(), 10);
}

// A default map that cannot be read, and a part of the message it must lead to.
struct TBadMapCase {
    const char* name;
    const char* text; // nullptr: a folder of that name
    const char* error;
};

class StartupOverBadDefaultMap : public DefaultMapPlaceTest,
                                 public ::testing::WithParamInterface<TBadMapCase> {};

TEST_P(StartupOverBadDefaultMap, ReportsOnceKeepsTheFileAndStartsWithTheBuiltInPlan) {
    const TBadMapCase& c = GetParam();
    if (c.text)
        WriteBytes(Beside(), c.text);
    else
        QDir().mkpath(Beside());
    const QByteArray before = Bytes(Beside());

    TFakeDialogs dialogs;
    TDocument document;
    // The program folder counts as writable, so the bad file could be overwritten; the comparison
    // with the earlier bytes shows that it is left alone.
    TForm1 form(dialogs, document, Place(false, true));
    ASSERT_EQ(dialogs.Errors.size(), 1);
    EXPECT_TRUE(dialogs.Errors[0].contains(QString::fromLatin1(c.error)))
        << dialogs.Errors[0].toStdString();
    EXPECT_EQ(Bytes(Beside()), before);
    // For the folder case both byte arrays are empty, so this line is what shows that the folder
    // is still there.
    EXPECT_EQ(QFileInfo(Beside()).isDir(), c.text == nullptr);
    EXPECT_TRUE(IsBuiltInPlan(form.WorkingSet().Bands()));
    EXPECT_EQ(form.ListView1->rowCount(), 10);
    EXPECT_EQ(form.Edit1->text(), "8867");
    EXPECT_EQ(form.ComboBox1->currentText(), "%");
    EXPECT_FALSE(QFile::exists(User()));

    // "Load Default" keeps its behaviour: the error again, the plan in use kept.
    form.LoadDefault1->trigger();
    EXPECT_EQ(dialogs.Errors.size(), 2);
    EXPECT_TRUE(IsBuiltInPlan(form.WorkingSet().Bands()));
    EXPECT_EQ(Bytes(Beside()), before);
}

// The first two texts have a [Main] section and fail on a value; the last two are refused as no
// band map at all. For the folder the message must just name the file.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupOverBadDefaultMap,
    ::testing::Values(TBadMapCase{"NoIntegerCount", "[Main]\r\nCount=many\r\n",
                                  "'many' is not a valid integer"},
                      TBadMapCase{"BadTick", "[Main]\r\nCount=1\r\n[Band_1]\r\nSelected=yes\r\n",
                                  "'yes' is not a valid boolean"},
                      TBadMapCase{"FolderOfThatName", nullptr, "default.ifm"},
                      TBadMapCase{"RandomBytes", "\x9c\xf1\x03#\x7f\xe2\r\x01z\x88=\xb4",
                                  "default.ifm is not a band map"},
                      TBadMapCase{"ReadMe", "# Tarnwick\n\nChoose the IF of a receiver.\n",
                                  "default.ifm is not a band map"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tarnwick::testing
