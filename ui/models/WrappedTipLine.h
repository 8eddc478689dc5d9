#pragma once

#include <QString>
#include <QStringList>

namespace tarnwick {

// The widest a tip's line is made, in pixels of the tip font: about 60 characters.
inline constexpr int TipLineWidth = 420;

// A lead followed by items joined by a separator, broken into lines ("\n") of at most
// TipLineWidth pixels in the tip font. A line breaks only between items (an item wider than a
// line gets one of its own) and the lines after the first are indented.
QString WrappedTipLine(const QString& lead, const QStringList& items, const QString& separator);

} // namespace tarnwick
