#pragma once

#include "FakeDialogs.h"
#include "MainWindow.h"
#include "TEdit.h"
#include "TReportModel.h"
#include "TVirtualListView.h"
#include "WorkedExample.h"

#include <QHelpEvent>
#include <QImage>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tarnwick::testing {

// A main window started in an empty temporary folder, shown on the headless screen, with
// every blocking question answered by a fake.
class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { Start(); }

    void Start() {
        Form.reset();
        Form = std::make_unique<TForm1>(Dialogs, Document, Folder.path());
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    }

    QString PathOf(const QString& name) const { return Folder.filePath(name); }

    // The window's bands, as its working set holds them.
    const TBands& Plan() const { return Form->WorkingSet().Bands(); }

    // Edits the bands as one user action, shown at once.
    void EditPlan(const std::function<void(TBands&)>& edit) {
        TBands bands = Plan();
        edit(bands);
        Document.Change("Edit", TStepNaming::Action,
                        [&](TWorkingSet& work) { work.SetBands(std::move(bands)); });
    }

    // The calculation the result pages show.
    const TCalculation& Calculated() const { return *Form->Results(); }

    // Replaces the whole text of a box the way a user does: select all, type.
    static void TypeInto(TEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    void ClickRow(int row, int column = 1) {
        QTableView* list = Form->ListView1;
        const QRect cell = list->visualRect(list->model()->index(row, column));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // The texts of band list row i: caption, then the eight columns.
    QStringList BandRow(int row) const {
        QStringList cells{Form->ListView1->Caption(row)};
        for (int i = 0; i < 8; ++i)
            cells << Form->ListView1->SubItem(row, i);
        return cells;
    }

    std::vector<TSpurListRow> ReportRows() const { return Form->ReportModel->Rows(); }

    // Shows the chart page with its rows 657 px wide, as in the worked example.
    void ShowChartPage() {
        Form->PageControl1->setCurrentIndex(1);
        QWidget* viewport = Form->ListView3->viewport();
        Form->resize(Form->width() + 657 - viewport->width(), Form->height());
        ASSERT_TRUE(QTest::qWaitFor([&] { return viewport->width() == 657; }));
    }

    QImage Chart() const { return Form->ListView3->viewport()->grab().toImage(); }

    // The tip the chart shows for the pointer resting at a point of its viewport.
    QString ChartTipAt(QPoint pos) const {
        QWidget* viewport = Form->ListView3->viewport();
        QHelpEvent event(QEvent::ToolTip, pos, viewport->mapToGlobal(pos));
        QCoreApplication::sendEvent(viewport, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    // Top of the 10 m row, the ninth.
    int TenMetresTop() const { return Form->ListView3->rowViewportPosition(8); }

    QTemporaryDir Folder;
    TFakeDialogs Dialogs;
    TDocument Document;
    std::unique_ptr<TForm1> Form;
};

} // namespace tarnwick::testing
