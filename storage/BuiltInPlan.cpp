/*
 * Builds the starting band list with its limits in kHz, using trLOminusRF for "160" to "30" and
 * trRFminusLO for "20" to "10".
 */
#include "storage/BuiltInPlan.h"

namespace tarnwick {

TBands BuiltInPlan() {
    TBands bands;
    AddBand(bands, "160", true, 1800, 2000, trLOminusRF);
    AddBand(bands, "80", true, 3500, 3800, trLOminusRF);
    AddBand(bands, "40", true, 7000, 7200, trLOminusRF);
    AddBand(bands, "30", true, 10100, 10150, trLOminusRF);
    AddBand(bands, "20", true, 14000, 14350, trRFminusLO);
    AddBand(bands, "17", true, 18068, 18168, trRFminusLO);
    AddBand(bands, "15", true, 21000, 21450, trRFminusLO);
    AddBand(bands, "12", true, 24890, 24990, trRFminusLO);
    AddBand(bands, "10", true, 28000, 29700, trRFminusLO);
    // Spans all the bands above, with one transform for the whole range.
    AddBand(bands, "All", false, 1800, 30000, trLOminusRF);
    return bands;
}

} // namespace tarnwick
