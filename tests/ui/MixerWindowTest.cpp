/*
 * Covers the mixer table from its dialog to the places that use it: the report's Level column, the
 * export, the chart's colours and tips, the Scan IF weightings and the map file. Dialog tests
 * store a function in Dialogs.DriveMixerDialog and trigger MixerTable1, and that function acts as
 * the user while the dialog is open. Other tests skip the dialog and set the table with SetTable.
 * Many of them end by taking the table away again, because what depends on it must then return to
 * its earlier state.
 */
#include "ScanWindowFixture.h"
#include "engine/BandChart.h"
#include "engine/SpurLevel.h"
#include "render/ChartStyle.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>

#include <utility>

namespace tarnwick::testing {
namespace {

// A small table in the published layout: R(m, n) in dB for m, n = 0..3, R(0, 0) not given.
TMixer SmallMixer() {
    // Rows are the signal harmonic m, columns the LO harmonic n, so 2*LO-RF is row 1, column 2: 35
    // dB. The -1 marks a cell without a value. It is skipped below, since 0 is a real rejection,
    // as at R(1, 1).
    const double cells[4][4] = {
        {-1, 20, 30, 40}, {25, 0, 35, 40}, {60, 55, 65, 70}, {70, 65, 75, 80}};
    TMixer mixer;
    mixer.Table = TMixerTable(4, 4);
    for (int m = 0; m < 4; ++m)
        for (int n = 0; n < 4; ++n)
            if (cells[m][n] >= 0)
                mixer.Table.SetRejection(m, n, cells[m][n]);
    return mixer;
}

// Builds on the scan window's fixture so that the same helpers serve the tests that open the Scan
// IF window.
class MixerWindowTest : public ScanWindowTest {
  protected:
    // Puts a table in, or takes it out with nullopt, without the dialog. Edit1Change then runs the
    // form's reaction to an edit, so callers can look at the report straight after.
    void SetTable(std::optional<TMixer> mixer) {
        Form->SetMixer(std::move(mixer));
        Form->Edit1Change();
    }

    // Seven captions without a table, eight with one.
    QStringList ReportCaptions() const {
        QStringList captions;
        for (int i = 0; i < Form->ReportModel->columnCount(); ++i)
            captions
                << Form->ReportModel->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        return captions;
    }

    // The column number depends on the table: 5 is Level with one and Product without.
    QStringList ReportColumn(int column) const {
        QStringList texts;
        for (int row = 0; row < Form->ReportModel->rowCount(); ++row)
            texts << Form->ReportModel->index(row, column).data().toString();
        return texts;
    }

    QStringList SortChoices() const {
        QStringList items;
        for (int i = 0; i < Form->SortComboBox->count(); ++i)
            items << Form->SortComboBox->itemText(i);
        return items;
    }

    // Types into a grid cell as a user does: F2 opens its editor, type, Enter.
    static void TypeCell(TMixerDialog& dialog, int m, int n, const QString& text) {
        // F2 opens the editor of the current cell, so the cell has to be made current first.
        dialog.Grid->setCurrentCell(m, n);
        QTest::keyClick(dialog.Grid, Qt::Key_F2);
        auto* editor =
            qobject_cast<QLineEdit*>(dialog.Grid->indexWidget(dialog.Grid->currentIndex()));
        // A failure here leaves TypeCell but not its caller, which goes on with the cell
        // unchanged.
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the list commits the typed text queued
    }

    // TypeInto takes a TEdit, while the dialog's boxes are plain QLineEdit pointers.
    static void TypeBox(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
};

TEST_F(MixerWindowTest, DialogEditsTheTableAndOKAppliesAndRecalculates) {
    ASSERT_FALSE(Form->WorkingSet().Mixer());
    // Must be set before the trigger, because it runs inside it. The function has to close the
    // dialog itself, here with OK.
    Dialogs.DriveMixerDialog = [](TMixerDialog& dialog) {
        EXPECT_EQ(dialog.Grid->rowCount(), 0);
        QTest::mouseClick(dialog.AddRowButton, Qt::LeftButton); // the first cell, m = n = 0
        QTest::mouseClick(dialog.AddRowButton, Qt::LeftButton);
        QTest::mouseClick(dialog.AddColumnButton, Qt::LeftButton);
        QTest::mouseClick(dialog.AddColumnButton, Qt::LeftButton);
        // The first click on the empty grid makes a row and a column at once. Two row clicks
        // therefore give 2 rows, and two column clicks give 1 + 2 = 3 columns.
        EXPECT_EQ(dialog.Grid->rowCount(), 2);
        EXPECT_EQ(dialog.Grid->columnCount(), 3);
        TypeCell(dialog, 1, 2, "35");
        TypeCell(dialog, 0, 1, "20.5");
        TypeCell(dialog, 1, 0, ">90"); // a bound, read as the importer reads it
        // A cell that can't be read is marked with a tool tip, so an empty one means ">90" was
        // accepted.
        EXPECT_TRUE(dialog.Grid->item(1, 0)->toolTip().isEmpty());
        TypeBox(dialog.RefLevelEdit, "-10");
        TypeBox(dialog.RxLevelEdit, "0");
        // Ticked before the limit is typed, as the limit is optional.
        QTest::mouseClick(dialog.LimitCheckBox, Qt::LeftButton);
        TypeBox(dialog.LimitEdit, "-90");
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    };
    Form->MixerTable1->trigger();

    EXPECT_TRUE(Dialogs.Errors.isEmpty()) << Dialogs.Errors.join('\n').toStdString();
    ASSERT_TRUE(Form->WorkingSet().Mixer());
    const TMixer& mixer = *Form->WorkingSet().Mixer();
    EXPECT_EQ(mixer.Table.Rows(), 2);
    EXPECT_EQ(mixer.Table.Cols(), 3);
    EXPECT_EQ(mixer.Table.Rejection(1, 2), 35.0);
    EXPECT_EQ(mixer.Table.Rejection(0, 1), 20.5);
    EXPECT_EQ(mixer.Table.Rejection(1, 0), 90.0);
    // A cell left empty stays without a value and doesn't become 0 dB, which would be the
    // strongest possible product.
    EXPECT_FALSE(mixer.Table.Rejection(1, 1));
    EXPECT_EQ(mixer.RefLevel, -10);
    EXPECT_EQ(mixer.RxLevel, 0.0);
    // The Ptx box was never filled in, so the level is absent, while the untouched floor keeps its
    // default.
    EXPECT_FALSE(mixer.TxLevel);
    EXPECT_EQ(mixer.Floor, DefaultFloor);
    EXPECT_EQ(mixer.Limit, -90.0);
    // Recalculated at once: the report has its levels.
    EXPECT_TRUE(ReportCaptions().contains("Level"));

    // One undo step takes the table back out, and redo brings it again.
    EXPECT_EQ(Form->Undo1->text(), "Undo Mixer table");
    // The dialog's table and levels were applied as a single change, so one undo removes them all.
    Form->Undo1->trigger();
    EXPECT_FALSE(Form->WorkingSet().Mixer());
    EXPECT_FALSE(ReportCaptions().contains("Level"));
    Form->Redo1->trigger();
    EXPECT_EQ(Form->WorkingSet().Mixer()->Table.Rejection(1, 2), 35.0);
}

TEST_F(MixerWindowTest, CancelChangesNothing) {
    SetTable(SmallMixer());
    // Taken before the dialog opens, to be compared once it is cancelled.
    const auto report = ReportRows();
    Dialogs.DriveMixerDialog = [](TMixerDialog& dialog) {
        EXPECT_EQ(dialog.Grid->item(1, 2)->text(), "35");
        TypeCell(dialog, 1, 2, "77");
        // Clears the grid after the edit, so both a changed cell and an emptied table have to be
        // dropped by Cancel.
        QTest::mouseClick(dialog.ClearButton, Qt::LeftButton);
        EXPECT_EQ(dialog.Grid->rowCount(), 0);
        QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
    };
    Form->MixerTable1->trigger();
    EXPECT_EQ(Dialogs.MixerDialogCount, 1);
    EXPECT_EQ(Form->WorkingSet().Mixer(), SmallMixer());
    EXPECT_EQ(ReportRows(), report);
}

TEST_F(MixerWindowTest, ClearAndOKRemovesTheTable) {
    SetTable(SmallMixer());
    Dialogs.DriveMixerDialog = [](TMixerDialog& dialog) {
        QTest::mouseClick(dialog.ClearButton, Qt::LeftButton);
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    };
    Form->MixerTable1->trigger();
    // An empty grid accepted with OK means no table at all, not a table of size 0 x 0. The report
    // goes back to its seven columns but keeps its nine rows.
    EXPECT_FALSE(Form->WorkingSet().Mixer());
    EXPECT_EQ(ReportRows().size(), 9u);
    EXPECT_EQ(ReportCaptions().size(), 7);
}

TEST_F(MixerWindowTest, BadCellIsRefusedNamingItAndNothingTypedIsLost) {
    // These are filled inside the dialog's function and checked after it. Had the function not
    // run, stayedOpen would still be false and the test would fail.
    bool stayedOpen = false;
    QString kept;
    Dialogs.DriveMixerDialog = [&](TMixerDialog& dialog) {
        QTest::mouseClick(dialog.AddRowButton, Qt::LeftButton);
        QTest::mouseClick(dialog.AddRowButton, Qt::LeftButton);
        TypeCell(dialog, 1, 0, "-3");
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
        // Read between OK and Cancel, when a refused OK must have left the dialog open with its
        // text in place.
        stayedOpen = dialog.isVisible();
        kept = dialog.Grid->item(1, 0)->text();
        EXPECT_EQ(dialog.Grid->currentRow(), 1);
        // The refused OK leaves the dialog open, so it still has to be closed.
        QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
    };
    Form->MixerTable1->trigger();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(kept, "-3");
    ASSERT_EQ(Dialogs.Errors.size(), 1);
    EXPECT_EQ(Dialogs.Errors[0],
              "Cell m = 1, n = 0: '-3' is negative: a rejection is 0 dB or more");
    EXPECT_FALSE(Form->WorkingSet().Mixer());
}

TEST_F(MixerWindowTest, TransposeSwapsRowsAndColumnsKeepingEveryCell) {
    TMixer mixer;
    // A table that isn't square, so a swap of rows and columns shows in its size too. R(0, 1) = 24
    // must move to row 1, column 0, and R(1, 2) = 35 to row 2, column 1.
    mixer.Table = TMixerTable(2, 3);
    mixer.Table.SetRejection(0, 1, 24);
    mixer.Table.SetRejection(1, 0, 30);
    mixer.Table.SetRejection(1, 2, 35);
    SetTable(mixer);
    Dialogs.DriveMixerDialog = [](TMixerDialog& dialog) {
        TypeCell(dialog, 0, 2, "x"); // a bad cell stays as typed, and marked
        QTest::mouseClick(dialog.TransposeButton, Qt::LeftButton);
        EXPECT_EQ(dialog.Grid->rowCount(), 3);
        EXPECT_EQ(dialog.Grid->columnCount(), 2);
        EXPECT_EQ(dialog.Grid->verticalHeaderItem(2)->text(), "m = 2");
        EXPECT_EQ(dialog.Grid->horizontalHeaderItem(1)->text(), "n = 1");
        EXPECT_EQ(dialog.Grid->item(1, 0)->text(), "24");
        EXPECT_EQ(dialog.Grid->item(0, 1)->text(), "30");
        EXPECT_EQ(dialog.Grid->item(2, 1)->text(), "35");
        EXPECT_EQ(dialog.Grid->item(2, 0)->text(), "x");
        EXPECT_FALSE(dialog.Grid->item(2, 0)->toolTip().isEmpty());
        // A cell that never had a value has no item, and transposing doesn't create one.
        EXPECT_EQ(dialog.Grid->item(0, 0), nullptr);
        // The current cell moves with its content, from row 0, column 2 to row 2, column 0.
        EXPECT_EQ(dialog.Grid->currentRow(), 2);
        EXPECT_EQ(dialog.Grid->currentColumn(), 0);
        // The "x" has to be replaced before OK, which would otherwise refuse the table.
        TypeCell(dialog, 2, 0, "40");
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    };
    Form->MixerTable1->trigger();

    EXPECT_TRUE(Dialogs.Errors.isEmpty()) << Dialogs.Errors.join('\n').toStdString();
    TMixerTable transposed(3, 2);
    transposed.SetRejection(1, 0, 24);
    transposed.SetRejection(0, 1, 30);
    transposed.SetRejection(2, 1, 35);
    transposed.SetRejection(2, 0, 40);
    ASSERT_TRUE(Form->WorkingSet().Mixer());
    EXPECT_EQ(Form->WorkingSet().Mixer()->Table, transposed);
}

TEST_F(MixerWindowTest, TransposeSwapsTheSizeLimits) {
    TMixer mixer;
    // As many rows as allowed and a single column, so one button starts disabled and the other
    // enabled. Transposing must swap the two states.
    mixer.Table = TMixerTable(MaxTableSize, 1);
    SetTable(mixer);
    Dialogs.DriveMixerDialog = [](TMixerDialog& dialog) {
        EXPECT_FALSE(dialog.AddRowButton->isEnabled());
        EXPECT_TRUE(dialog.AddColumnButton->isEnabled());
        QTest::mouseClick(dialog.TransposeButton, Qt::LeftButton);
        EXPECT_EQ(dialog.Grid->rowCount(), 1);
        EXPECT_EQ(dialog.Grid->columnCount(), MaxTableSize);
        EXPECT_TRUE(dialog.AddRowButton->isEnabled());
        EXPECT_FALSE(dialog.AddColumnButton->isEnabled());
        // With the grid empty there is nothing to transpose.
        QTest::mouseClick(dialog.ClearButton, Qt::LeftButton);
        EXPECT_FALSE(dialog.TransposeButton->isEnabled());
        QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
    };
    Form->MixerTable1->trigger();
    // The checks above run only if the dialog opens, so its count is checked as well.
    EXPECT_EQ(Dialogs.MixerDialogCount, 1);
}

// The file lists the LO harmonics n down its rows and the signal harmonics m across.
TEST_F(MixerWindowTest, ImportReadsTheRowsTheChoiceNames) {
    const QString path = PathOf("lo.csv");
    const QString bad = PathOf("bad.csv");
    for (const auto& [name, text] :
         {std::pair{path, ",0,1,2\n0,,30,>60\n1,24,0,62\n"}, std::pair{bad, ",0,1\n0,,>x\n"}}) {
        // The file is closed at the end of each pass, so its text is complete before the import
        // reads it.
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // The three imports below take these names in order.
    Dialogs.FileNames = {path, path, bad};
    Dialogs.DriveMixerDialog = [](TMixerDialog& dialog) {
        ASSERT_EQ(dialog.RowsComboBox->count(), 2);
        EXPECT_EQ(dialog.RowsComboBox->itemText(0), "signal harmonic");
        EXPECT_EQ(dialog.RowsComboBox->currentText(), "signal harmonic");
        QTest::mouseClick(dialog.ImportButton, Qt::LeftButton);
        // Rows read as signal harmonics keep the file's shape of 2 rows by 3 columns. The cell at
        // m = 0, n = 2 holds ">60", which arrives as its bound, 60.
        EXPECT_EQ(dialog.Grid->rowCount(), 2);
        EXPECT_EQ(dialog.Grid->item(0, 2)->text(), "60");

        // setCurrentText does nothing if no entry matches, so the index is checked before the
        // import relies on it.
        dialog.RowsComboBox->setCurrentText("LO harmonic");
        EXPECT_EQ(dialog.RowsComboBox->currentIndex(), 1);
        QTest::mouseClick(dialog.ImportButton, Qt::LeftButton);
        // The same file read the other way round: its 2 rows become columns, which gives 3 rows
        // and 2 columns.
        EXPECT_EQ(dialog.Grid->rowCount(), 3);
        EXPECT_EQ(dialog.Grid->columnCount(), 2);
        QTest::mouseClick(dialog.ImportButton, Qt::LeftButton); // refused: the grid stays
        EXPECT_EQ(dialog.Grid->rowCount(), 3);
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    };
    Form->MixerTable1->trigger();

    EXPECT_EQ(Dialogs.Errors, QStringList{"Row 2, column 3: '>x' is not a number"});
    // The file's row "0,,30,>60" becomes column n = 0, with R(1, 0) = 30 and R(2, 0) = 60. Its row
    // "1,24,0,62" becomes column n = 1. R(0, 0) stays without a value.
    TMixerTable table(3, 2);
    table.SetRejection(1, 0, 30);
    table.SetRejection(2, 0, 60);
    table.SetRejection(0, 1, 24);
    table.SetRejection(1, 1, 0);
    table.SetRejection(2, 1, 62);
    ASSERT_TRUE(Form->WorkingSet().Mixer());
    EXPECT_EQ(Form->WorkingSet().Mixer()->Table, table);
}

// Each level box: the box it names, what is typed and the message.
struct TLevelBoxCase {
    const char* Name;
    // A pointer to a member, because the dialog doesn't exist yet when the cases are listed. It is
    // applied to the open dialog with dialog.*c.Box.
    QLineEdit* TMixerDialog::*Box;
    const char* Text;
    const char* Message;
};

// Makes a failed case print its name instead of its bytes.
void PrintTo(const TLevelBoxCase& c, std::ostream* out) {
    *out << c.Name;
}

class MixerLevelRangeTest : public MixerWindowTest,
                            public ::testing::WithParamInterface<TLevelBoxCase> {};

TEST_P(MixerLevelRangeTest, LevelOutsideTheRangeIsRefusedAndKept) {
    const TLevelBoxCase& c = GetParam();
    SetTable(SmallMixer());
    bool stayedOpen = false;
    bool focused = false;
    Dialogs.DriveMixerDialog = [&](TMixerDialog& dialog) {
        // Done in every case, so that the limit is in use when its box is the one under test.
        dialog.LimitCheckBox->setChecked(true);
        TypeBox(dialog.*c.Box, QString::fromLatin1(c.Text));
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
        stayedOpen = dialog.isVisible();
        // After a refusal the user should be able to type over the bad value at once, so the box
        // needs both the focus and its whole text selected. This has to be read before Cancel
        // closes the dialog.
        focused =
            dialog.focusWidget() == dialog.*c.Box && (dialog.*c.Box)->selectedText() == c.Text;
        QTest::mouseClick(dialog.CancelButton, Qt::LeftButton);
    };
    Form->MixerTable1->trigger();
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(focused);
    EXPECT_EQ(Dialogs.Errors, QStringList{QString::fromLatin1(c.Message)});
    ASSERT_TRUE(Form->WorkingSet().Mixer());
    EXPECT_EQ(*Form->WorkingSet().Mixer(), SmallMixer());
}

// 300.5 and -301 lie just outside the range. 1e308 and -1e308 are valid doubles, so they must be
// turned down by the range and not by the number reading. The message repeats the text as typed.
INSTANTIATE_TEST_SUITE_P(Boxes, MixerLevelRangeTest,
                         ::testing::Values(TLevelBoxCase{"Pref", &TMixerDialog::RefLevelEdit,
                                                         "-1e308",
                                                         "Pref: '-1e308' is not in -300..300"},
                                           TLevelBoxCase{"Prx", &TMixerDialog::RxLevelEdit, "1e308",
                                                         "Prx: '1e308' is not in -300..300"},
                                           TLevelBoxCase{"Ptx", &TMixerDialog::TxLevelEdit, "300.5",
                                                         "Ptx: '300.5' is not in -300..300"},
                                           TLevelBoxCase{"Floor", &TMixerDialog::FloorEdit, "-301",
                                                         "Floor: '-301' is not in -300..300"},
                                           TLevelBoxCase{"Limit", &TMixerDialog::LimitEdit, "1000",
                                                         "Limit: '1000' is not in -300..300"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MixerWindowTest, DialogNumbersFollowTheUsersLocale) {
    // The default locale belongs to the whole process and has to be in place before the dialog
    // formats its numbers.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TMixer mixer = SmallMixer();
    mixer.Table.SetRejection(2, 1, 55.5);
    SetTable(mixer);
    QStringList errors;
    Dialogs.DriveMixerDialog = [&](TMixerDialog& dialog) {
        EXPECT_EQ(dialog.Grid->item(2, 1)->text(), "55,5");
        TypeCell(dialog, 3, 3, "12.5"); // a point groups thousands here: refused, not 125
        // Refused because of "12.5", so the dialog stays open. The second OK, after the
        // correction, closes it.
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
        TypeCell(dialog, 3, 3, "12,5");
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
    };
    Form->MixerTable1->trigger();
    // Put back before the ASSERTs, because a failing one leaves the test and later tests would run
    // with German numbers.
    QLocale::setDefault(QLocale::c());
    ASSERT_EQ(Dialogs.Errors.size(), 1);
    EXPECT_TRUE(Dialogs.Errors[0].startsWith("Cell m = 3, n = 3: '12.5' is not a number"));
    ASSERT_TRUE(Form->WorkingSet().Mixer());
    EXPECT_EQ(Form->WorkingSet().Mixer()->Table.Rejection(3, 3), 12.5);
}

TEST_F(MixerWindowTest, LevelColumnAndSortByLevelOnlyWithATable) {
    EXPECT_EQ(SortChoices(), (QStringList{"Spur Frequency", "Spur Order"}));
    SetTable(SmallMixer());
    EXPECT_EQ(ReportCaptions(), (QStringList{"Band", "Mode", "Spur Freq", "LO Freq", "Order",
                                             "Level", "Product", "Details"}));
    // Level is inserted before Product, which moves from column 5 to 6 and has to take its width
    // of 140 along.
    EXPECT_EQ(Form->ListView2->columnWidth(5), 50);
    EXPECT_EQ(Form->ListView2->columnWidth(6), 140);
    EXPECT_EQ(SortChoices(), (QStringList{"Spur Frequency", "Spur Order", "Spur Level"}));
    // The 10 m product 2*LO-RF: R(1, 2) = 35 dB; the receive spur 9*LO-6*RF lies beyond the table.
    EXPECT_EQ(ReportColumn(5).at(7), "-35.0");
    // The table ends at m = n = 3, so this product has no cell and gets the floor instead.
    EXPECT_EQ(ReportColumn(5).at(8), "-100.0");

    // Entry 2, "Spur Level", exists just while there is a table. Edit1Change then has the report
    // made again in the new order.
    Form->SortComboBox->setCurrentIndex(2);
    Form->Edit1Change();
    std::vector<double> levels;
    for (const QString& text : ReportColumn(5))
        levels.push_back(text.toDouble());
    ASSERT_EQ(levels.size(), 9u);
    // Reading the levels backwards in ascending order means they descend from the top. Equal
    // levels are allowed.
    EXPECT_TRUE(std::is_sorted(levels.rbegin(), levels.rend()))
        << ReportColumn(5).join(' ').toStdString();
    EXPECT_EQ(ReportColumn(6).at(0), "2*LO"); // R(0, 2) = 30 dB: the strongest

    SetTable(std::nullopt);
    EXPECT_EQ(SortChoices(), (QStringList{"Spur Frequency", "Spur Order"}));
    // The chosen sort entry has disappeared with the table, so the choice falls back to the first
    // one.
    EXPECT_EQ(Form->SortComboBox->currentIndex(), 0);
    EXPECT_EQ(ReportCaptions().size(), 7);
    EXPECT_EQ(Form->ListView2->columnWidth(5), 140);
}

TEST_F(MixerWindowTest, ExportWritesTheLevelAsEighthCell) {
    SetTable(SmallMixer());
    const QString path = PathOf("spurs.txt");
    Dialogs.FileNames.push_back(path);
    Form->Savespurs1->trigger();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Splitting at LF gives an empty tenth part after the last line's end.
    ASSERT_EQ(lines.size(), 10); // nine lines, each ended by CR LF
    // The details can be checked by hand: 2 * 19.133 - 29.399 = 8.867, the IF in MHz. The CR is
    // still there because the split took just the LF.
    EXPECT_EQ(lines[7], "10\tRX/TX\t29.399...30.591\t19.133...19.729\t3\t2*LO-RF\t"
                        "2*19.133-29.399\t-35.0\r");
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(lines[i].split('\t').last().trimmed(), ReportColumn(5).at(i).toLatin1());
}

class MixerChartTest : public MixerWindowTest {
  protected:
    // The window has to be up before the chart page can be sized. The pixel positions in these
    // tests hold for rows 657 pixels wide.
    void SetUp() override {
        MixerWindowTest::SetUp();
        ShowChartPage();
    }

    // Sends the event straight to the viewport instead of waiting for the pointer to rest. The
    // text is empty when no tip is shown.
    QString TipAt(QPoint pos) const {
        QWidget* viewport = Form->ListView3->viewport();
        QHelpEvent event(QEvent::ToolTip, pos, viewport->mapToGlobal(pos));
        QCoreApplication::sendEvent(viewport, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    // Turns a colour word of the chart into the form QImage::pixel returns, so the two can be
    // compared.
    static QRgb Rgb(std::int32_t colorWord) { return ChartColor(colorWord).rgb(); }
};

TEST_F(MixerChartTest, SpursColouredByLevelWithATableAndByOrderWithout) {
    // Kept for the end of the test, where the chart without a table must match it pixel for pixel.
    const QImage byOrder = Chart();
    SetTable(SmallMixer());
    // The offsets below count from the top of the row: 2 is in the receive half, 20 in the
    // transmit half and 12 between them.
    const int top = TenMetresTop();
    const QImage byLevel = Chart();
    EXPECT_EQ(byLevel.pixel(449, top + 2), Rgb(LevelColor(-35)));  // 2*LO-RF, receive half
    EXPECT_EQ(byLevel.pixel(449, top + 20), Rgb(LevelColor(-35))); // and transmit half
    EXPECT_EQ(byLevel.pixel(476, top + 2), Rgb(LevelColor(-100))); // beyond the table: floor
    // The band itself keeps its colour, as levels apply to spurs alone.
    EXPECT_EQ(byLevel.pixel(204, top + 12), Rgb(BandColor));
    // If these two colours were the same, the checks above couldn't tell the levels apart.
    EXPECT_NE(LevelColor(-35), LevelColor(-100));

    SetTable(std::nullopt);
    EXPECT_EQ(Chart(), byOrder);
}

TEST_F(MixerChartTest, TipAddsTheLevel) {
    SetTable(SmallMixer());
    const int top = TenMetresTop();
    // The height within the row decides what is hit. At x = 500, 5 pixels down is on the product
    // and gives its level, while 12 pixels down has no spur and gives just the frequency.
    EXPECT_EQ(TipAt({500, top + 5}), "29.693   [RX]  29.399...30.591  2*LO-RF   -35.0 dBc");
    EXPECT_EQ(TipAt({478, top + 12}), "29.557   [RX]  9*LO-6*RF   -100.0 dBc");
    EXPECT_EQ(TipAt({500, top + 12}), "29.693");
}

TEST_F(MixerChartTest, LegendInTheContextMenuOnlyWithATable) {
    // The legend's entries stay in the menu and are hidden without a table, so the visible ones
    // are what counts.
    const auto shownLegend = [this] {
        QStringList texts;
        for (QAction* item : Form->LevelLegend)
            if (item->isVisible())
                texts << item->text();
        return texts;
    };
    EXPECT_TRUE(shownLegend().isEmpty());
    SetTable(SmallMixer());
    // A heading followed by four level ranges, the strongest first.
    EXPECT_EQ(shownLegend(), (QStringList{"Spur level", "-40 dBc and above", "-60 to -40 dBc",
                                          "-80 to -60 dBc", "below -80 dBc"}));
}

TEST_F(MixerWindowTest, ScanLevelWeightingOnlyWithATable) {
    Open();
    EXPECT_FALSE(Scan()->RadioButton6->isEnabled());
    EXPECT_FALSE(Scan()->RadioButton6->isVisible()) << "shown with a table only";

    SetTable(SmallMixer());
    EXPECT_TRUE(Scan()->RadioButton6->isEnabled());
    EXPECT_TRUE(Scan()->RadioButton6->isVisible());
    // A click has no effect on a disabled button, so this works only after the table is set. The
    // next line makes sure it did.
    QTest::mouseClick(Scan()->RadioButton6, Qt::LeftButton);
    ASSERT_TRUE(Scan()->RadioButton6->isChecked());
    SetRange("8860", "8870");
    ClickButton1();
    EXPECT_TRUE(Dialogs.Errors.isEmpty()) << Dialogs.Errors.join('\n').toStdString();
    const QStringList quality = Column(0);
    // The loop below would pass on an empty column without checking anything.
    ASSERT_FALSE(quality.isEmpty());
    for (const QString& text : quality)
        EXPECT_TRUE(text == "none" || QRegularExpression(R"(^-?\d+\.\d$)").match(text).hasMatch())
            << text.toStdString();

    // The chosen weighting can't be used without a table, so the choice must go back to Order in
    // both the window and the document.
    SetTable(std::nullopt);
    EXPECT_FALSE(Scan()->RadioButton6->isEnabled());
    EXPECT_TRUE(Scan()->RadioButton4->isChecked());
    EXPECT_EQ(Document.Weighting(), TWeighting::wtOrder);
}

// The Scan IF window's Weight by is the document's weighting: a choice in either shows in
// the other, and a table taken away switches both to Order.
TEST_F(MixerWindowTest, ScanWeightingIsTheDocumentsWeighting) {
    Open();
    SetTable(SmallMixer());
    // First the direction from the window to the document, then the opposite one, where the
    // document's change has to move the button.
    QTest::mouseClick(Scan()->RadioButton5, Qt::LeftButton);
    EXPECT_EQ(Document.Weighting(), TWeighting::wtCount);
    Document.SetWeighting(TWeighting::wtPoles);
    EXPECT_TRUE(Scan()->RadioButton7->isChecked());

    // Filter poles is in force at this point and needs a table.
    SetTable(std::nullopt);
    EXPECT_TRUE(Scan()->RadioButton4->isChecked());
    EXPECT_EQ(Document.Weighting(), TWeighting::wtOrder);
}

// Filter poles rank the IFs by the filters the bands need: whole counts, the best first, the
// working set's own score at its IF.
TEST_F(MixerWindowTest, ScanFilterPolesWeightingOnlyWithATable) {
    Open();
    EXPECT_FALSE(Scan()->RadioButton7->isEnabled());
    EXPECT_FALSE(Scan()->RadioButton7->isVisible()) << "shown with a table only";

    SetTable(SmallMixer());
    EXPECT_TRUE(Scan()->RadioButton7->isVisible());
    // Checked once both buttons are visible: the later one must stand clear to the right of the
    // other.
    EXPECT_GT(Scan()->RadioButton7->geometry().left(), Scan()->RadioButton6->geometry().right());
    QTest::mouseClick(Scan()->RadioButton7, Qt::LeftButton);
    ASSERT_EQ(Scan()->Weighting(), TWeighting::wtPoles);
    // A range of a single IF, the one the window starts with. The scan then gives one row, which
    // can be compared with the working set's own score at that IF.
    SetRange("8867", "8867");
    ClickButton1();
    EXPECT_TRUE(Dialogs.Errors.isEmpty()) << Dialogs.Errors.join('\n').toStdString();
    EXPECT_EQ(Column(0), QStringList{QString::number(
                             Form->WorkingSet().Score(TWeighting::wtPoles, Document.View()))});

    SetTable(std::nullopt);
    EXPECT_FALSE(Scan()->RadioButton7->isEnabled());
    EXPECT_TRUE(Scan()->RadioButton4->isChecked());
}

TEST_F(MixerWindowTest, MapSaveKeepsTheTableAndLoadBringsItBack) {
    TMixer mixer = SmallMixer();
    // Changes a level and sets the optional limit, so the file has to carry more than the table's
    // cells.
    mixer.RefLevel = -7;
    mixer.Limit = -95;
    SetTable(mixer);
    const QString path = PathOf("plan.ifm");
    Dialogs.FileNames.push_back(path);
    Form->Save1->trigger();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("[Mixer]"));

    // Removes the table first, so the one found after the load must come from the file.
    SetTable(std::nullopt);
    Dialogs.FileNames.push_back(path);
    Form->Load1->trigger();
    EXPECT_TRUE(Dialogs.Errors.isEmpty()) << Dialogs.Errors.join('\n').toStdString();
    EXPECT_EQ(Form->WorkingSet().Mixer(), mixer);
    // The load has also recalculated: the eighth caption is the Level column.
    EXPECT_EQ(ReportCaptions().size(), 8);
}

} // namespace
} // namespace tarnwick::testing
