#pragma once

#include <QColor>

#include <cstdint>

namespace tarnwick {

// A colour word (red + 256 * green + 65536 * blue) as a Qt colour.
inline QColor ColorFromWord(std::int32_t word) {
    return QColor(word & 0xFF, (word >> 8) & 0xFF, (word >> 16) & 0xFF);
}

} // namespace tarnwick
