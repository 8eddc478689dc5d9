// Saves a picture of the main window on its "Band Chart" page as it opens on a fresh start,
// with the info tip of the pointer resting on the receive range of the last row, for the
// documentation: tarnwick-chart-screenshot <file.png>. Run it under a display (e.g. xvfb-run).
#include "BandChart.h"
#include "TDesktopDialogs.h"
#include "TListView.h"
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

namespace {

// Middle of the first receive range (the upper bar) of a chart row, or the row's middle.
QPoint ReceiveRangeOf(const tarnwick::TForm1& form, int row) {
    const tarnwick::TListView& list = *form.ListView3;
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

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: tarnwick-chart-screenshot <file.png>\n", stderr);
        return 2;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnwick"));
    const QTemporaryDir folder;
    tarnwick::TDesktopDialogs dialogs;
    tarnwick::TForm1 form1(dialogs, folder.path());
    form1.show();
    form1.PageControl1->setCurrentIndex(1);
    int result = 1;
    QTimer::singleShot(500, [&] {
        QWidget* viewport = form1.ListView3->viewport();
        const QPoint pointer = ReceiveRangeOf(form1, form1.ListView3->rowCount() - 1);
        QHelpEvent rest(QEvent::ToolTip, pointer, viewport->mapToGlobal(pointer));
        QApplication::sendEvent(viewport, &rest);
        QTimer::singleShot(500, [&] {
            QPixmap shot = form1.grab();
            // The tip is a window of its own: lay its picture over the window's, kept inside
            // it as a screen edge would keep it.
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (!window->inherits("QTipLabel") || !window->isVisible())
                    continue;
                QPoint at = form1.mapFromGlobal(window->pos());
                at.setX(std::min(at.x(), shot.width() - window->width()));
                QPainter painter(&shot);
                painter.drawPixmap(at, window->grab());
            }
            result = shot.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
            QApplication::quit();
        });
    });
    QApplication::exec();
    return result;
}
