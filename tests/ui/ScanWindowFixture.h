#pragma once

#include "MainWindowFixture.h"
#include "ScanIFWindow.h"
#include "TVirtualListView.h"
#include "scan/ScanIFRange.h"

#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace tarnwick::testing {

// The main window with its Scan IF window. Every caption the Scan IF window takes is recorded,
// and DuringSweep runs inside the sweep's progress step, as the caption changes.
class ScanWindowTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        QObject::connect(Scan(), &QWidget::windowTitleChanged, Scan(),
                         [this](const QString& title) {
                             Titles << title;
                             if (DuringSweep)
                                 DuringSweep(title);
                         });
    }

    TForm3* Scan() const { return Form->Form3; }

    // The main window's "Scan IF Wizard" button.
    void ClickScanIFWizard() { QTest::mouseClick(Form->Button2, Qt::LeftButton); }

    void Open() {
        ClickScanIFWizard();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Scan()));
    }

    void SetRange(const QString& start, const QString& stop) {
        Scan()->Edit1->setText(start);
        Scan()->Edit2->setText(stop);
    }

    void ClickButton1() { QTest::mouseClick(Scan()->Button1, Qt::LeftButton); }

    // Opens the window and sweeps start..stop with its other settings as they are.
    void Sweep(const QString& start, const QString& stop) {
        Open();
        SetRange(start, stop);
        ClickButton1();
    }

    // The ranking the sweep itself leaves for the main window's plan and the given settings.
    TRanking DirectRanking(std::int32_t start, std::int32_t stop, bool weightByOrder = true) const {
        TScanSettings settings;
        settings.StartIF = start;
        settings.StopIF = stop;
        settings.WeightByOrder = weightByOrder;
        return ScanIFRange(Plan(), settings, {});
    }

    static std::vector<int> MiddleIFs(const TRanking& ranking) {
        std::vector<int> middles;
        for (const TRankEntry& entry : ranking.Entries())
            middles.push_back((entry.FirstIF + entry.LastIF) / 2);
        return middles;
    }

    // The row data of the results list, top to bottom.
    std::vector<int> RowData() const {
        std::vector<int> data;
        for (int row = 0; row < Scan()->ListView1->rowCount(); ++row)
            data.push_back(Scan()->ListView1->Data(row));
        return data;
    }

    // The texts of one column of the results list: 0 "Quality", 1 "Freq".
    QStringList Column(int column) const {
        QStringList texts;
        for (int row = 0; row < Scan()->ListView1->rowCount(); ++row)
            texts << Scan()->ListView1->model()->index(row, column).data().toString();
        return texts;
    }

    // Titles from the given one on.
    QStringList TitlesSince(qsizetype first) const { return Titles.mid(first); }

    QStringList Titles;
    std::function<void(const QString&)> DuringSweep;
};

} // namespace tarnwick::testing
