#pragma once

#include "engine/TextConvert.h"
#include "storage/FileEnding.h"

#include <CLI/CLI.hpp>

#include <string>

namespace tarnwick {

// What --output may name: an image (.png or .svg) and, where the command also writes its values
// as a table, a .csv file.
enum class TOutputKinds { Images, DataOrImages };

inline CLI::Validator OutputFileName(TOutputKinds kinds) {
    const bool data = kinds == TOutputKinds::DataOrImages;
    return CLI::Validator(
        [data](const std::string& name) {
            if ((data && HasEnding(name, ".csv")) || IsImageName(name))
                return std::string();
            return QuotedText(name) +
                   (data ? " must end in .csv, .png or .svg" : " must end in .png or .svg");
        },
        "", data ? "output file name" : "image file name");
}

} // namespace tarnwick
