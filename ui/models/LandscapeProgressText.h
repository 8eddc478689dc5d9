#pragma once

#include <QString>

#include <cstdint>

namespace tarnwick {

// How far a landscape computation has come, for the page's status: "Computing ... 12000 of
// 1000001 IFs", and once a second has shown the pace, ", about 5 min left" at the pace so far;
// another count names its own unit ("pairs").
QString LandscapeProgressText(std::int64_t done, std::int64_t total, std::int64_t elapsedMs,
                              const QString& unit = QStringLiteral("IFs"));

// A time left as a person reads it: "40 s", "5 min", "2 h 10 min" (never below 1 s).
QString TimeLeftText(std::int64_t milliseconds);

} // namespace tarnwick
