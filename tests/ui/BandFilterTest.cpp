/*
 * Follows a band's filter from its entry to its effects. The dialog tests work on a bare form and
 * cover the choice between no filter, a Butterworth model and an imported curve. The window tests
 * check that the filter reaches the plan as an undoable step, that the band list and the Filters
 * page show its verdict, and that the scan window can rank IFs by shortfall. Verdicts need a mixer
 * table and are worked out in the background, so the tests wait until the runners are idle before
 * they read them.
 */
#include "BandDialog.h"
#include "FilterVerdictText.h"
#include "PublishedTable.h"
#include "ScanIFWindow.h"
#include "ScanWindowFixture.h"
#include "TBandFilterBox.h"
#include "TBandListModel.h"
#include "TEdit.h"
#include "TFiltersPage.h"
#include "TRequirementsRunner.h"
#include "engine/NumberFormat.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace tarnwick::testing {
namespace {

const TButterworthModel Model4{4, 7000, 7300};

// The file is closed, and so written out in full, when the QFile goes out of scope at the end. A
// failed ASSERT leaves only this helper, not the calling test, which then carries on without the
// file.
void WriteFile(const QString& path, const char* text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The model boxes as typed, and what OK makes of them.
struct ModelCase {
    const char* name;
    const char* poles;
    const char* f1;
    const char* f2;
    const char* error; // "" when the dialog closes
};

void PrintTo(const ModelCase& c, std::ostream* os) {
    *os << c.name;
}

class BandDialogModel : public ::testing::TestWithParam<ModelCase> {};

TEST_P(BandDialogModel, ChecksTheModelLikeTheOtherBoxes) {
    const ModelCase& c = GetParam();
    TFakeDialogs dialogs;
    TForm2 form(dialogs);
    form.show();
    // A new form starts with no filter chosen, so the model has to be picked here for OK to check
    // these boxes and hand a model back.
    QTest::mouseClick(form.GroupBox1->RadioButton2, Qt::LeftButton);
    form.GroupBox1->Edit4->setText(c.poles);
    form.GroupBox1->Edit5->setText(c.f1);
    form.GroupBox1->Edit6->setText(c.f2);
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    const bool accepted = !*c.error;
    EXPECT_EQ(form.result() == QDialog::Accepted, accepted);
    EXPECT_EQ(dialogs.Errors, accepted ? QStringList{} : QStringList{c.error});
    if (accepted) {
        // Both steps can be empty: there may be no filter, and a filter may hold a curve instead
        // of a model. They are checked before the dereference below.
        ASSERT_TRUE(form.Filter() && form.Filter()->Model());
        // The expected model is fixed rather than part of the case, so a further accepted case
        // would have to give these same three values.
        EXPECT_EQ(*form.Filter()->Model(), (TButterworthModel{4, 7000.5, 7300}));
        EXPECT_EQ(form.Filter()->Name, "");
    }
}

// The pole count is read as an integer, with blanks and a leading zero dropped (" 04 " gives 4),
// while the edges are read as floating point, hence the two wordings for a bad number. An empty
// pole box has a message of its own. 21 is the first count past the limit of 20, and 7300 with
// 7000 breaks F1 < F2.
INSTANTIATE_TEST_SUITE_P(
    Cases, BandDialogModel,
    ::testing::Values(
        ModelCase{"Valid", " 04 ", "7000.5", "7300", ""},
        ModelCase{"PolesNoNumber", "4p", "7000.5", "7300", "'4p' is not a valid integer value"},
        ModelCase{"PolesEmpty", " ", "7000", "7300",
                  "Poles is empty: a Butterworth model has 1..20 poles"},
        ModelCase{"TooManyPoles", "21", "7000", "7300",
                  "A Butterworth model has 1..20 poles, not 21"},
        ModelCase{"EdgeNoNumber", "4", "7k", "7300", "'7k' is not a valid floating point value"},
        ModelCase{"EdgesTurned", "4", "7300", "7000",
                  "A Butterworth model's edges must be 0 < F1 < F2 kHz, not 7300 and 7000"}),
    [](const ::testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

TEST(BandDialogFilter, ModelStartsFromTheGivenEdgesOrTheTypedOnes) {
    TFakeDialogs dialogs;
    TForm2 form(dialogs);
    form.show();
    EXPECT_TRUE(form.GroupBox1->RadioButton1->isChecked());
    // The choice of a curve stays disabled until a file has been imported, as there is nothing to
    // choose before that.
    EXPECT_FALSE(form.GroupBox1->RadioButton3->isEnabled());
    EXPECT_FALSE(form.GroupBox1->Edit5->isEnabled());
    QTest::mouseClick(form.GroupBox1->RadioButton2, Qt::LeftButton);
    EXPECT_TRUE(form.GroupBox1->Edit5->isEnabled());
    // Without SetModelEdges the model takes the band edges that stand in the dialog, here the
    // defaults of a new band.
    EXPECT_EQ(form.GroupBox1->Edit5->text(), "1800");
    EXPECT_EQ(form.GroupBox1->Edit6->text(), "30000");

    TForm2 edit(dialogs);
    // The function receives the band's edges but ignores them here. Its fractions show that the
    // default reaches the boxes without being rounded to whole kHz, unlike the band edges, which
    // must be integers.
    edit.SetModelEdges([](std::int32_t, std::int32_t) { return TModelEdges{6998.5, 7301.25}; });
    edit.show();
    QTest::mouseClick(edit.GroupBox1->RadioButton2, Qt::LeftButton);
    EXPECT_EQ(edit.GroupBox1->Edit5->text(), "6998.5");
    EXPECT_EQ(edit.GroupBox1->Edit6->text(), "7301.25");

    // Edges typed over, "Guard range" puts the default back; it is a model's button only.
    edit.GroupBox1->Edit5->setText("6000");
    // One box is typed over and the other emptied, so the button has to refill both.
    edit.GroupBox1->Edit6->clear();
    QTest::mouseClick(edit.GroupBox1->Button2, Qt::LeftButton);
    EXPECT_EQ(edit.GroupBox1->Edit5->text(), "6998.5");
    EXPECT_EQ(edit.GroupBox1->Edit6->text(), "7301.25");
    QTest::mouseClick(edit.GroupBox1->RadioButton1, Qt::LeftButton);
    EXPECT_FALSE(edit.GroupBox1->Button2->isEnabled());
}

TEST(BandDialogFilter, FileImportShowsNameAndCountAndABadFileKeepsTheFilter) {
    QTemporaryDir folder;
    const QString good = folder.filePath("preselector.csv");
    const QString bad = folder.filePath("broken.csv");
    WriteFile(good, "kHz,dB\n1000,60\n7100,1.5\n20000,55\n");
    WriteFile(bad, "kHz,dB\n1000,60\n900,1\n");
    TFakeDialogs dialogs;
    TForm2 form(dialogs);
    // Starts with a model in place, so that the failed import below has a filter it could wrongly
    // replace.
    form.GroupBox1->Show(TBandFilter{Model4, {}});
    form.show();
    EXPECT_TRUE(form.GroupBox1->RadioButton2->isChecked());
    EXPECT_EQ(form.GroupBox1->Edit4->text(), "4");

    dialogs.FileNames = {bad};
    QTest::mouseClick(form.GroupBox1->Button1, Qt::LeftButton);
    ASSERT_EQ(dialogs.Errors.size(), 1);
    EXPECT_TRUE(dialogs.Errors[0].startsWith(bad + ", line 3: "))
        << dialogs.Errors[0].toStdString();
    EXPECT_TRUE(form.GroupBox1->RadioButton2->isChecked());
    EXPECT_FALSE(form.GroupBox1->RadioButton3->isEnabled());

    dialogs.FileNames = {good};
    QTest::mouseClick(form.GroupBox1->Button1, Qt::LeftButton);
    EXPECT_EQ(dialogs.FileDialogs.back().Kind, TFileDialog::TKind::Open);
    EXPECT_TRUE(form.GroupBox1->RadioButton3->isChecked());
    // The name is shortened in its middle to fit beside the button; the tip gives it whole.
    const QLabel* shown = form.GroupBox1->Label7;
    EXPECT_EQ(shown->toolTip(), "preselector.csv, 3 points");
    // The end of the text survives the shortening, so the file type and the number of points stay
    // readable at whatever width the label has.
    EXPECT_TRUE(shown->text().endsWith(".csv, 3 points")) << shown->text().toStdString();
    // Measured with the label's own font, so the check holds whatever font the platform supplies.
    EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->text()), shown->width());
    // Back to the model and to the file again: the curve is kept on offer.
    QTest::mouseClick(form.GroupBox1->RadioButton2, Qt::LeftButton);
    QTest::mouseClick(form.GroupBox1->RadioButton3, Qt::LeftButton);
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    ASSERT_TRUE(form.Filter() && form.Filter()->Curve());
    EXPECT_EQ(form.Filter()->Name, "preselector.csv");
    // Only the loss column is compared: 60, 1.5 and 55 dB in the order of the file, with the
    // header line left out.
    EXPECT_EQ(form.Filter()->Curve()->LossDB(), (std::vector<double>{60, 1.5, 55}));
}

using BandFilterWindowTest = ScanWindowTest;

TEST_F(BandFilterWindowTest, EditBandSetsTheFilterAsOneUndoableStep) {
    Dialogs.DriveRealBandDialog = [](TForm2& form) {
        // The model starts from the band's guard range.
        QTest::mouseClick(form.GroupBox1->RadioButton2, Qt::LeftButton);
        EXPECT_FALSE(form.GroupBox1->Edit5->text().isEmpty());
        form.GroupBox1->Edit4->setText("5");
        form.GroupBox1->Edit5->setText("14000");
        form.GroupBox1->Edit6->setText("14350");
        form.Edit1->setText("20 filtered");
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    };
    ClickRow(4);
    // A copy, not a reference: the plan is changed by the edit, and the old band is needed to
    // compare with after the undo.
    const TBand before = Plan()[4];
    ASSERT_FALSE(before.Filter);
    Form->Edit5->trigger();
    ASSERT_TRUE(Plan()[4].Filter);
    EXPECT_EQ(*Plan()[4].Filter->Model(), (TButterworthModel{5, 14000, 14350}));
    EXPECT_EQ(Plan()[4].Name, "20 filtered");
    // The edit changed both the name and the filter, and a single undo has to bring back both.
    Form->Undo1->trigger();
    EXPECT_EQ(Plan()[4], before);
    Form->Redo1->trigger();
    EXPECT_EQ(Plan()[4].Filter->Model()->Poles, 5);

    // The dialog opens with the band's filter; None takes it away.
    Dialogs.DriveRealBandDialog = [](TForm2& form) {
        EXPECT_TRUE(form.GroupBox1->RadioButton2->isChecked());
        EXPECT_EQ(form.GroupBox1->Edit4->text(), "5");
        QTest::mouseClick(form.GroupBox1->RadioButton1, Qt::LeftButton);
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    };
    // Works without another ClickRow because row 4 stays selected through the edit, the undo and
    // the redo.
    Form->Edit5->trigger();
    EXPECT_FALSE(Plan()[4].Filter);
}

// Edges typed over in the dialog move the model's default with them: "Guard range" gives the
// guard range the new edges have at the IF and gap of the moment.
TEST_F(BandFilterWindowTest, GuardRangeFollowsTheEdgesTyped) {
    // Filled while the dialog is open and read after it has closed. The dialog ends with Cancel,
    // so the plan keeps its old edges and can serve as the comparison at the end.
    std::pair<QString, QString> offered;
    Dialogs.DriveRealBandDialog = [&](TForm2& form) {
        form.Edit2->setText("14100");
        form.Edit3->setText("14200");
        QTest::mouseClick(form.GroupBox1->RadioButton2, Qt::LeftButton);
        QTest::mouseClick(form.GroupBox1->Button2, Qt::LeftButton);
        offered = {form.GroupBox1->Edit5->text(), form.GroupBox1->Edit6->text()};
        QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    };
    ClickRow(4);
    Form->Edit5->trigger();
    TBands moved = Plan();
    moved[4].FMin = 14100;
    moved[4].FMax = 14200;
    const TWorkSettings& settings = Form->WorkingSet().Settings();
    // Works out the expected guard range apart from the dialog, on a copy of the plan with the
    // typed edges and the current IF, gap and gap mode.
    UpdateBandLimits(moved, settings.IFKHz, settings.Gap, settings.GapMode);
    EXPECT_EQ(offered,
              std::pair(QString::number(moved[4].GuardMin), QString::number(moved[4].GuardMax)));
    // Makes sure the new edges really move the guard range; otherwise a button that still offered
    // the old one would pass as well.
    EXPECT_NE(moved[4].GuardMin, Plan()[4].GuardMin);
}

// A change of nothing but the filter is a step of its own, and undoing it gives the old filter
// back.
TEST_F(BandFilterWindowTest, AChangeOfTheFilterAloneIsUndone) {
    Dialogs.DriveRealBandDialog = [](TForm2& form) {
        QTest::mouseClick(form.GroupBox1->RadioButton2, Qt::LeftButton);
        form.GroupBox1->Edit4->setText("3");
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    };
    ClickRow(4);
    const TBand before = Plan()[4];
    // Counted before the edit, so the check below demands exactly one new step, neither none nor a
    // separate one for the filter.
    const int steps = static_cast<int>(Document.History().Count());
    Form->Edit5->trigger();
    ASSERT_TRUE(Plan()[4].Filter);
    EXPECT_EQ(static_cast<int>(Document.History().Count()), steps + 1);
    Form->Undo1->trigger();
    EXPECT_EQ(Plan()[4], before);
    Form->Redo1->trigger();
    ASSERT_TRUE(Plan()[4].Filter);
    EXPECT_EQ(Plan()[4].Filter->Model()->Poles, 3);
}

TEST(FilterVerdictText, MetMarginOrNothing) {
    EXPECT_EQ(FilterVerdictText(std::nullopt, '.'), "");
    EXPECT_EQ(FilterVerdictText(TFilterVerdict{true, 2.5, 3}, '.'), "met");
    EXPECT_EQ(FilterVerdictText(TFilterVerdict{true, std::nullopt, std::nullopt}, '.'), "met");
    EXPECT_EQ(FilterVerdictText(TFilterVerdict{false, -12.34, 0}, '.'), "-12.3 dB");
    EXPECT_EQ(FilterVerdictText(TFilterVerdict{false, -0.26, 0}, ','), "-0,3 dB");
    EXPECT_EQ(FilterVerdictText(TFilterVerdict{false, -2.31, 0, true}, '.'), "misses band");
}

// A filter whose passband lies off its band: the band list and the Filters page's heading say it
// misses the band and give its loss there, as the requirements work them out.
TEST_F(BandFilterWindowTest, AFilterOffItsBandMissesItInTheListAndTheHeading) {
    EditPlan([](TBands& bands) {
        bands[1].Filter = TBandFilter{TButterworthModel{4, 1700, 2100}, {}}; // 80 m
    });
    Form->SetMixer(PublishedMixer());
    ClickRow(1);
    Form->PageControl1->setCurrentWidget(Form->TabSheet4);
    // Two computations are under way: the verdicts for the list and those of the Filters page now
    // in front. Both must be idle before the texts are read, and they get 20 seconds instead of
    // the five that qWaitFor allows by default.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return !Form->VerdictRunner->Busy() && !Form->Filters->Busy(); }, 20000));
    EXPECT_EQ(BandRow(1)[7], "misses band");
    ASSERT_EQ(Form->Filters->Band(), 1);
    const QString heading = Form->Filters->Summary->text();
    EXPECT_TRUE(heading.contains("Band filter: misses band, worst margin "))
        << heading.toStdString();
    // The Butterworth band-pass formula gives these figures. With edges 1700 and 2100, a frequency
    // f lies (f - 1700 * 2100 / f) / 400 off the centre in units of the half bandwidth: 6.2 at
    // 3500 kHz and about 7.15 at 3800 kHz. Four poles raise that to the eighth power, and 10 *
    // log10(1 + 6.2^8) is 63.4 dB; 7.15 gives 68.4 dB.
    EXPECT_TRUE(heading.endsWith("Passband loss 63.4..68.4 dB")) << heading.toStdString();
}

TEST_F(BandFilterWindowTest, FilterColumnShowsEachBandsVerdict) {
    const auto filterColumn = [this] {
        QStringList texts;
        for (int row = 0; row < Form->ListView1->rowCount(); ++row)
            texts << BandRow(row)[7];
        return texts;
    };
    const auto settled = [this] {
        return QTest::qWaitFor([this] { return !Form->VerdictRunner->Busy(); });
    };
    // A steep filter with 20 poles and a shallow one with a single pole, so that the column has
    // different verdicts to show.
    EditPlan([](TBands& bands) {
        bands[1].Filter = TBandFilter{TButterworthModel{20, 3500, 3800}, {}};
        bands[4].Filter = TBandFilter{TButterworthModel{1, 13900, 14450}, {}};
    });
    ASSERT_TRUE(settled());
    EXPECT_EQ(filterColumn(), QStringList(10, "")) << "no table: no verdict";

    Form->SetMixer(PublishedMixer());
    Form->Edit1Change();
    ASSERT_TRUE(settled());
    const std::shared_ptr<const TFilterRequirements> requirements =
        Form->WorkingSet().Requirements(Document.View());
    // Starts as ten empty texts, so a band for which the requirements have no entry is expected to
    // show nothing.
    QStringList expected(10);
    for (const TBandFilterNeeds& needs : requirements->Bands)
        expected[needs.Band] = FilterVerdictText(needs.Verdict, '.');
    EXPECT_EQ(filterColumn(), expected);
    EXPECT_EQ(expected[0], "");
    // Without this, a column left empty throughout could match an equally empty expectation.
    EXPECT_FALSE(expected[1].isEmpty());
    EXPECT_TRUE(expected[4].endsWith(" dB")) << "one pole falls short";
}

// The verdicts follow every input of the requirements: the targets typed on the Filters page
// (whose own computation fills the column then, so nothing is worked out twice) and a tick.
TEST_F(BandFilterWindowTest, FilterColumnFollowsTheTargetsAndTheTicks) {
    const auto settled = [this] {
        return QTest::qWaitFor(
            [this] { return !Form->VerdictRunner->Busy() && !Form->Filters->Busy(); });
    };
    // Looks the verdict up afresh at each call, so it follows the targets and ticks as they are at
    // that moment. A band without an entry gives an empty text.
    const auto expected = [this](std::size_t band) {
        for (const TBandFilterNeeds& needs :
             Form->WorkingSet().Requirements(Document.View())->Bands) {
            if (needs.Band == static_cast<std::int32_t>(band))
                return FilterVerdictText(needs.Verdict, '.');
        }
        return QString();
    };
    EditPlan([](TBands& bands) {
        bands[4].Filter = TBandFilter{TButterworthModel{3, 13900, 14450}, {}};
    });
    Form->SetMixer(PublishedMixer());
    Form->PageControl1->setCurrentWidget(Form->TabSheet4);
    ASSERT_TRUE(settled());
    const QString shown = BandRow(4)[7];
    EXPECT_EQ(shown, expected(4));

    TypeInto(Form->Filters->TargetEdits[TFiltersPage::tbRejection], "120");
    // Checked before waiting, because afterwards the runner would be idle in either case.
    EXPECT_FALSE(Form->VerdictRunner->Busy());
    ASSERT_TRUE(settled());
    EXPECT_EQ(BandRow(4)[7], expected(4));
    // The new target has to change the text; otherwise a column that was never refreshed would
    // pass the line above.
    EXPECT_NE(BandRow(4)[7], shown);

    Form->PageControl1->setCurrentWidget(Form->TabSheet1);
    QAbstractItemModel* rows = Form->ListView1->model();
    rows->setData(rows->index(4, 0), Qt::Unchecked, Qt::CheckStateRole);
    // Changing the check state in the model stands in for the click on the box; the form's handler
    // is then called directly so that it takes the tick over.
    Form->ListView1Click();
    ASSERT_TRUE(settled());
    EXPECT_EQ(BandRow(4)[7], "");
    rows->setData(rows->index(4, 0), Qt::Checked, Qt::CheckStateRole);
    Form->ListView1Click();
    ASSERT_TRUE(settled());
    EXPECT_EQ(BandRow(4)[7], expected(4));
}

// Shortfall ranks the IFs by what the filters at hand leave: only with a table, one decimal, the
// working set's own score at its IF.
TEST_F(BandFilterWindowTest, ScanShortfallWeightingOnlyWithATable) {
    Open();
    EXPECT_FALSE(Scan()->RadioButton8->isEnabled());
    EXPECT_FALSE(Scan()->RadioButton8->isVisible()) << "shown with a table only";

    EditPlan([](TBands& bands) {
        bands[4].Filter = TBandFilter{TButterworthModel{3, 13900, 14450}, {}};
    });
    Form->SetMixer(PublishedMixer());
    Form->Edit1Change();
    EXPECT_TRUE(Scan()->RadioButton8->isVisible());
    // The button that appears must stand to the right of its neighbour without overlapping it.
    EXPECT_GT(Scan()->RadioButton8->geometry().left(), Scan()->RadioButton7->geometry().right());
    QTest::mouseClick(Scan()->RadioButton8, Qt::LeftButton);
    ASSERT_EQ(Scan()->Weighting(), TWeighting::wtShortfall);
    EXPECT_EQ(Document.Weighting(), TWeighting::wtShortfall);
    // A range of a single IF, the one the window is working at, gives one result row whose score
    // can be compared with the working set's own.
    SetRange("8867", "8867");
    ClickButton1();
    EXPECT_TRUE(Dialogs.Errors.isEmpty()) << Dialogs.Errors.join('\n').toStdString();
    const double score = Form->WorkingSet().Score(TWeighting::wtShortfall, Document.View());
    EXPECT_EQ(Column(0), QStringList{QString::fromStdString(FormatFixed(score, 1))});
    // A score of 0 would prove little; the three-pole filter has to leave a real shortfall.
    EXPECT_GT(score, 0);

    Form->SetMixer(std::nullopt);
    Form->Edit1Change();
    EXPECT_FALSE(Scan()->RadioButton8->isEnabled());
    // Without the table the shortfall cannot be worked out, so the choice falls back to another
    // weighting instead of staying on a disabled button.
    EXPECT_TRUE(Scan()->RadioButton4->isChecked());
}

} // namespace
} // namespace tarnwick::testing
