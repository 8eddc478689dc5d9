/*
 * Checks how dragging a band changes the plan's order, first with MoveBand() on a plain list, then
 * through the form's handlers for start, over and drop. Those are called directly, so no real drag
 * runs. DragItem carries the dragged row from start to drop and is -1 when no drag is under way.
 * Bands with one-letter names let an order be compared as a string.
 */
#include "MainWindowFixture.h"
#include "workset/MoveBand.h"

namespace tarnwick::testing {
namespace {

TBands Bands(const std::string& names) {
    TBands bands;
    for (const char name : names)
        AddBand(bands, std::string(1, name), true, 1000, 2000, trLOminusRF);
    return bands;
}

std::string Names(const TBands& bands) {
    std::string names;
    for (const TBand& band : bands)
        names += band.Name;
    return names;
}

struct MoveCase {
    const char* name;
    int from;
    int to; // -1: empty space below the rows
    const char* order;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

class MoveRule : public ::testing::TestWithParam<MoveCase> {};

// The band ends at the index of the target in either direction. From 0 to 3, A is taken out of
// ABCDE, leaving BCDE, and put in at index 3: BCDAE. From 3 to 0, D goes in at index 0: DABCE.
TEST_P(MoveRule, PutsTheDraggedBandWhereTheDropSays) {
    TBands bands = Bands("ABCDE");
    MoveBand(bands, GetParam().from, GetParam().to);
    EXPECT_EQ(Names(bands), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveRule,
    ::testing::Values(MoveCase{"DownLandsAfterTheTarget", 0, 3, "BCDAE"},
                      MoveCase{"UpLandsBeforeTheTarget", 3, 0, "DABCE"},
                      MoveCase{"OntoTheNextRow", 0, 1, "BACDE"},
                      MoveCase{"EmptySpaceMovesToTheEnd", 1, -1, "ACDEB"},
                      MoveCase{"LastOnEmptySpaceStays", 4, -1, "ABCDE"},
                      MoveCase{"OntoItselfStays", 2, 2, "ABCDE"},
                      MoveCase{"RowOutsideThePlanMovesNothing", 5, 0, "ABCDE"}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

class DragDropTest : public MainWindowTest {
  protected:
    void UsePlan(const std::string& names) {
        EditPlan([&](TBands& bands) { bands = Bands(names); });
    }

    // What the drop of row `from` on row `to` (-1: empty space) does to the shown list.
    std::string Drop(int from, int to) {
        // The drag takes the selected row, so the row is clicked first.
        ClickRow(from);
        Form->ListView1StartDrag();
        Form->ListView1DragDrop(to);
        std::string shown;
        for (int row = 0; row < Form->ListView1->rowCount(); ++row)
            shown += Form->ListView1->Caption(row).toStdString();
        return shown;
    }
};

TEST_F(DragDropTest, TargetRowIsTheRowUnderThePointerOrNoneBelowTheRows) {
    const TVirtualListView* list = Form->ListView1;
    // Any column will do for finding the row, and the cell's top left pixel already belongs to it.
    const QRect third = list->visualRect(list->model()->index(2, 4));
    EXPECT_EQ(list->RowAt(third.center()), 2);
    EXPECT_EQ(list->RowAt(third.topLeft()), 2);
    const QRect last = list->visualRect(list->model()->index(9, 0));
    EXPECT_EQ(list->RowAt(QPoint(10, last.bottom() + 3)), -1);
}

TEST_F(DragDropTest, DropRebuildsTheListInTheNewOrder) {
    UsePlan("ABCDE");
    EXPECT_EQ(Drop(0, 3), "BCDAE");
    // The drops build on one another. In BACDE row 1 is A, which goes to the end; as row 4 it is
    // then last, and empty space leaves it there.
    EXPECT_EQ(Drop(3, 0), "ABCDE");
    EXPECT_EQ(Drop(0, 1), "BACDE");
    EXPECT_EQ(Drop(1, -1), "BCDEA");
    EXPECT_EQ(Drop(4, -1), "BCDEA");
    EXPECT_EQ(Names(Plan()), "BCDEA");
    EXPECT_EQ(Form->DragItem, -1);
    EXPECT_EQ(Form->ListView1->SelectedRow(), -1);
}

TEST_F(DragDropTest, DropRecalculatesWithTheNewIndices) {
    Drop(0, 9); // "160" to the end
    ASSERT_EQ(Plan().size(), 10u);
    EXPECT_EQ(Plan()[9].Name, "160");
    ASSERT_FALSE(ReportRows().empty());
    EXPECT_EQ(ReportRows().front()[0], "160");
    // The guard range moved with the band: 1800 less 3 % is 1746 and 2000 plus 3 % is 2060.
    EXPECT_EQ(BandRow(9)[8], "1746 ... 2060");
}

TEST_F(DragDropTest, DragOverRefusesTheDraggedRowOnly) {
    EXPECT_FALSE(Form->ListView1DragOver(1)); // no drag started
    ClickRow(2);
    Form->ListView1StartDrag();
    EXPECT_EQ(Form->DragItem, 2);
    EXPECT_FALSE(Form->ListView1DragOver(2));
    EXPECT_TRUE(Form->ListView1DragOver(0));
    EXPECT_TRUE(Form->ListView1DragOver(-1));
}

TEST_F(DragDropTest, DragStartWithoutSelectionDropsNothing) {
    Form->ListView1StartDrag();
    EXPECT_EQ(Form->DragItem, -1);
    Form->ListView1DragDrop(3);
    EXPECT_EQ(Plan(), WorkedExamplePlan());
}

// With no valid IF the move must still reach plan and list, and DragItem must be reset. The fault
// is kept in SettingsFault without an error box.
TEST_F(DragDropTest, DropWhileTheIFIsNoIntegerMovesAndEndsTheDrag) {
    ClickRow(0);
    Form->ListView1StartDrag();
    Form->Edit1->setText("x");
    Form->ListView1DragDrop(2);
    EXPECT_EQ(Form->DragItem, -1);
    EXPECT_EQ(Plan()[2].Name, "160");
    EXPECT_EQ(Form->ListView1->Caption(2), "160");
    EXPECT_EQ(Form->SettingsFault, "'x' is not a valid integer value");
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

} // namespace
} // namespace tarnwick::testing
