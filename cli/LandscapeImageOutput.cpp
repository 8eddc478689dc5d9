#include "LandscapeImageOutput.h"

#include "TextConvert.h"

namespace tarnwick {

void SaveLandscapeImageFile(const std::string& fileName, const TLandscape&, const TCalculation&,
                            const TScanSettings&) {
    throw TError("Cannot write \"" + fileName + "\": landscape images are not available yet");
}

} // namespace tarnwick
