#pragma once

#include "LandscapePicture.h"

#include <QSize>
#include <QString>

#include <memory>

class QImage;

namespace tarnwick {

class TLandscapePlot;

inline constexpr int MaxLandscapeImageSide = 16384;

// A landscape image: the values, the marks over them and the IFs shown (kHz).
struct TLandscapeImage {
    std::shared_ptr<const TLandscape> Values;
    TLandscapeMarks Marks;
    std::int32_t FirstIF = 0;
    std::int32_t LastIF = 0;
    QSize Size{800, 400};
};

// Lays an unshown plot out at the image's size and shows the image's values, marks and IFs.
void ShowLandscape(TLandscapePlot& plot, const TLandscapeImage& image);

// The landscape drawn as the window's page draws it, numbers with a point. Needs a QApplication.
QImage RenderLandscape(const TLandscapeImage& image);

// Writes the landscape as PNG or SVG, chosen by the file name's ending (either case); the file
// is replaced in one step, and a failed save leaves any previous file whole. Fails with TError
// on a side outside 1..MaxLandscapeImageSide, no values, another ending, or "Unable to write to
// <name>. <reason>" (WriteImageFile). Needs a QApplication.
void SaveLandscapeImage(const QString& fileName, const TLandscapeImage& image);

} // namespace tarnwick
