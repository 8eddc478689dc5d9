#pragma once

#include "engine/BandChart.h"

class QPainter;

namespace tarnwick {

// Paints a row's shapes in order: rectangles filled without outline (right and bottom
// exclusive; an empty one paints nothing), vertical lines solid in their pen width. Leaves
// the painter's state as it found it.
void PaintChartRow(QPainter& painter, const TChartShapes& shapes);

} // namespace tarnwick
