#pragma once

#include <QString>

namespace tarnwick {

// The image format a saved picture takes from its file name's ending, in any letter case.
inline bool IsPng(const QString& fileName) {
    return fileName.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
}

inline bool IsSvg(const QString& fileName) {
    return fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
}

// A name ending in .png or .svg: the two kinds of saved image.
inline bool IsImageName(const QString& fileName) {
    return IsPng(fileName) || IsSvg(fileName);
}

} // namespace tarnwick
