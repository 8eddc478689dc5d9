#pragma once

#include <QFont>

namespace tarnwick {

// The windows' font at a character height in pixels: "Tahoma" when it is installed, else the
// system's sans face, in its condensed cut where the family has one, so that captions keep
// within the sizes laid out for Tahoma's narrow letters.
QFont FormFont(int pixelSize);

} // namespace tarnwick
