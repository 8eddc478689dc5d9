#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>

#include "engine/Error.h"

class QImage;
class QPaintDevice;

namespace tarnwick {

// Replaces the file by the encoded image in one step, as every file the program writes: a failed
// write leaves no partial file and keeps any old one. Fails (TError "Unable to write to <name>.
// <the system's reason>"); empty bytes stand for an image that could not be encoded.
void WriteImageFile(const QString& fileName, const QByteArray& bytes);

// The image encoded as PNG; empty when it could not be encoded.
QByteArray PngBytesOf(const QImage& image);

// An SVG drawing of `size` pixels titled `title`: `paint` draws on the device it is given with a
// painter it begins and ends itself, and says whether both worked; empty when they did not.
QByteArray SvgBytesOf(QSize size, const QString& title,
                      const std::function<bool(QPaintDevice& device)>& paint);

} // namespace tarnwick
