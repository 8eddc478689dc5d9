/*
 * Draws a row's shapes in list order, so that a later shape covers an earlier one where they
 * overlap.
 */
#include "render/PaintChartRow.h"

#include "render/ChartStyle.h"

#include <QPainter>
#include <QPen>

namespace tarnwick {

void PaintChartRow(QPainter& painter, const TChartShapes& shapes) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const TChartShape& s : shapes) {
        const QColor color = ChartColor(s.Color);
        if (s.Kind == TChartShapeKind::ckRectangle) {
            if (s.Right > s.Left && s.Bottom > s.Top)
                painter.fillRect(QRect(s.Left, s.Top, s.Right - s.Left, s.Bottom - s.Top), color);
        } else {
            // The flat cap keeps a wide pen from running past the line's ends by half its width.
            painter.setPen(QPen(color, s.PenWidth, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(s.Left, s.Top, s.Left, s.Bottom);
        }
    }
    painter.restore();
}

} // namespace tarnwick
