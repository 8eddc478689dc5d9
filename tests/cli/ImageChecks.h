#pragma once

#include <QColor>
#include <QImage>

namespace tarnwick::testing {

// Whether any pixel of the image has the colour.
inline bool Holds(const QImage& image, const QColor& color) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == color.rgb())
                return true;
    return false;
}

// The dark pixels of the image's top 20 rows: where its header line or title is written.
inline int DarkPixelsAtTheTop(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

} // namespace tarnwick::testing
