// A front end's file with one fault of each kind the check finds.
#include "engine/BandPlan.h"
#include "engine/SpurSearch.h"
#include "BandPlan.h"
#include <QString>

void Show() {
    // SearchSpurs(plan) in a comment is no call, nor is "SearchSpurs(" in a string.
    const char* text = "SearchSpurs(";
    auto spurs = SearchSpurs(bands, settings);
    auto more = tarnwick::SearchSpurs(bands, settings);
    auto fine = work.SearchSpurs(settings);
    auto rows = ChartRows(bands);
}
