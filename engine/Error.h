#pragma once

#include <stdexcept>

namespace tarnwick {

// A failure the user is told about: the message is shown as it stands.
class TError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

} // namespace tarnwick
