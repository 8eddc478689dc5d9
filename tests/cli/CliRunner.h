#pragma once

#include "RunCli.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace tarnwick::testing {

struct TCliResult {
    int Status = 0;
    std::string Out;
    std::string Err;
};

// Runs the command line in-process, as "tarnwick-cli" followed by the arguments.
inline TCliResult RunCliWith(const std::vector<std::string>& args) {
    std::vector<const char*> argv{"tarnwick-cli"};
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    std::ostringstream out;
    std::ostringstream err;
    TCliResult result;
    result.Status = RunCli(static_cast<int>(argv.size()), argv.data(), out, err);
    result.Out = out.str();
    result.Err = err.str();
    return result;
}

// A map file under maps/ in the source tree.
inline std::string MapPath(const std::string& name) {
    return std::string(TARNWICK_CLI_MAPS) + "/" + name;
}

// A file in a fresh temporary folder, removed with the folder.
class TTempMap {
  public:
    explicit TTempMap(const std::string& bytes) {
        std::random_device seed;
        Root = std::filesystem::temp_directory_path() /
               ("tarnwick-cli-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directory(Root);
        std::ofstream(Path(), std::ios::binary) << bytes;
    }
    ~TTempMap() {
        std::error_code ignored;
        std::filesystem::remove_all(Root, ignored);
    }
    TTempMap(const TTempMap&) = delete;
    TTempMap& operator=(const TTempMap&) = delete;

    std::string Path() const { return (Root / "map.ifm").string(); }

  private:
    std::filesystem::path Root;
};

} // namespace tarnwick::testing
