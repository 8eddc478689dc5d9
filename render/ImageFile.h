#pragma once

#include <QByteArray>
#include <QString>

namespace tarnwick {

// Replaces the file by the encoded image in one step, as every file the program writes: a failed
// write leaves no partial file and keeps any old one. Fails (TError "Unable to write to <name>.
// <the system's reason>"); empty bytes stand for an image that could not be encoded.
void WriteImageFile(const QString& fileName, const QByteArray& bytes);

} // namespace tarnwick
