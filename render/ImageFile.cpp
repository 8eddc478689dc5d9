#include "ImageFile.h"

#include "AtomicFile.h"
#include "LocalName.h"
#include "TextConvert.h"

#include <string_view>

namespace tarnwick {

void WriteImageFile(const QString& fileName, const QByteArray& bytes) {
    const std::string failure = "Unable to write to " + fileName.toStdString() + ". ";
    if (bytes.isEmpty())
        throw TError(failure + "The image could not be encoded");
    if (const std::error_code error = WriteFileAtomically(
            LocalName(fileName),
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        throw TError(failure + error.message());
}

} // namespace tarnwick
