// render/ may draw with the chart's geometry, but not write a file past workset/.
#include "storage/AtomicFile.h"

void Draw() {
    auto rows = ChartRows(bands);
}
