/*
 * Starts the main window in a fresh folder, over an existing map and in a folder that cannot be
 * written, and checks the files, lists, colours and control states that result. Expected values
 * are text lines built from the built-in plan, fixed rows of a worked example, and numbers that
 * follow from IF and gap. The fixture has already started one window when a test body runs, so
 * default.ifm is there from the beginning. The last two tests do without the fixture.
 */
#include "DesktopIdentity.h"
#include "MainWindowFixture.h"
#include "TUpDown.h"
#include "storage/BandMapFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QIcon>
#include <QPushButton>
#include <QTableView>

namespace tarnwick::testing {
namespace {

using StartupTest = MainWindowTest;

// Drops blank lines and accepts both CRLF and LF endings, so a comparison depends on the other
// lines and their order alone. EXPECT is used because an ASSERT would need a function returning
// void.
QStringList NonEmptyLines(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList lines;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QByteArray text = line.endsWith('\r') ? line.chopped(1) : line;
        if (!text.isEmpty())
            lines << QString::fromUtf8(text);
    }
    return lines;
}

QStringList BuiltInMapLines() {
    QStringList lines{"[Main]",    "IF_Freq=8867", "MaxOrderRX=15", "MaxOrderTX=7",
                      "GapMode=0", "Gap=3",        "Count=10"};
    const TBands plan = BuiltInPlan();
    for (std::size_t n = 1; n <= plan.size(); ++n) {
        const TBand& band = plan[n - 1];
        // Sections count from 1 while the plan counts from 0. A ticked band is written as -1, not
        // 1.
        lines << QStringLiteral("[Band_%1]").arg(n) << "Name=" + QString::fromStdString(band.Name)
              << QStringLiteral("FMin=%1").arg(band.FMin)
              << QStringLiteral("FMax=%1").arg(band.FMax)
              << (band.Selected ? "Selected=-1" : "Selected=0")
              << QStringLiteral("Transform=%1").arg(band.Transform);
    }
    return lines;
}

TEST_F(StartupTest, EmptyFolderGetsDefaultMapWithTheBuiltInPlan) {
    const QString path = PathOf("default.ifm");
    ASSERT_TRUE(QFile::exists(path));
    // Read back, the map has to equal default settings plus the plan. The next check compares the
    // text itself, which a reader and writer sharing one mistake could not pass.
    EXPECT_EQ(ReadBandsMap(path.toStdString()), (TBandMap{TMapSettings{}, BuiltInPlan()}));
    EXPECT_EQ(NonEmptyLines(path), BuiltInMapLines());
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

TEST_F(StartupTest, BandListShowsSchemesLORangesAndGuardRanges) {
    ASSERT_EQ(Form->ListView1->rowCount(), 10);
    // IF 8867, gap 3 %. For LO - RF the IF is added, 1800 + 8867 = 10667; for RF - LO it is taken
    // off, 14000 - 8867 = 5133. The guard range of the 20 band ends at 14350 * 1.03 = 14780.5,
    // shown as 14780.
    EXPECT_EQ(BandRow(0), (QStringList{"160", "1800", "2000", "LO - RF", "10667", "10867", "+", "",
                                       "1746 ... 2060"}));
    EXPECT_EQ(BandRow(4), (QStringList{"20", "14000", "14350", "RF - LO", "5133", "5483", "", "",
                                       "13580 ... 14780"}));
    EXPECT_TRUE(Form->ListView1->Checked(0));
    EXPECT_FALSE(Form->ListView1->Checked(9));
}

struct ReportRow {
    TSpurListRow cells;
    // Red is the lowest byte: 14140225 is 65 + 256 * 195 + 65536 * 215.
    std::int32_t color; // background colour word
};

// The worked example: built-in plan, IF 8867 kHz, gap 3 %, orders 15 and 7, RX+TX.
const ReportRow WorkedExample[] = {
    {{"160", "RX", "1.970", "10.837", "11+", "10*RF-LO", "10*1.970-10.837"}, 14140225},
    {{"80", "RX", "3.547", "12.414", "7+", "6*RF-LO", "6*3.547-12.414"}, 8576180},
    {{"40", "RX", "7.094", "15.961", "11+", "8*RF-3*LO", "8*7.094-3*15.961"}, 14140225},
    {{"20", "RX", "14.187", "5.320", "9+", "7*LO-2*RF", "7*5.320-2*14.187"}, 8576180},
    {{"17", "TX", "17.734", "any", "2", "2*IF", "2*8.867"}, 15456085},
    {{"17", "TX", "18.402...18.602", "9.201...9.301", "2", "2*LO", "2*LO"}, 15456085},
    {{"15", "TX", "21.931...22.093", "12.133...12.174", "7", "4*LO-3*IF", "4*LO-3*8.867"}, 9892040},
    {{"10", "RX/TX", "29.399...30.591", "19.133...19.729", "3", "2*LO-RF", "2*19.133-29.399"},
     15456085},
    {{"10", "RX", "29.557", "20.690", "15", "9*LO-6*RF", "9*20.690-6*29.557"}, 14140225},
};

// The order in the fifth column is the sum of the multipliers in the sixth: 8*RF-3*LO gives 11.
TEST_F(StartupTest, ReportShowsTheWorkedExampleInItsColours) {
    const QAbstractItemModel* model = Form->ListView2->model();
    ASSERT_EQ(model->rowCount(), 9);
    for (int row = 0; row < 9; ++row) {
        SCOPED_TRACE("row " + std::to_string(row + 1));
        const ReportRow& expected = WorkedExample[row];
        for (int column = 0; column < 7; ++column) {
            EXPECT_EQ(model->index(row, column).data().toString().toStdString(),
                      expected.cells[static_cast<std::size_t>(column)]);
        }
        const QColor color = model->index(row, 3).data(Qt::BackgroundRole).value<QColor>();
        EXPECT_EQ(color.red() + 256 * color.green() + 65536 * color.blue(), expected.color);
    }
}

TEST_F(StartupTest, ControlsStartWithTheirSettings) {
    EXPECT_EQ(Form->windowTitle(), "Tarnwick ver 0.6");
    EXPECT_EQ(Form->size(), QSize(722, 666));
    EXPECT_EQ(Form->SortComboBox->currentText(), "Spur Frequency");
    EXPECT_EQ(Form->ComboBox1->currentText(), "%");
    EXPECT_EQ(Form->UpDown1->Position(), 15);
    EXPECT_EQ(Form->UpDown2->Position(), 7);
    EXPECT_TRUE(Form->RecalcCheckBox->isChecked());
    EXPECT_FALSE(Form->Button1->isVisible());
    EXPECT_EQ(Form->font().pixelSize(), 11);
    EXPECT_EQ(Form->ListView3->font().pixelSize(), 19);
    EXPECT_FALSE(Form->Updating);
}

TEST_F(StartupTest, ExistingDefaultMapIsLoadedAndLeftAsItIs) {
    TBandMap map;
    map.Settings.IFFreq = "9000";
    map.Settings.MaxOrderTX = 9;
    AddBand(map.Bands, "6", true, 50000, 52000, trRFminusLO);
    const QString path = PathOf("default.ifm");
    // The fixture's first start has left a default map here, which has to make way for this one.
    QFile::remove(path);
    WriteBandsMap(path.toStdString(), map);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    Start();
    EXPECT_EQ(Form->Edit1->text(), "9000");
    EXPECT_EQ(Form->UpDown2->Position(), 9);
    // IF is 9000 now: 50000 - 9000 = 41000, and the guard range is 50000 * 0.97 = 48500 to 52000 *
    // 1.03 = 53560.
    EXPECT_EQ(BandRow(0), (QStringList{"6", "50000", "52000", "RF - LO", "41000", "43000", "", "",
                                       "48500 ... 53560"}));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST(StartupInUnwritableFolder, ShowsTheWriteErrorAndStartsWithTheBuiltInPlan) {
    TFakeDialogs dialogs;
    const QString folder = QStringLiteral("/nonexistent-tarnwick-folder");
    TDocument document;
    // Declared after the dialogs and the document it is given, so it is destroyed before them.
    TForm1 form(dialogs, document, folder);
    EXPECT_EQ(dialogs.Errors, QStringList{"Unable to write to " + folder + "/default.ifm"});
    EXPECT_EQ(form.WorkingSet().Bands().size(), 10u);
    EXPECT_EQ(form.ListView1->rowCount(), 10);
    // Nine rows, as in the worked example: the failed write did not stop the calculation.
    EXPECT_EQ(form.ReportModel->rowCount(), 9);
}

// A desktop shell groups the window under its menu entry by these, and shows its icon.
TEST(DesktopIdentity, NamesTheDesktopEntryAndGivesTheWindowsTheInstalledIcon) {
    // Name, desktop file name and icon belong to the whole process, so they are reset at the end
    // for the tests that follow.
    const QString name = QCoreApplication::applicationName();
    SetDesktopIdentity();
    EXPECT_EQ(QCoreApplication::applicationName(), "Tarnwick");
    EXPECT_EQ(QGuiApplication::desktopFileName(), "io.github.tarnwick.Tarnwick");
    // An icon may hand out a smaller picture than asked for, so the size is checked as well.
    const QPixmap icon = QApplication::windowIcon().pixmap(64);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(64, 64));
    QCoreApplication::setApplicationName(name);
    QGuiApplication::setDesktopFileName({});
    QApplication::setWindowIcon({});
}

} // namespace
} // namespace tarnwick::testing
