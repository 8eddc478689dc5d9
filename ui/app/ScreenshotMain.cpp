// Saves a picture of the main window as it opens on a fresh start, for the documentation:
// tarnwick-screenshot [--band-chart|--landscape|--filters] <file.png>. With --band-chart the
// window is on its "Band Chart" page, with the info tip of the pointer resting on the receive
// range of the last row; with --landscape on its "IF Landscape" page after a sweep of the Scan IF
// window's default range, with the tip of the pointer resting just right of the IF line; with
// --filters on its "Filters" page for the 40 m band, with the mixer table of docs/examples and a
// 3-pole model on the band that falls short of one entry. --scan-if saves the Scan IF window
// after a sweep of its default range; --band-dialog the band dialog editing that 40 m band with
// its model; --mixer-dialog the mixer spur table dialog holding that table; --second-if the
// "Second IF" page of the built-in plan with a second IF of 455 kHz and that table.
// Run it under a display (e.g. xvfb-run).
#include "DesktopIdentity.h"
#include "MainWindow.h"
#include "ScanIFWindow.h"
#include "TDesktopDialogs.h"
#include "TEdit.h"
#include "TFiltersPage.h"
#include "TLandscapePage.h"
#include "TVirtualListView.h"
#include "engine/BandFilter.h"
#include "engine/MixerTable.h"
#include "render/ChartScene.h"
#include "render/ImageFile.h"
#include "render/TLandscapePlot.h"
#include <QCheckBox>

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string_view>

namespace {

// Middle of the first receive range (the upper bar) of a chart row, or the row's middle.
QPoint ReceiveRangeOf(const tarnwick::TForm1& form, int row) {
    const tarnwick::TVirtualListView& list = *form.ListView3;
    const int top = list.rowViewportPosition(row);
    const tarnwick::TChartRect bounds{0, top, list.viewport()->width(), top + list.rowHeight(row)};
    const int mid = (bounds.Top + bounds.Bottom) / 2;
    const tarnwick::TCalculation& shown = *form.Results();
    const tarnwick::TChartScene scene{form.WorkingSet().Bands(), shown.Spurs, shown.Chart,
                                      shown.View};
    for (const tarnwick::TChartShape& shape :
         RowShapesIn(scene, bounds, list.columnWidth(0), list.Data(row))) {
        if (shape.Kind == tarnwick::TChartShapeKind::ckRectangle && shape.Bottom < mid)
            return {(shape.Left + shape.Right) / 2, shape.Top + 4};
    }
    return {bounds.Right / 2, mid};
}

void RestPointerOnLastChartRow(tarnwick::TForm1& form) {
    QWidget* viewport = form.ListView3->viewport();
    const QPoint pointer = ReceiveRangeOf(form, form.ListView3->rowCount() - 1);
    QHelpEvent rest(QEvent::ToolTip, pointer, viewport->mapToGlobal(pointer));
    QApplication::sendEvent(viewport, &rest);
}

void RestPointerOnLandscape(tarnwick::TForm1& form) {
    tarnwick::TLandscapePlot* plot = form.Landscape->Plot;
    const QPoint pointer(static_cast<int>(plot->xAxis->coordToPixel(8867)) + 6,
                         plot->axisRect()->rect().center().y());
    QHelpEvent rest(QEvent::ToolTip, pointer, plot->mapToGlobal(pointer));
    QApplication::sendEvent(plot, &rest);
}

// The tip is a window of its own: its picture is laid over the window's, kept inside it as a
// screen edge would keep it.
QPixmap GrabWithTip(tarnwick::TForm1& form) {
    QPixmap shot = form.grab();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->inherits("QTipLabel") || !window->isVisible())
            continue;
        QPoint at = form.mapFromGlobal(window->pos());
        at.setX(std::min(at.x(), shot.width() - window->width()));
        QPainter painter(&shot);
        painter.drawPixmap(at, window->grab());
    }
    return shot;
}

// The mixer spur table of docs/examples/mixer.csv: dB below the wanted output for signal
// harmonics m = 0..5 (rows) and LO harmonics n = 0..5 (columns); R(0, 0) not given.
tarnwick::TMixer ExampleMixer() {
    constexpr std::optional<double> none;
    const std::optional<double> cells[6][6] = {
        {none, 20, 35, 40, 50, 55}, {25, 0, 35, 15, 40, 25},  {60, 60, 65, 60, 65, 65},
        {70, 68, 75, 65, 75, 70},   {90, 85, 90, 85, 90, 85}, {90, 90, 90, 80, 90, 85},
    };
    tarnwick::TMixer mixer;
    mixer.Table = tarnwick::TMixerTable(6, 6);
    for (std::int32_t m = 0; m < 6; ++m)
        for (std::int32_t n = 0; n < 6; ++n)
            mixer.Table.SetRejection(m, n, cells[m][n]);
    return mixer;
}

// The 40 m band (the third of the built-in plan) with a 3-pole model, and the mixer table.
void ShowFiltersOf40m(tarnwick::TForm1& form, tarnwick::TDocument& document) {
    constexpr int band40m = 2;
    document.Change("Edit", tarnwick::TStepNaming::Action, [](tarnwick::TWorkingSet& work) {
        work.SetFilter(band40m,
                       tarnwick::TBandFilter{tarnwick::TButterworthModel{3, 6800, 7400}, {}});
    });
    form.SetMixer(ExampleMixer());
    form.ListView1->selectRow(band40m);
    form.PageControl1->setCurrentWidget(form.TabSheet4);
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view option = argc > 1 ? std::string_view(argv[1]) : std::string_view();
    const bool bandChart = option == "--band-chart";
    const bool landscape = option == "--landscape";
    const bool filters = option == "--filters";
    const bool scanIF = option == "--scan-if";
    const bool bandDialog = option == "--band-dialog";
    const bool mixerDialog = option == "--mixer-dialog";
    const bool secondIF = option == "--second-if";
    const bool dialog = bandDialog || mixerDialog;
    const int fileArgument =
        bandChart || landscape || filters || scanIF || dialog || secondIF ? 2 : 1;
    if (argc <= fileArgument) {
        std::fputs("usage: tarnwick-screenshot [--band-chart|--landscape|--filters|--scan-if|"
                   "--band-dialog|--mixer-dialog|--second-if] <file.png>\n",
                   stderr);
        return 2;
    }
    const QString fileName = QString::fromLocal8Bit(argv[fileArgument]);
    QApplication application(argc, argv);
    tarnwick::SetDesktopIdentity();
    const QTemporaryDir folder;
    tarnwick::TDesktopDialogs dialogs;
    tarnwick::TDocument document;
    tarnwick::TForm1 form1(dialogs, document, folder.path());
    form1.show();
    if (bandChart)
        form1.PageControl1->setCurrentIndex(1);
    if (landscape) {
        form1.Form3->Edit1->setText(QStringLiteral("8367"));
        form1.Form3->Edit2->setText(QStringLiteral("9367"));
        form1.Form3->Button1Click();
        form1.PageControl1->setCurrentIndex(2);
    }
    if (secondIF) {
        form1.SetMixer(ExampleMixer());
        form1.SecondIFCheckBox->click();
        form1.IF2Edit->setText(QStringLiteral("455"));
        form1.PageControl1->setCurrentWidget(form1.TabSheet5);
    }
    if (filters || dialog)
        ShowFiltersOf40m(form1, document);
    if (scanIF) {
        form1.Button2->click();
        form1.Form3->Button1Click();
    }
    int result = 1;
    const auto save = [&](const QPixmap& shot) {
        try {
            tarnwick::WriteImageFile(fileName, tarnwick::PngBytesOf(shot.toImage()));
            result = 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "tarnwick-screenshot: %s\n", e.what());
        }
        QApplication::quit();
    };
    QTimer poll;
    QTimer::singleShot(500, [&] {
        if (bandChart) {
            RestPointerOnLastChartRow(form1);
            QTimer::singleShot(500, [&] { save(GrabWithTip(form1)); });
        } else if (landscape) {
            // The landscape arrives from the background.
            QObject::connect(&poll, &QTimer::timeout, [&] {
                if (form1.Landscape->Busy() || !form1.Landscape->Plot->Values())
                    return;
                poll.stop();
                // Other pages follow the same change for a moment and would take the tip away.
                QTimer::singleShot(1000, [&] {
                    form1.Landscape->Plot->replot();
                    RestPointerOnLandscape(form1);
                    QTimer::singleShot(150, [&] { save(GrabWithTip(form1)); });
                });
            });
            poll.start(100);
        } else if (filters) {
            // The requirements arrive from the background.
            QObject::connect(&poll, &QTimer::timeout, [&] {
                if (form1.Filters->Busy() || !form1.Filters->Requirements())
                    return;
                poll.stop();
                save(form1.grab());
            });
            poll.start(100);
        } else if (scanIF) {
            save(form1.Form3->grab());
        } else if (dialog) {
            // The dialog runs its own loop: it is saved and closed from within it.
            QTimer::singleShot(500, [&] {
                QWidget* shown = QApplication::activeModalWidget();
                if (shown) {
                    save(shown->grab());
                    shown->close();
                }
            });
            (bandDialog ? form1.Edit5 : form1.MixerTable1)->trigger();
        } else {
            save(form1.grab());
        }
    });
    QApplication::exec();
    return result;
}
