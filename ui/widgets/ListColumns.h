#pragma once

#include <QString>

#include <Qt>
#include <vector>

class QTableView;

namespace tarnwick {

// Width a list gives a column whose width was never set.
inline constexpr int DefaultColumnWidth = 50;
// Width of the last column that takes up the rest of the list's width.
inline constexpr int FillColumnWidth = -1;

struct TListColumn {
    QString Caption;
    int Width = DefaultColumnWidth; // pixels, or FillColumnWidth
    Qt::Alignment Alignment = Qt::AlignLeft;
};

using TListColumns = std::vector<TListColumn>;

// The look of a report-style list: grid lines, one whole row selected at a time, no editing
// in place, header clicks ignored, rows as high as the list's font needs. Call it after the
// list's font is set.
void ApplyReportStyle(QTableView& view);

// Column widths; a FillColumnWidth column (the last one) stretches with the list.
void ApplyColumnWidths(QTableView& view, const TListColumns& columns);

} // namespace tarnwick
