#pragma once

namespace tarnwick {

// Names the program as the desktop knows it: the application name "Tarnwick" (also the window
// class on X11, which the desktop entry's StartupWMClass names), the desktop entry's file name
// (the window's app id on Wayland), and the window icon, the installed SVG built into the
// program. Call once the application object exists.
void SetDesktopIdentity();

} // namespace tarnwick
