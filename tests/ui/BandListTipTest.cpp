/*
 * Sends tool-tip events to the main window's band list and compares the tip that appears with what
 * the list's model holds. Both tests first edit the plan through the fixture, then read text,
 * colour or tip from the model, and only then rest the pointer on a cell with TipOnFirstRow. The
 * visible tip belongs to the whole application, so each test hides a leftover one before it
 * starts.
 */
#include "MainWindowFixture.h"

#include <QBrush>
#include <QHelpEvent>
#include <QToolTip>

namespace tarnwick::testing {
namespace {

struct TTipCase {
    const char* Name;
    std::string BandName;
    int Column;
    bool Tip; // the cell's whole text shows as its tip
};

void PrintTo(const TTipCase& c, std::ostream* out) {
    *out << c.Name;
}

class BandListTest : public MainWindowTest {
  protected:
    // The tip the band list shows for the pointer resting on a cell of the first row.
    QString TipOnFirstRow(int column) const {
        QTableView* list = Form->ListView1;
        const QPoint pos = list->visualRect(list->model()->index(0, column)).center();
        QWidget* viewport = list->viewport();
        // visualRect answers in viewport coordinates, so the event must go to the viewport and not
        // to the table itself.
        QHelpEvent event(QEvent::ToolTip, pos, viewport->mapToGlobal(pos));
        QCoreApplication::sendEvent(viewport, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

class BandListTip : public BandListTest, public ::testing::WithParamInterface<TTipCase> {};

TEST_P(BandListTip, ShowsTheWholeTextOfACellThatCutsItShort) {
    QToolTip::hideText();
    EditPlan([&](TBands& bands) { bands[0].Name = GetParam().BandName; });
    const QString text = Form->ListView1->model()->index(0, GetParam().Column).data().toString();
    EXPECT_EQ(TipOnFirstRow(GetParam().Column), GetParam().Tip ? text : QString());
}

// The last case keeps the long name but asks column 1, so a name cut short in column 0 must not
// give its neighbour a tip.
INSTANTIATE_TEST_SUITE_P(
    Cells, BandListTip,
    ::testing::Values(TTipCase{"ShortName", "160", 0, false},
                      TTipCase{"LongName", "160 m, the whole top band", 0, true},
                      TTipCase{"LongestName", std::string(255, 'W'), 0, true},
                      TTipCase{"EdgeThatFits", "160 m, the whole top band", 1, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BandListTest, ABandWhoseFMinIsAboveFMaxIsRedWithATipThatSaysWhy) {
    QToolTip::hideText();
    EditPlan([](TBands& bands) { std::swap(bands[0].FMin, bands[0].FMax); });
    const QString why =
        QStringLiteral("FMin is above FMax: no receive spur is found inside this band");
    const QAbstractItemModel* model = Form->ListView1->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        EXPECT_EQ(model->index(0, column).data(Qt::ForegroundRole).value<QBrush>().color(),
                  QColor(Qt::red))
            << column;
        // Row 1 keeps its range, so an invalid QVariant here shows that the red belongs to the
        // faulty row and not to the whole list.
        EXPECT_EQ(model->index(1, column).data(Qt::ForegroundRole), QVariant()) << column;
    }
    EXPECT_EQ(TipOnFirstRow(1), why);
    EXPECT_EQ(model->index(1, 1).data(Qt::ToolTipRole), QVariant());
}

} // namespace
} // namespace tarnwick::testing
