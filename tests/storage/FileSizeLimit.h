#pragma once

#include <csignal>
#include <sys/resource.h>

namespace tarnwick::testing {

// Lets no file of this process grow beyond a few bytes, as a full disk would.
class TFileSizeLimit {
  public:
    explicit TFileSizeLimit(rlim_t bytes) {
        OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &OldLimit);
        rlimit limited = OldLimit;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~TFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &OldLimit);
        std::signal(SIGXFSZ, OldHandler);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

  private:
    rlimit OldLimit{};
    void (*OldHandler)(int) = nullptr;
};

} // namespace tarnwick::testing
