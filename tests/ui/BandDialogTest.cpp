/*
 * Tests the band dialog by itself, without the main window: what OK accepts, refuses and rewrites
 * in the boxes, how long a name may be, and what the two functions that run the dialog hand back.
 * The form tests show the dialog without blocking and click it directly. NewBandDialog and
 * EditBandDialog return only after the dialog has closed, so their tests queue the steps with
 * WhenOpen before the call. Error messages land in TFakeDialogs, where they can be compared.
 */
#include "BandDialog.h"
#include "FakeDialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tarnwick::testing {
namespace {

struct OKCase {
    const char* name;
    const char* bandName;
    const char* fMin;
    const char* fMax;
    bool accepted;
    const char* error; // "" when none
    const char* nameAfter;
    const char* fMinAfter;
    const char* fMaxAfter;
};

// GoogleTest finds this through the type's namespace and prints a failing case by its name instead
// of dumping its bytes.
void PrintTo(const OKCase& c, std::ostream* os) {
    *os << c.name;
}

class BandDialogOK : public ::testing::TestWithParam<OKCase> {};

TEST_P(BandDialogOK, TidiesChecksAndCloses) {
    const OKCase& c = GetParam();
    TFakeDialogs dialogs;
    TForm2 form(dialogs);
    form.show();
    form.Edit1->setText(c.bandName);
    form.Edit2->setText(c.fMin);
    form.Edit3->setText(c.fMax);
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(form.result() == QDialog::Accepted, c.accepted);
    EXPECT_EQ(form.isVisible(), !c.accepted);
    EXPECT_EQ(dialogs.Errors, *c.error ? QStringList{c.error} : QStringList{});
    EXPECT_EQ(form.Edit1->text(), c.nameAfter);
    EXPECT_EQ(form.Edit2->text(), c.fMinAfter);
    EXPECT_EQ(form.Edit3->text(), c.fMaxAfter);
}

// OK checks the boxes in order and writes each one back as soon as it passes. In
// UpperFailsAfterLowerRewritten 01800 has already become 1800 when "2 000" stops the dialog, and
// the upper box stays as typed. The edges are not compared with each other, so -5 and -10 pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, BandDialogOK,
    ::testing::Values(
        OKCase{"AsDesigned", "???", "1800", "30000", true, "", "???", "1800", "30000"},
        OKCase{"NameTrimmed", "  40m \t", "7000", "7200", true, "", "40m", "7000", "7200"},
        OKCase{"NameOfSpacesOnly", "   ", "7000", "7200", false, "Band name is empty", "", "7000",
               "7200"},
        OKCase{"LeadingZeroDropped", "160", "01800", "+2000", true, "", "160", "1800", "2000"},
        OKCase{"LowerEdgeNotAnInteger", "160", "18k", "2000", false,
               "'18k' is not a valid integer value", "160", "18k", "2000"},
        OKCase{"UpperFailsAfterLowerRewritten", "160", "01800", "2 000", false,
               "'2 000' is not a valid integer value", "160", "1800", "2 000"},
        OKCase{"InvertedAndNegativeEdgesAccepted", "x", "-5", "-10", true, "", "x", "-5", "-10"}),
    [](const ::testing::TestParamInfo<OKCase>& info) { return std::string(info.param.name); });

TEST(BandDialog, NameTakesAtMost255Characters) {
    TFakeDialogs dialogs;
    TForm2 form(dialogs);
    form.show();
    form.Edit1->setFocus();
    form.Edit1->selectAll();
    // 254 characters leave room for one more: y becomes the 255th and z is dropped.
    QTest::keyClicks(form.Edit1, QString(254, 'x'));
    QTest::keyClicks(form.Edit1, "yz");
    EXPECT_EQ(form.Edit1->text(), QString(254, 'x') + "y");
    form.Edit1->selectAll();
    form.Edit1->insert(QString(300, 'p')); // a paste is cut at the limit
    EXPECT_EQ(form.Edit1->text(), QString(255, 'p'));
}

// Runs a band dialog operation and, once its window is up, the given steps.
template <class Steps> void WhenOpen(Steps steps) {
    // The timer fires once an event loop runs, here the dialog's own, so the window is already the
    // active modal one. Steps are copied because WhenOpen has returned by then, and they must
    // close the form or the waiting call does not return.
    QTimer::singleShot(0, [steps] {
        if (auto* form = qobject_cast<TForm2*>(QApplication::activeModalWidget()))
            steps(*form);
    });
}

TEST(NewBandDialog, OKPassesTheBoxesBack) {
    TFakeDialogs dialogs;
    TBandFields fields{"kept", "1", "2"};
    WhenOpen([](TForm2& form) {
        EXPECT_EQ(form.windowTitle(), "Add new band");
        form.Edit1->setText("6");
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    });
    EXPECT_TRUE(NewBandDialog(dialogs, nullptr, fields));
    // Only the name was typed; the edges are the dialog's own defaults, so the 1 and 2 passed in
    // did not fill the boxes.
    EXPECT_EQ((QStringList{fields.Name, fields.FMin, fields.FMax}),
              (QStringList{"6", "1800", "30000"}));
}

TEST(NewBandDialog, CancelLeavesTheParameters) {
    TFakeDialogs dialogs;
    TBandFields fields{"kept", "1", "2"};
    WhenOpen([](TForm2& form) {
        form.Edit1->setText("6");
        QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    });
    EXPECT_FALSE(NewBandDialog(dialogs, nullptr, fields));
    EXPECT_EQ((QStringList{fields.Name, fields.FMin, fields.FMax}),
              (QStringList{"kept", "1", "2"}));
}

TEST(EditBandDialog, StartsFromTheGivenTextsAndReturnsTheEdited) {
    TFakeDialogs dialogs;
    TBandFields fields{"20", "14000", "14350"};
    WhenOpen([](TForm2& form) {
        EXPECT_EQ(form.windowTitle(), "Edit band");
        EXPECT_EQ(form.Edit1->text(), "20");
        EXPECT_EQ(form.Edit2->text(), "14000");
        EXPECT_EQ(form.Edit3->text(), "14350");
        form.Edit2->setText(" 14100 ");
        QTest::keyClick(&form, Qt::Key_Enter);
    });
    EXPECT_TRUE(EditBandDialog(dialogs, nullptr, fields));
    EXPECT_EQ((QStringList{fields.Name, fields.FMin, fields.FMax}),
              (QStringList{"20", "14100", "14350"}));
}

} // namespace
} // namespace tarnwick::testing
