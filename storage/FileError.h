#pragma once

#include "engine/Error.h"

#include <string>

namespace tarnwick {

// Why a file that is a device, FIFO or socket is neither read nor replaced.
inline constexpr const char* NotRegularFileText = "It is not a regular file";

// A file the system refused to read or write: the message as the user is told it, and the
// system's error number (errno), so that a caller can tell a missing file from a refused one.
class TFileError : public TError {
  public:
    TFileError(const std::string& message, int errorNumber)
        : TError(message), Number(errorNumber) {}

    int ErrorNumber() const { return Number; }

  private:
    int Number;
};

} // namespace tarnwick
