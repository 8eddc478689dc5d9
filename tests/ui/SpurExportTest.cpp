/*
 * Saves the spur list through the window's own action and compares the file with the expected
 * bytes. Export() queues a file name for the fake dialogs, triggers the action and reads the
 * result back, and most cases vary the state before that call. The others look at the menu, a
 * cancelled dialog and a path that cannot be written.
 */
#include "MainWindowFixture.h"
#include "WorkedExample.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QTableView>

namespace tarnwick::testing {
namespace {

class SpurExportTest : public MainWindowTest {
  protected:
    QByteArray Export(const QString& name) {
        const QString path = PathOf(name);
        // The name must be queued before the trigger, as the dialog is answered during it.
        Dialogs.FileNames.push_back(path);
        Form->Savespurs1->trigger();
        // Opened without the Text flag, so line endings are compared too.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }
};

TEST_F(SpurExportTest, WorkedExampleGivesItsExactBytes) {
    EXPECT_EQ(Export("spurs.txt"), QByteArray(WorkedExampleSpurListFile));
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

TEST_F(SpurExportTest, ReachedThroughTheReportListsMenu) {
    QWidget* viewport = Form->ListView2->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            viewport->mapToGlobal(QPoint(5, 5)));
    // sendEvent() returns only after the event is handled, so the menu must open without blocking.
    QApplication::sendEvent(viewport, &event);
    EXPECT_TRUE(Form->PopupMenu2->isVisible());
    Form->PopupMenu2->hide();
    ASSERT_EQ(Form->PopupMenu2->actions().size(), 1);
    EXPECT_EQ(Form->Savespurs1->text(), "Save spurs ...");
    EXPECT_TRUE(Form->Savespurs1->isEnabled());
}

TEST_F(SpurExportTest, EmptyReportGivesAnEmptyFile) {
    EditPlan([](TBands& bands) {
        for (TBand& band : bands)
            band.Selected = false;
    });
    EXPECT_EQ(Export("empty.txt"), QByteArray());
}

TEST_F(SpurExportTest, ExistingFileIsReplacedWhole) {
    QFile old(PathOf("spurs.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Any x left behind by the export would break the comparison.
    old.write(QByteArray(5000, 'x'));
    old.close();
    EXPECT_EQ(Export("spurs.txt"), QByteArray(WorkedExampleSpurListFile));
}

TEST_F(SpurExportTest, WritesTheListShownNotTheSettings) {
    // Unticks automatic recalculation, so the list still belongs to IF 8867 when 9500 is typed.
    QTest::mouseClick(Form->RecalcCheckBox, Qt::LeftButton);
    TypeInto(Form->Edit1, "9500");
    EXPECT_EQ(Export("older.txt"), QByteArray(WorkedExampleSpurListFile));
}

TEST_F(SpurExportTest, CancelWritesNothingAndTheNameIsOfferedAgain) {
    Export("first.txt");
    // No second name is queued, so this dialog ends without one.
    Form->Savespurs1->trigger();
    ASSERT_EQ(Dialogs.FileDialogs.size(), 2u);
    EXPECT_EQ(Dialogs.FileDialogs[1].FileName, PathOf("first.txt"));
    EXPECT_EQ(Form->SaveDialog2.FileName, PathOf("first.txt"));
}

TEST_F(SpurExportTest, UnwritablePlaceReportsTheFileError) {
    Dialogs.FileNames.push_back(PathOf("no-such-folder/spurs.txt"));
    Form->Savespurs1->trigger();
    ASSERT_EQ(Dialogs.Errors.size(), 1);
    EXPECT_TRUE(Dialogs.Errors[0].startsWith("Cannot create file"))
        << Dialogs.Errors[0].toStdString();
}

} // namespace
} // namespace tarnwick::testing
