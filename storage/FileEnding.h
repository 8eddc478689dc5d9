#pragma once

#include <algorithm>
#include <string_view>

namespace tarnwick {

// Whether the file name ends in `ending` (such as ".png"), its ASCII letters in any case.
inline bool HasEnding(std::string_view fileName, std::string_view ending) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return fileName.size() >= ending.size() &&
           std::equal(ending.begin(), ending.end(), fileName.end() - ending.size(),
                      [&](char a, char b) { return lower(a) == lower(b); });
}

// The image format a saved picture takes from its file name's ending, in any letter case.
inline bool IsPngName(std::string_view fileName) {
    return HasEnding(fileName, ".png");
}

inline bool IsSvgName(std::string_view fileName) {
    return HasEnding(fileName, ".svg");
}

// A name ending in .png or .svg: the two kinds of saved image.
inline bool IsImageName(std::string_view fileName) {
    return IsPngName(fileName) || IsSvgName(fileName);
}

} // namespace tarnwick
