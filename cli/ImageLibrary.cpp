/*
 * Finds, loads and calls the shared library that draws images. Open loads it through LoadEntry,
 * which tries two folders based on the program's path, and keeps the entry point that Draw calls.
 */
#include "ImageLibrary.h"

#include "engine/Error.h"

#include <dlfcn.h>

#include <array>
#include <filesystem>
#include <string>

namespace tarnwick {

namespace {

std::filesystem::path ProgramFolder() {
    std::error_code error;
    // The link names the real executable, so a start through a symlink elsewhere still finds the
    // library beside the installation.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        throw TError("Cannot write images: the program's own folder is unknown (" +
                     error.message() + ")");
    return program.parent_path();
}

// The installed library folder, then the program's own.
std::array<std::filesystem::path, 2>
ImageLibraryFolders(const std::filesystem::path& programFolder) {
    // Normalised as text, so that a folder such as /opt/bin/../lib reads /opt/lib in the error
    // message.
    return {(programFolder / TARNWICK_IMAGE_LIBRARY_FOLDER).lexically_normal(), programFolder};
}

TDrawImageEntry* LoadEntry() {
    const auto folders = ImageLibraryFolders(ProgramFolder());
    for (const std::filesystem::path& folder : folders) {
        const std::filesystem::path file = folder / ImageLibraryFileName;
        if (!std::filesystem::exists(file))
            continue;
        // Never closed: the drawing libraries it brings stay for the rest of the run.
        void* library = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        // A library that exists but does not load ends the search; the second folder is tried just
        // when the first has no such file.
        if (library == nullptr)
            throw TError("Cannot load the image library: " + std::string(::dlerror()));
        void* entry = ::dlsym(library, ImageEntryName);
        if (entry == nullptr)
            throw TError("The image library " + file.string() + " is not tarnwick-cli's (" +
                         ImageEntryName + " is missing)");
        return reinterpret_cast<TDrawImageEntry*>(entry);
    }
    throw TError(std::string("Cannot write images without ") + ImageLibraryFileName +
                 ", which is in neither " + folders[0].string() + " nor " + folders[1].string());
}

} // namespace

const TImageLibrary& TImageLibrary::Open() {
    // Initialised once, even with several threads; if LoadEntry throws, the next call tries again.
    static const TImageLibrary library(LoadEntry());
    return library;
}

void TImageLibrary::Draw(const TImageRequest& request) const {
    std::string error;
    // The cast pointer carries no type check, so the revision lets the library refuse a request
    // laid out differently.
    Entry(ImageInterfaceRevision, request, error);
    if (!error.empty())
        throw TError(error);
}

} // namespace tarnwick
