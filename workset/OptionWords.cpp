/*
 * Tells which weightings and which report order need a mixer spur table, and refuses such a
 * choice, naming its option word, when there is no table.
 */
#include "workset/OptionWords.h"

namespace tarnwick {

bool NeedsMixerTable(TWeighting weighting) {
    return weighting == TWeighting::wtLevel || weighting == TWeighting::wtPoles ||
           weighting == TWeighting::wtShortfall;
}

bool NeedsMixerTable(TReportSort sort) {
    return sort == TReportSort::rsLevel;
}

void CheckTableFor(TWeighting weighting, bool hasTable) {
    if (NeedsMixerTable(weighting) && !hasTable)
        throw TNeedsMixerTable(WordOf(WeightingWords, weighting));
}

void CheckTableFor(TReportSort sort, bool hasTable) {
    if (NeedsMixerTable(sort) && !hasTable)
        throw TNeedsMixerTable(WordOf(SortWords, sort));
}

} // namespace tarnwick
