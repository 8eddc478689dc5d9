#pragma once

#include "ImageRequest.h"

namespace tarnwick {

// The file of the image library, the drawing code of the image outputs.
inline constexpr const char* ImageLibraryFileName = "tarnwick-images.so";

// The image library, opened on first use and kept loaded for the rest of the run. It is looked for
// from the running program's own folder: first in the installed library folder (<libdir>/tarnwick
// beside the installed bin/), then in the program's folder itself (the build folder, where it is
// built beside tarnwick-cli).
class TImageLibrary {
  public:
    // Fails with TError when the library is in none of the folders ("Cannot write images without
    // tarnwick-images.so, which is in neither <folder> nor <folder>"), cannot be loaded (the
    // loader's reason) or is not this program's (its entry point is missing).
    static const TImageLibrary& Open();

    // Draws the picture and replaces the file; fails with TError as the drawing does.
    void Draw(const TImageRequest& request) const;

  private:
    explicit TImageLibrary(TDrawImageEntry* entry) : Entry(entry) {}

    TDrawImageEntry* Entry;
};

} // namespace tarnwick
