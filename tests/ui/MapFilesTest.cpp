/*
 * Drives loading and saving of band maps through the main window's menu actions, with real files
 * in the fixture's temporary folder and file dialogs answered by a fake. A test queues a path,
 * triggers the action, then looks at the controls, the plan, the report and the recorded errors.
 * The central rule is that a map that can't be read changes nothing, which the tests check by
 * comparing a snapshot taken before the load with one taken after it. A map that reads well but
 * can't be calculated is a different case: its plan and settings do replace the old ones.
 */
#include "MainWindowFixture.h"
#include "TUpDown.h"
#include "storage/BandMapFile.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QRadioButton>

namespace tarnwick::testing {
namespace {

class MapFilesTest : public MainWindowTest {
  protected:
    // Returns the full path for use with Load. The file is closed when the QFile goes out of scope
    // on return, so the text is on disk before anything reads it. The check is an EXPECT because
    // an ASSERT can't be used in a function that returns a value.
    QString WriteText(const QString& name, const QByteArray& text) {
        const QString path = PathOf(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return path;
    }

    // The path must be queued before the trigger, since the action asks for it while it runs. With
    // nothing queued the dialog counts as cancelled.
    void Load(const QString& path) {
        Dialogs.FileNames.push_back(path);
        Form->Load1->trigger();
    }

    void Save(const QString& path) {
        Dialogs.FileNames.push_back(path);
        Form->Save1->trigger();
    }

    // What the user can see of a plan, as one comparable value. The defaulted comparison goes
    // through all the members, so a field added here is compared without further code, but Shown()
    // must fill it.
    struct TShown {
        QString IFText, RX, TX, Gap;
        int GapMode;
        TBands Bands;
        std::vector<QStringList> Rows;
        std::vector<TSpurListRow> Report;
        bool operator==(const TShown&) const = default;
    };

    TShown Shown() const {
        // The values are given in the order of TShown's members. Edit4 (TX) comes before Edit3
        // (gap) for that reason, and the empty braces stand for Rows, which the loop fills.
        TShown shown{Form->Edit1->text(),
                     Form->Edit2->text(),
                     Form->Edit4->text(),
                     Form->Edit3->text(),
                     Form->ComboBox1->currentIndex(),
                     Plan(),
                     {},
                     ReportRows()};
        for (int row = 0; row < Form->ListView1->rowCount(); ++row)
            shown.Rows.push_back(BandRow(row));
        return shown;
    }
};

// No names are queued, so the three dialogs are cancelled, but the fake still records how each was
// set up.
TEST_F(MapFilesTest, DialogsAsDesigned) {
    Form->Load1->trigger();
    Form->Save1->trigger();
    Form->Savespurs1->trigger();
    ASSERT_EQ(Dialogs.FileDialogs.size(), 3u);
    const TFileDialog& open = Dialogs.FileDialogs[0];
    EXPECT_EQ(open.Kind, TFileDialog::TKind::Open);
    EXPECT_EQ(open.Title, "Open bands map");
    EXPECT_EQ(open.Filter, "Bands map (*.ifm)");
    EXPECT_EQ(open.DefaultSuffix, "ifm");
    EXPECT_EQ(open.FileName, "");
    const TFileDialog& save = Dialogs.FileDialogs[1];
    EXPECT_EQ(save.Kind, TFileDialog::TKind::Save);
    EXPECT_EQ(save.Title, "Save bands map");
    EXPECT_EQ(save.Filter, "Bands map (*.ifm)");
    EXPECT_EQ(save.DefaultSuffix, "ifm");
    const TFileDialog& spurs = Dialogs.FileDialogs[2];
    EXPECT_EQ(spurs.Kind, TFileDialog::TKind::Save);
    EXPECT_EQ(spurs.Title, "");
    EXPECT_EQ(spurs.Filter, "Text files (*.txt);;All files (*)");
    EXPECT_EQ(spurs.DefaultSuffix, "txt");
}

TEST_F(MapFilesTest, SaveThenLoadGivesTheSameSettingsAndBands) {
    TypeInto(Form->Edit1, "9100");
    TypeInto(Form->Edit2, "20");
    TypeInto(Form->Edit4, "9");
    TypeInto(Form->Edit3, "2");
    // Selects the tenth band, so the saved map differs from the default plan in its bands as well
    // as in its settings.
    EditPlan([](TBands& bands) { bands[9].Selected = true; });
    const TShown saved = Shown();
    const QString path = PathOf("plan.ifm");
    Save(path);
    // A saved map becomes the name the open dialog offers next. Further down, the load does the
    // same for the save dialog.
    EXPECT_EQ(Form->OpenDialog1.FileName, path);
    // Reads the file without the window, so a mistake that saving and loading share can't cancel
    // itself out.
    const TBandMap map = ReadBandsMap(path.toStdString());
    EXPECT_EQ(map.Settings, (TMapSettings{"9100", 20, 9, gmPercent, "2"}));

    Form->LoadDefault1->trigger(); // default.ifm exists: the first start's plan and settings
    EXPECT_EQ(Form->Edit1->text(), "8867");
    Load(path);
    // The defaults were put back in between, so equality here can only come from the file.
    EXPECT_EQ(Shown(), saved);
    EXPECT_EQ(Form->SaveDialog1.FileName, path);
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

TEST_F(MapFilesTest, CancelledDialogsChangeNothing) {
    const TShown before = Shown();
    Form->Load1->trigger();
    Form->Save1->trigger();
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(Form->OpenDialog1.FileName, "");
    EXPECT_EQ(Form->SaveDialog1.FileName, "");
}

TEST_F(MapFilesTest, MapFailingHalfWayLeavesPlanAndSettingsAsBefore) {
    // The settings and the first band are readable, and the reading fails at Selected=yes in the
    // second band. Anything applied along the way would show, for example 9000 in the IF box.
    const QString path = WriteText("bad.ifm", "[Main]\r\nIF_Freq=9000\r\nMaxOrderRX=20\r\n"
                                              "MaxOrderTX=5\r\nGapMode=1\r\nGap=10\r\n"
                                              "Count=2\r\n[Band_1]\r\nName=A\r\nFMin=100\r\n"
                                              "[Band_2]\r\nName=B\r\nSelected=yes\r\n");
    const TShown before = Shown();
    Load(path);
    EXPECT_EQ(Dialogs.Errors, QStringList{"'yes' is not a valid boolean value"});
    EXPECT_EQ(Shown(), before);
    // The failed file must not become the name offered for saving.
    EXPECT_EQ(Form->SaveDialog1.FileName, "");
    EXPECT_FALSE(Form->Updating);

    // The window goes on working with the plan it had.
    TypeInto(Form->Edit1, "8868");
    // Index 0 is the caption, so 4 is the "LO Min" column: IF 8868 + RF 1800 = 10668. The new IF
    // has gone through the calculation, so the window still reacts after the failure.
    EXPECT_EQ(BandRow(0)[4], "10668");
    EXPECT_EQ(Dialogs.Errors.size(), 1);
}

// One unreadable map and the exact message it must give. The name also becomes part of the test's
// name.
struct BadMapCase {
    const char* name;
    const char* text;
    const char* error;
};

// Found by GoogleTest through the argument's type. Without it a failure would print the struct as
// raw bytes.
void PrintTo(const BadMapCase& c, std::ostream* os) {
    *os << c.name;
}

class BadMap : public MapFilesTest, public ::testing::WithParamInterface<BadMapCase> {};

TEST_P(BadMap, FailsWithItsMessageAndChangesNothing) {
    const QString path = WriteText("bad.ifm", GetParam().text);
    const TShown before = Shown();
    Load(path);
    EXPECT_EQ(Dialogs.Errors, QStringList{GetParam().error});
    EXPECT_EQ(Shown(), before);
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadMap,
    ::testing::Values(BadMapCase{"OrderNotAnInteger", "[Main]\nMaxOrderRX=ten\n",
                                 "'ten' is not a valid integer value"},
                      BadMapCase{"NegativeCount", "[Main]\nCount=-1\n", "Range check error"},
                      BadMapCase{"EdgeNotAnInteger", "[Main]\nCount=1\n[Band_1]\nFMin=1.8\n",
                                 "'1.8' is not a valid integer value"}),
    [](const ::testing::TestParamInfo<BadMapCase>& info) { return std::string(info.param.name); });

// The name under test goes into the second band, so a good band has already been read when it is
// refused.
QByteArray MapWithSecondBandNamed(const QByteArray& name) {
    return "[Main]\r\nIF_Freq=9000\r\nCount=2\r\n[Band_1]\r\nName=A\r\nFMin=1800\r\n"
           "FMax=2000\r\nSelected=-1\r\nTransform=1\r\n[Band_2]\r\nName=" +
           name + "\r\nFMin=3500\r\nFMax=3800\r\nSelected=-1\r\nTransform=1\r\n";
}

// 256 is the first length over the limit, and the next test takes 255, the last one allowed.
// Together they pin the boundary.
TEST_F(MapFilesTest, NameOf256CharactersFailsTheLoadAndKeepsThePlan) {
    const QString path = WriteText("long.ifm", MapWithSecondBandNamed(QByteArray(256, 'x')));
    const TShown before = Shown();
    Load(path);
    EXPECT_EQ(Dialogs.Errors,
              QStringList{"Band name in section Band_2 is longer than 255 characters"});
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(Form->SaveDialog1.FileName, "");
}

TEST_F(MapFilesTest, NameOf255CharactersLoadsAndShowsWhole) {
    Load(WriteText("longest.ifm", MapWithSecondBandNamed(QByteArray(255, 'x'))));
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
    ASSERT_EQ(Form->ListView1->rowCount(), 2);
    EXPECT_EQ(BandRow(1)[0], QString(255, 'x'));
}

// The IF is kept as text, so the file itself reads without error and the failure comes from the
// calculation. The band's edges are shown, the calculated columns stay empty, and the save dialog
// doesn't take over the name.
TEST_F(MapFilesTest, IFThatIsNoIntegerLoadsButDoesNotCalculate) {
    const QString path = WriteText("if.ifm", "[Main]\nIF_Freq=abc\nCount=1\n"
                                             "[Band_1]\nName=A\nFMin=1800\nFMax=2000\n"
                                             "Selected=1\nTransform=1\n");
    Load(path);
    EXPECT_EQ(Dialogs.Errors, QStringList{"'abc' is not a valid integer value"});
    EXPECT_EQ(Form->Edit1->text(), "abc");
    ASSERT_EQ(Form->ListView1->rowCount(), 1);
    EXPECT_EQ(BandRow(0), (QStringList{"A", "1800", "2000", "", "", "", "", "", ""}));
    EXPECT_EQ(Form->SaveDialog1.FileName, "");
}

TEST_F(MapFilesTest, MissingFileGivesTheDefaultsAndAnEmptyPlan) {
    // Moves the TX order away from 7 first, so the check below proves that the load sets it back.
    TypeInto(Form->Edit4, "9");
    Load(PathOf("missing.ifm"));
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
    EXPECT_EQ(Form->Edit1->text(), "8867");
    EXPECT_EQ(Form->UpDown1->Position(), 15);
    EXPECT_EQ(Form->UpDown2->Position(), 7);
    EXPECT_EQ(Form->ComboBox1->currentIndex(), gmPercent);
    EXPECT_EQ(Form->Edit3->text(), "3");
    EXPECT_TRUE(Plan().empty());
    EXPECT_EQ(Form->ListView1->rowCount(), 0);
    EXPECT_TRUE(ReportRows().empty());
}

// Values beyond a control's range end at its nearest limit: RX order 60 shows as 50 and TX order 1
// as 2. Gap mode 5 matches no entry of the combo box, which leaves it without a selection (-1).
TEST_F(MapFilesTest, OutOfRangeSettingsAreShownAsTheControlsCan) {
    const QString path = WriteText("odd.ifm", "[Main]\nMaxOrderRX=60\nMaxOrderTX=1\n"
                                              "GapMode=5\nCount=1\n[Band_1]\nFMin=1800\n"
                                              "FMax=2000\nSelected=True\nTransform=0\n");
    Load(path);
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
    EXPECT_EQ(Form->Edit2->text(), "50");
    EXPECT_EQ(Form->Edit4->text(), "2");
    EXPECT_EQ(Form->ComboBox1->currentIndex(), -1);
    // The map gives the band no Name, so it is shown under its section's name, Band_1.
    EXPECT_EQ(BandRow(0), (QStringList{"Band_1", "1800", "2000", "", "", "", "", "", "0 ... 0"}));
}

TEST_F(MapFilesTest, LoadDefaultKeepsTXOrderViewAndSwitches) {
    // The file has been there since the first start. Removing it makes the action fall back on the
    // built-in plan and write the file anew.
    QFile::remove(PathOf("default.ifm"));
    TypeInto(Form->Edit4, "9");
    TypeInto(Form->Edit1, "9000");
    TypeInto(Form->Edit2, "30");
    QTest::mouseClick(Form->RadioButton2, Qt::LeftButton);
    QTest::mouseClick(Form->AllSpurCheckBox, Qt::LeftButton);
    EditPlan([](TBands& bands) { bands.clear(); });

    Form->LoadDefault1->trigger();
    EXPECT_EQ(Plan(), WorkedExamplePlan());
    EXPECT_EQ(Form->Edit1->text(), "8867");
    EXPECT_EQ(Form->UpDown1->Position(), 15);
    // The TX order stays at the 9 typed above, while the RX order goes from 30 back to 15. A
    // normal load resets both.
    EXPECT_EQ(Form->UpDown2->Position(), 9);
    EXPECT_TRUE(Form->RadioButton2->isChecked());
    EXPECT_TRUE(Form->AllSpurCheckBox->isChecked());
    const TBandMap written = ReadBandsMap(PathOf("default.ifm").toStdString());
    // The new default file takes the kept TX order 9 along with the default settings.
    EXPECT_EQ(written.Settings, (TMapSettings{"8867", 15, 9, gmPercent, "3"}));
    EXPECT_EQ(written.Bands, BuiltInPlan());
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

TEST_F(MapFilesTest, FailedSaveReportsAndKeepsTheOpenDialogsName) {
    // The folder doesn't exist, so the file can't be created. After a successful save OpenDialog1
    // would hold this path.
    const QString path = PathOf("no-such-folder/plan.ifm");
    Save(path);
    EXPECT_EQ(Dialogs.Errors, QStringList{"Unable to write to " + path});
    EXPECT_EQ(Form->OpenDialog1.FileName, "");
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
} // namespace tarnwick::testing
