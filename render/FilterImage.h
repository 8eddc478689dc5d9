#pragma once

#include "FilterPicture.h"

#include <QSize>
#include <QString>

namespace tarnwick {

inline constexpr int MaxFilterImageSide = 16384;

// Writes the filter graph of a picture as PNG or SVG, chosen by the file name's ending (either
// case), drawn as the window's page draws it with numbers with a point; the file is replaced in
// one step, and a failed save leaves any previous file whole. Fails with TError on a side outside
// 1..MaxFilterImageSide, another ending, or "Unable to write to <name>. <reason>"
// (WriteImageFile). Needs a QApplication.
void SaveFilterImage(const QString& fileName, const TFilterPicture& picture, QSize size);

} // namespace tarnwick
