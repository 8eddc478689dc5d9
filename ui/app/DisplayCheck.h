#pragma once

namespace tarnwick {

// True when Qt has somewhere to show windows: an X11 or Wayland display, or a platform
// plugin chosen through QT_QPA_PLATFORM. Without one Qt would abort on start.
bool DisplayConfigured();

// What the program says before it stops for want of a display.
inline constexpr const char* NoDisplayMessage =
    "tarnwick: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
    "Start it from a desktop session, or choose a Qt platform with QT_QPA_PLATFORM.\n";

} // namespace tarnwick
