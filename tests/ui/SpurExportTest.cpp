#include "MainWindowFixture.h"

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
        Dialogs.FileNames.push_back(path);
        Form->Savespurs1->trigger();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }
};

// The worked example's report as its file holds it.
const char WorkedExampleFile[] =
    "160\tRX\t1.970\t10.837\t11+\t10*RF-LO\t10*1.970-10.837\r\n"
    "80\tRX\t3.547\t12.414\t7+\t6*RF-LO\t6*3.547-12.414\r\n"
    "40\tRX\t7.094\t15.961\t11+\t8*RF-3*LO\t8*7.094-3*15.961\r\n"
    "20\tRX\t14.187\t5.320\t9+\t7*LO-2*RF\t7*5.320-2*14.187\r\n"
    "17\tTX\t17.734\tany\t2\t2*IF\t2*8.867\r\n"
    "17\tTX\t18.402...18.602\t9.201...9.301\t2\t2*LO\t2*LO\r\n"
    "15\tTX\t21.931...22.093\t12.133...12.174\t7\t4*LO-3*IF\t4*LO-3*8.867\r\n"
    "10\tRX/TX\t29.399...30.591\t19.133...19.729\t3\t2*LO-RF\t2*19.133-29.399\r\n"
    "10\tRX\t29.557\t20.690\t15\t9*LO-6*RF\t9*20.690-6*29.557\r\n";

TEST_F(SpurExportTest, WorkedExampleGivesItsExactBytes) {
    EXPECT_EQ(Export("spurs.txt"), QByteArray(WorkedExampleFile));
    EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

TEST_F(SpurExportTest, ReachedThroughTheReportListsMenu) {
    QWidget* viewport = Form->ListView2->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            viewport->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(viewport, &event);
    EXPECT_TRUE(Form->PopupMenu2->isVisible());
    Form->PopupMenu2->hide();
    ASSERT_EQ(Form->PopupMenu2->actions().size(), 1);
    EXPECT_EQ(Form->Savespurs1->text(), "Save spurs ...");
    EXPECT_TRUE(Form->Savespurs1->isEnabled());
}

TEST_F(SpurExportTest, EmptyReportGivesAnEmptyFile) {
    for (TBand& band : Form->Bands)
        band.Selected = false;
    Form->RefreshBandList();
    EXPECT_EQ(Export("empty.txt"), QByteArray());
}

TEST_F(SpurExportTest, ExistingFileIsReplacedWhole) {
    QFile old(PathOf("spurs.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(5000, 'x'));
    old.close();
    EXPECT_EQ(Export("spurs.txt"), QByteArray(WorkedExampleFile));
}

TEST_F(SpurExportTest, WritesTheListShownNotTheSettings) {
    QTest::mouseClick(Form->RecalcCheckBox, Qt::LeftButton);
    TypeInto(Form->Edit1, "9500");
    EXPECT_EQ(Export("older.txt"), QByteArray(WorkedExampleFile));
}

TEST_F(SpurExportTest, CancelWritesNothingAndTheNameIsOfferedAgain) {
    Export("first.txt");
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
