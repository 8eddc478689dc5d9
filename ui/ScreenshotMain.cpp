// Saves a picture of the main window as it opens on a fresh start, for the documentation:
// tarnwick-screenshot [--band-chart] <file.png>. With --band-chart the window is on its "Band
// Chart" page, with the info tip of the pointer resting on the receive range of the last row.
// Run it under a display (e.g. xvfb-run).
#include "BandChart.h"
#include "TDesktopDialogs.h"
#include "TVirtualListView.h"
#include "Unit1.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace {

// Middle of the first receive range (the upper bar) of a chart row, or the row's middle.
QPoint ReceiveRangeOf(const tarnwick::TForm1& form, int row) {
    const tarnwick::TVirtualListView& list = *form.ListView3;
    const int top = list.rowViewportPosition(row);
    const tarnwick::TChartRect bounds{0, top, list.viewport()->width(), top + list.rowHeight(row)};
    const int mid = (bounds.Top + bounds.Bottom) / 2;
    for (const tarnwick::TChartShape& shape :
         ChartRowShapes(bounds, list.columnWidth(0), list.Data(row), form.Bands, form.Spurs,
                        form.ChartSpan, form.ChartLeadIn, form.View())) {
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

} // namespace

int main(int argc, char** argv) {
    const bool bandChart = argc > 1 && std::string_view(argv[1]) == "--band-chart";
    const int fileArgument = bandChart ? 2 : 1;
    if (argc <= fileArgument) {
        std::fputs("usage: tarnwick-screenshot [--band-chart] <file.png>\n", stderr);
        return 2;
    }
    const QString fileName = QString::fromLocal8Bit(argv[fileArgument]);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    const QTemporaryDir folder;
    tarnwick::TDesktopDialogs dialogs;
    tarnwick::TForm1 form1(dialogs, folder.path());
    form1.show();
    if (bandChart)
        form1.PageControl1->setCurrentIndex(1);
    int result = 1;
    const auto save = [&](const QPixmap& shot) {
        result = shot.save(fileName) ? 0 : 1;
        QApplication::quit();
    };
    QTimer::singleShot(500, [&] {
        if (!bandChart) {
            save(form1.grab());
            return;
        }
        RestPointerOnLastChartRow(form1);
        QTimer::singleShot(500, [&] { save(GrabWithTip(form1)); });
    });
    QApplication::exec();
    return result;
}
