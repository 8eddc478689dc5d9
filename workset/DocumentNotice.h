#pragma once

#include <cstddef>
#include <optional>

namespace tarnwick {

// What a change of a document touched, as flags: the windows redraw what shows it.
enum TDocumentChange : unsigned {
    dcBands = 1u << 0,       // the bands or their limits (names, edges, ticks, schemes, order)
    dcFilters = 1u << 1,     // a band's filter
    dcSettings = 1u << 2,    // the five settings a map holds
    dcTable = 1u << 3,       // the mixer spur table
    dcTargets = 1u << 4,     // what the filters must achieve
    dcFile = 1u << 5,        // the map file's name
    dcChoices = 1u << 6,     // how the results are weighed and shown (view, weighting, ...)
    dcHistory = 1u << 7,     // what undo and redo would do
    dcSecondStage = 1u << 8, // the second conversion and its mixer
};

// Everything of the plan itself, as opposed to the choices and the history.
constexpr unsigned dcPlan =
    dcBands | dcFilters | dcSettings | dcTable | dcTargets | dcFile | dcSecondStage;

// One notice to the windows: what changed and, after an undo or redo that put bands back, the
// first of them, for the band list to show it selected.
struct TDocumentNotice {
    unsigned Changes = 0;
    std::optional<std::size_t> BroughtBack;

    bool Touches(unsigned changes) const { return (Changes & changes) != 0; }
};

} // namespace tarnwick
