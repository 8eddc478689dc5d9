#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

namespace tarnwick {

// A one-line progress bar for a long sweep. It appears only on a terminal and only once the
// sweep has run for half a second, is redrawn at most ten times a second, and is wiped at the
// end so that nothing of it stays on the screen.
class TProgressBar {
  public:
    TProgressBar(std::ostream& terminal, bool isTerminal)
        : FTerminal(terminal), FEnabled(isTerminal), FStart(Clock::now()) {}
    ~TProgressBar() {
        if (FDrawn)
            FTerminal << '\r' << std::string(FWidth, ' ') << '\r' << std::flush;
    }
    TProgressBar(const TProgressBar&) = delete;
    TProgressBar& operator=(const TProgressBar&) = delete;

    // done of total IFs scored, ifKHz the one in progress.
    void Show(std::int64_t done, std::int64_t total, std::int64_t ifKHz) {
        if (!FEnabled || total <= 0)
            return;
        const Clock::time_point now = Clock::now();
        if (now - FStart < std::chrono::milliseconds(500) ||
            (FDrawn && now - FLastDrawn < std::chrono::milliseconds(100)))
            return;
        constexpr std::int64_t cells = 30;
        const std::int64_t filled = done * cells / total;
        const std::string line = "Scan IF: " + std::to_string(ifKHz) + " [" +
                                 std::string(static_cast<std::size_t>(filled), '#') +
                                 std::string(static_cast<std::size_t>(cells - filled), '.') + "] " +
                                 std::to_string(done * 100 / total) + "%";
        FWidth = std::max(FWidth, line.size());
        FTerminal << '\r' << line << std::string(FWidth - line.size(), ' ') << std::flush;
        FDrawn = true;
        FLastDrawn = now;
    }

  private:
    using Clock = std::chrono::steady_clock;

    std::ostream& FTerminal;
    bool FEnabled;
    Clock::time_point FStart;
    Clock::time_point FLastDrawn;
    bool FDrawn = false;
    std::size_t FWidth = 0;
};

} // namespace tarnwick
