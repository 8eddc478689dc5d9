/*
 * Adds, edits and deletes bands through the main window and checks what reaches the plan, the band
 * list and the report. A test either installs DriveRealBandDialog, whose steps run on the real
 * form, or queues the texts of an answer in BandAnswers. Edit and Delete work on the selected row,
 * so ClickRow comes before them. The starting plan has ten bands, which puts an added one at index
 * 10.
 */
#include "BandDialog.h"
#include "MainWindowFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace tarnwick::testing {
namespace {

using BandEditTest = MainWindowTest;

TEST_F(BandEditTest, AddWithOKAppendsTheDesignedBand) {
    Dialogs.DriveRealBandDialog = [](TForm2& form) {
        EXPECT_EQ(form.windowTitle(), "Add new band");
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    };
    Form->Add1->trigger();
    ASSERT_EQ(Plan().size(), 11u);
    const TBand& added = Plan().back();
    EXPECT_EQ(added.Name, "???");
    EXPECT_EQ(added.FMin, 1800);
    EXPECT_EQ(added.FMax, 30000);
    EXPECT_TRUE(added.Selected);
    EXPECT_EQ(added.Transform, trLOminusRF);
    // At an IF of 8867 the oscillator runs from 1800 + 8867 = 10667 to 30000 + 8867 = 38867. The
    // last column is the band widened by 3 percent: 1800 * 0.97 = 1746 and 30000 * 1.03 = 30900.
    EXPECT_EQ(BandRow(10), (QStringList{"???", "1800", "30000", "LO - RF", "10667", "38867", "+",
                                        "", "1746 ... 30900"}));
    EXPECT_TRUE(Form->ListView1->Checked(10));
    EXPECT_EQ(Form->ListView1->SelectedRow(), -1);
}

TEST_F(BandEditTest, AddOpensWithTheProposedNameSelectedSoTypingReplacesIt) {
    Dialogs.DriveRealBandDialog = [](TForm2& form) {
        EXPECT_EQ(form.focusWidget(), form.Edit1);
        EXPECT_EQ(form.Edit1->selectedText(), "???");
        QTest::keyClicks(form.Edit1, "6m");
        QTest::keyClick(&form, Qt::Key_Return);
    };
    Form->Add1->trigger();
    ASSERT_EQ(Plan().size(), 11u);
    EXPECT_EQ(Plan().back().Name, "6m");
}

TEST_F(BandEditTest, DialogErrorsKeepItOpenUntilCorrected) {
    // Captures this because the errors are read while the dialog is still open. The list then
    // holds one message for each of the two refused clicks.
    Dialogs.DriveRealBandDialog = [this](TForm2& form) {
        form.Edit1->setText("   ");
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(form.isVisible());
        form.Edit1->setText(" 6m ");
        form.Edit2->setText("050000");
        form.Edit3->setText("54k");
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.Edit1->text(), "6m");
        EXPECT_EQ(form.Edit2->text(), "50000");
        EXPECT_EQ(Dialogs.Errors,
                  (QStringList{"Band name is empty", "'54k' is not a valid integer value"}));
        form.Edit3->setText("54000");
        QTest::keyClick(&form, Qt::Key_Return);
    };
    Form->Add1->trigger();
    ASSERT_EQ(Plan().size(), 11u);
    EXPECT_EQ(Plan().back().Name, "6m");
    EXPECT_EQ(Plan().back().FMin, 50000);
    EXPECT_EQ(Plan().back().FMax, 54000);
}

TEST_F(BandEditTest, CancelOrEscapeChangesNothing) {
    Dialogs.DriveRealBandDialog = [](TForm2& form) {
        form.Edit1->setText("x");
        QTest::keyClick(&form, Qt::Key_Escape);
    };
    Form->Add1->trigger();
    Dialogs.DriveRealBandDialog = [](TForm2& form) {
        QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    };
    ClickRow(2);
    Form->Edit5->trigger();
    EXPECT_EQ(Plan(), WorkedExamplePlan());
}

TEST_F(BandEditTest, EditKeepsTickAndSchemeAndOffersTheBand) {
    // Unticked first, since an added band starts ticked: an edit that built the band afresh would
    // show up as Selected being true.
    EditPlan([](TBands& bands) { bands[4].Selected = false; });
    Dialogs.DriveRealBandDialog = [](TForm2& form) {
        EXPECT_EQ(form.windowTitle(), "Edit band");
        EXPECT_EQ(form.Edit1->text(), "20");
        EXPECT_EQ(form.Edit2->text(), "14000");
        EXPECT_EQ(form.Edit3->text(), "14350");
        form.Edit1->setText("20m");
        form.Edit3->setText("14300");
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    };
    ClickRow(4);
    Form->Edit5->trigger();
    const TBand& edited = Plan()[4];
    EXPECT_EQ(edited.Name, "20m");
    EXPECT_EQ(edited.FMax, 14300);
    EXPECT_FALSE(edited.Selected);
    EXPECT_EQ(edited.Transform, trRFminusLO);
    EXPECT_EQ(BandRow(4)[0], "20m");
    EXPECT_EQ(BandRow(4)[2], "14300");
}

TEST_F(BandEditTest, DoubleClickEdits) {
    Dialogs.BandAnswers.push_back({"160m", "1810", "2000"});
    // Column 2 is away from the check box in column 0, so the double click cannot land on the
    // tick.
    const QRect cell = Form->ListView1->visualRect(Form->ListView1->model()->index(0, 2));
    QTest::mouseDClick(Form->ListView1->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(Dialogs.BandDialogKinds, QStringList{"edit"});
    EXPECT_EQ(Plan()[0].Name, "160m");
    EXPECT_EQ(Plan()[0].FMin, 1810);
}

TEST_F(BandEditTest, DoubleClickBelowTheRowsWithARowStillSelectedEditsNothing) {
    ClickRow(2);
    // Five pixels above the bottom of the viewport; the assertion makes sure that the ten rows do
    // not reach down that far.
    const QPoint belowRows(20, Form->ListView1->viewport()->height() - 5);
    ASSERT_EQ(Form->ListView1->indexAt(belowRows), QModelIndex());
    QTest::mouseDClick(Form->ListView1->viewport(), Qt::LeftButton, {}, belowRows);
    EXPECT_TRUE(Dialogs.BandDialogKinds.isEmpty());
    EXPECT_EQ(Plan().size(), 10u);
}

TEST_F(BandEditTest, RightClickBelowTheRowsOffersNoRowToEditOrDelete) {
    ClickRow(2);
    const QPoint belowRows(20, Form->ListView1->viewport()->height() - 5);
    QTest::mouseClick(Form->ListView1->viewport(), Qt::RightButton, {}, belowRows);
    // A simulated mouse click brings no context menu event, so the handler that sets the state of
    // the items is called directly.
    Form->PopupMenu1Popup();
    EXPECT_FALSE(Form->Edit5->isEnabled());
    EXPECT_FALSE(Form->Delete1->isEnabled());
    Form->Delete1->trigger();
    EXPECT_TRUE(Dialogs.Questions.isEmpty());
    EXPECT_EQ(Plan().size(), 10u);
}

TEST_F(BandEditTest, EditWithoutSelectionDoesNothing) {
    // Calls the handler itself, past the enabled state of the menu item, so the handler has to
    // cope with a missing selection on its own.
    Form->Edit5Click();
    EXPECT_TRUE(Dialogs.BandDialogKinds.isEmpty());
}

TEST_F(BandEditTest, DeleteAsksAndRemovesOnlyOnYes) {
    ClickRow(2);
    Dialogs.ConfirmAnswers = {false};
    Form->Delete1->trigger();
    EXPECT_EQ(Dialogs.Questions, QStringList{"Delete band \"40\"?"});
    EXPECT_EQ(Plan().size(), 10u);

    Dialogs.ConfirmAnswers = {true};
    // No second ClickRow is needed: answering no leaves row 2 selected.
    Form->Delete1->trigger();
    ASSERT_EQ(Plan().size(), 9u);
    EXPECT_EQ(Plan()[2].Name, "30");
    EXPECT_EQ(Form->ListView1->rowCount(), 9);
    EXPECT_EQ(BandRow(2)[0], "30");
    EXPECT_EQ(Form->ListView1->SelectedRow(), -1);
    // The report names the band in its first column, so no row of the deleted band may be left
    // after the delete.
    for (const TSpurListRow& row : ReportRows())
        EXPECT_NE(row[0], "40");
}

} // namespace
} // namespace tarnwick::testing
