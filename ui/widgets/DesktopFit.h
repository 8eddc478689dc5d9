#pragma once

namespace tarnwick {

// Outer height (pixels) a window opens with on a desktop of the given height: a window
// taller than the desktop is cut to the desktop's height less 32 pixels, any other keeps its
// height.
inline int FittedOuterHeight(int outerHeight, int desktopHeight) {
    return desktopHeight < outerHeight ? desktopHeight - 32 : outerHeight;
}

} // namespace tarnwick
