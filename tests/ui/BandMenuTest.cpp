/*
 * Checks the context menu of the band list: which items are enabled and which scheme is marked for
 * a given row, IF and scheme, the order of the items, and what the scheme items do to the selected
 * band. The menu is opened by a context menu event, which brings the actions up to date; they keep
 * that state after the menu is hidden, so it is read from them afterwards. A scheme item changes
 * the band's Transform, and the list row and the report have to follow.
 */
#include "MainWindowFixture.h"

#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QMenu>

namespace tarnwick::testing {
namespace {

class BandMenuTest : public MainWindowTest {
  protected:
    // Opens the band list's context menu as a right click does; false when it stays closed.
    bool OpenMenu() {
        QWidget* viewport = Form->ListView1->viewport();
        // No mouse press goes with the event, so the selection made by the test stays as it is,
        // even though the position lies near the top of the list.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                viewport->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(viewport, &event);
        // sendEvent returns after the event has been handled, so the menu must already be showing
        // here if it opens at all. It is hidden again so that the next call starts from a closed
        // menu.
        const bool open = Form->PopupMenu1->isVisible();
        Form->PopupMenu1->hide();
        return open;
    }

    static bool On(const QAction* item) { return item->isEnabled(); }
};

struct MenuCase {
    const char* name;
    int row; // -1: none selected
    const char* ifText;
    int transform; // -1: as the built-in plan has it
    bool vfo1, vfo2, vfo3, edit, remove;
    // Expected marks of the three scheme items, in the order of vfo1 to vfo3. They are not checked
    // when no row is selected.
    bool mark1, mark2, mark3;
};

void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuEnabling : public BandMenuTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuEnabling, FollowsSelectionIFAndScheme) {
    const MenuCase& c = GetParam();
    Form->Edit1->setText(c.ifText);
    // A case that sets a scheme must also name a row, because the row is used as the index into
    // the plan.
    if (c.transform >= 0)
        EditPlan(
            [&](TBands& bands) { bands[static_cast<std::size_t>(c.row)].Transform = c.transform; });
    if (c.row >= 0)
        ClickRow(c.row);
    ASSERT_TRUE(OpenMenu());
    EXPECT_EQ(On(Form->trVFO1), c.vfo1);
    EXPECT_EQ(On(Form->trVFO2), c.vfo2);
    EXPECT_EQ(On(Form->trVFO3), c.vfo3);
    EXPECT_EQ(On(Form->Edit5), c.edit);
    EXPECT_EQ(On(Form->Delete1), c.remove);
    for (const QAction* always :
         {Form->Add1, Form->Load1, Form->Save1, Form->LoadDefault1, Form->MixerTable1})
        EXPECT_TRUE(On(always)) << always->text().toStdString();
    if (c.row >= 0) {
        EXPECT_EQ(Form->trVFO1->isChecked(), c.mark1);
        EXPECT_EQ(Form->trVFO2->isChecked(), c.mark2);
        EXPECT_EQ(Form->trVFO3->isChecked(), c.mark3);
    }
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

// An item is enabled when its oscillator frequency stays above zero over the whole band. RF - LO
// needs the IF below the lower edge: 14000 - 8867 = 5133 is fine for the 20 m band, but at an IF
// of 14000 nothing is left. RF + LO needs the IF above the upper edge, so 2000 is too low for a
// band ending at 2000. The mark shows the scheme the band has, even one that its IF of 15000 has
// made impossible.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuEnabling,
    ::testing::Values(
        MenuCase{"NoRowSelected", -1, "8867", -1, false, false, false, false, false, false, false,
                 false},
        MenuCase{"Band160", 0, "8867", -1, true, false, true, true, true, true, false, false},
        MenuCase{"Band20", 4, "8867", -1, true, true, false, true, true, false, true, false},
        MenuCase{"IFAtLowerEdge", 4, "14000", -1, true, false, false, true, true, false, true,
                 false},
        MenuCase{"IFAtUpperEdge", 0, "2000", -1, true, false, false, true, true, true, false,
                 false},
        MenuCase{"UnknownSchemeMarksNone", 0, "8867", 0, true, false, true, true, true, false,
                 false, false},
        MenuCase{"SchemeNoLongerRealisable", 4, "15000", -1, true, false, true, true, true, false,
                 true, false},
        MenuCase{"IFEvenWithARowSelectedCanBeNegative", 0, "-5", -1, true, true, false, true, true,
                 true, false, false}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

TEST_F(BandMenuTest, SeparatorsAndItemsInOrder) {
    QStringList items;
    for (const QAction* item : Form->PopupMenu1->actions())
        items << (item->isSeparator() ? "-" : item->text());
    EXPECT_EQ(items, (QStringList{"Undo", "Redo", "-", "IF = LO - RF", "IF = RF - LO",
                                  "IF = RF + LO", "-", "Add", "Edit", "Delete", "-", "Load ...",
                                  "Save ...", "-", "Load Default", "-", "Mixer spur table ...",
                                  "Second mixer spur table ..."}));
    EXPECT_TRUE(Form->trVFO1->actionGroup()->isExclusive());
}

TEST_F(BandMenuTest, NonIntegerIFKeepsTheMenuClosedWhenARowIsSelected) {
    Form->Edit1->setText("88x");
    // Drops whatever the change of the text has reported, so that only messages from opening the
    // menu count.
    Dialogs.Errors.clear();
    EXPECT_TRUE(OpenMenu());
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
    Form->ListView1->selectRow(0);
    EXPECT_FALSE(OpenMenu());
    EXPECT_EQ(Dialogs.Errors, QStringList{"'88x' is not a valid integer value"});
}

struct SchemeCase {
    const char* name;
    // A member pointer, because the cases are built before any test has a form; each test applies
    // it to its own window.
    QAction* TForm1::*item;
    QStringList columns; // "IF=", "LO Min", "LO Max", "Inverse"
};

void PrintTo(const SchemeCase& c, std::ostream* os) {
    *os << c.name;
}

class SchemeCommand : public BandMenuTest, public ::testing::WithParamInterface<SchemeCase> {};

TEST_P(SchemeCommand, ChangesTheSelectedBandAndKeepsTheSelection) {
    const SchemeCase& c = GetParam();
    ClickRow(0);
    (Form.get()->*c.item)->trigger();
    // Four columns starting at index 3, in the order given for SchemeCase.
    EXPECT_EQ(BandRow(0).mid(3, 4), c.columns);
    EXPECT_EQ(Form->ListView1->SelectedRow(), 0);
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

// The band runs from 1800 to 2000 at an IF of 8867. RF + LO puts the oscillator between 8867 -
// 2000 = 6867 and 8867 - 1800 = 7067; LO - RF puts it between 10667 and 10867 and inverts the
// band. RF - LO would need a negative frequency, so its columns stay empty although the scheme is
// set.
INSTANTIATE_TEST_SUITE_P(
    Schemes, SchemeCommand,
    ::testing::Values(SchemeCase{"RFplusLO", &TForm1::trVFO3, {"RF + LO", "6867", "7067", ""}},
                      SchemeCase{"RFminusLONotFeasible", &TForm1::trVFO2, {"RF - LO", "", "", ""}},
                      SchemeCase{"LOminusRF", &TForm1::trVFO1, {"LO - RF", "10667", "10867", "+"}}),
    [](const ::testing::TestParamInfo<SchemeCase>& info) { return std::string(info.param.name); });

TEST_F(BandMenuTest, SchemeChangeRecalculates) {
    ClickRow(0);
    Form->trVFO3->trigger();
    EXPECT_EQ(Plan()[0].Transform, trRFplusLO);
    // Guards the index below. The test asks for no recalculation itself, so the changed figure has
    // to come from triggering the item.
    ASSERT_FALSE(ReportRows().empty());
    EXPECT_NE(ReportRows()[0][3], "10.837");
}

} // namespace
} // namespace tarnwick::testing
