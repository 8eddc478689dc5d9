/*
 * Gives the storage tests a folder of their own, byte-exact file access and a way to compare error
 * messages. A test keeps a TTempFolder alive while it uses paths from it, since its destructor
 * deletes the folder.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "engine/Error.h"

namespace tarnwick::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TTempFolder {
  public:
    TTempFolder() {
        std::random_device seed;
        Root = std::filesystem::temp_directory_path() /
               ("tarnwick-storage-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directory(Root);
    }
    ~TTempFolder() {
        // Nothing may throw from here, so errors are dropped. Rights are added first because a
        // folder its owner cannot write to could not be emptied.
        std::error_code ignored;
        std::filesystem::permissions(Root, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(Root, ignored);
    }
    // A copy would delete the same folder a second time.
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    std::string Path(const std::string& name) const { return (Root / name).string(); }
    const std::filesystem::path& Folder() const { return Root; }

  private:
    std::filesystem::path Root;
};

inline std::string ReadBytes(const std::string& path) {
    // Binary mode keeps CR LF as stored; a missing file reads as "".
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The message of the TError (or other exception) that the call raises, or "" when none.
template <typename Call> std::string MessageOf(Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

} // namespace tarnwick::testing
