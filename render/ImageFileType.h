#pragma once

#include "storage/FileEnding.h"

#include <QString>

namespace tarnwick {

// The image format a saved picture takes from its file name's ending (storage/FileEnding.h).
inline bool IsPng(const QString& fileName) {
    return IsPngName(fileName.toStdString());
}

inline bool IsSvg(const QString& fileName) {
    return IsSvgName(fileName.toStdString());
}

inline bool IsImageName(const QString& fileName) {
    return IsImageName(fileName.toStdString());
}

} // namespace tarnwick
