#pragma once

#include "engine/Error.h"

#include <string>
#include <string_view>

namespace tarnwick {

// A bad value in a section of a map: TError "[<section>] <key>: <problem>".
[[noreturn]] inline void FailInSection(std::string_view section, std::string_view key,
                                       const std::string& problem) {
    throw TError("[" + std::string(section) + "] " + std::string(key) + ": " + problem);
}

// The conversion's result, or its failure with the section and key named.
template <typename Convert>
auto CheckedInSection(std::string_view section, std::string_view key, Convert convert) {
    try {
        return convert();
    } catch (const TError& e) {
        FailInSection(section, key, e.what());
    }
}

} // namespace tarnwick
