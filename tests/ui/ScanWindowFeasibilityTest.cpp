// The Scan IF window's ranking beside the plan's feasibility: entries at which some band would
// have no positive LO keep their place, greyed, with a tip naming those bands.
#include "ScanWindowFixture.h"

#include <QPalette>

namespace tarnwick::testing {
namespace {

TEST_F(ScanWindowTest, EntriesWhereThePlanFailsStayInPlaceGreyedWithTheBandsInTheirTip) {
    // From IF 14000 on, band "20" (14000..14350 kHz, "IF = RF - LO") has no positive LO.
    Sweep("13990", "14010");
    const TRanking direct = DirectRanking(13990, 14010);
    const TVirtualListView* list = Scan()->ListView1;
    ASSERT_EQ(list->rowCount(), direct.RankCount());
    const QColor normal = list->palette().color(QPalette::Text);
    const QColor grey = Scan()->palette().color(QPalette::Disabled, QPalette::Text);
    ASSERT_NE(normal, grey);
    int greyed = 0;
    for (int row = 0; row < list->rowCount(); ++row) {
        const TRankEntry& entry = direct.Entries()[static_cast<std::size_t>(row)];
        ASSERT_EQ(list->Data(row), (entry.FirstIF + entry.LastIF) / 2) << row;
        const bool fails = list->Data(row) >= 14000;
        greyed += fails;
        for (int column = 0; column < 2; ++column) {
            const QModelIndex cell = list->model()->index(row, column);
            EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QBrush>().color() == grey, fails) << row;
            EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(),
                      fails ? "No positive LO for \"20\"" : "")
                << row;
        }
    }
    EXPECT_GT(greyed, 0);
    EXPECT_LT(greyed, list->rowCount());
}

} // namespace
} // namespace tarnwick::testing
