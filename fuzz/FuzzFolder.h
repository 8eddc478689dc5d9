#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh folder for the files of one fuzzing run, removed when the run ends.
class TFuzzFolder {
  public:
    TFuzzFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-fuzz-XXXXXX");
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        Folder = pattern;
    }
    ~TFuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Folder, ignored);
    }
    TFuzzFolder(const TFuzzFolder&) = delete;
    TFuzzFolder& operator=(const TFuzzFolder&) = delete;

    const std::filesystem::path& Path() const { return Folder; }

  private:
    std::filesystem::path Folder;
};

// The run's one folder, made on first use.
inline const std::filesystem::path& FuzzFolder() {
    static const TFuzzFolder folder;
    return folder.Path();
}
