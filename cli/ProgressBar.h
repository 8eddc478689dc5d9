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
        : Terminal(terminal), Enabled(isTerminal), Start(Clock::now()) {}
    ~TProgressBar() {
        if (Drawn)
            Terminal << '\r' << std::string(Width, ' ') << '\r' << std::flush;
    }
    TProgressBar(const TProgressBar&) = delete;
    TProgressBar& operator=(const TProgressBar&) = delete;

    // done of total IFs scored, ifKHz the one in progress.
    void Show(std::int64_t done, std::int64_t total, std::int64_t ifKHz) {
        if (!Enabled || total <= 0)
            return;
        const Clock::time_point now = Clock::now();
        if (now - Start < std::chrono::milliseconds(500) ||
            (Drawn && now - LastDrawn < std::chrono::milliseconds(100)))
            return;
        constexpr std::int64_t cells = 30;
        const std::int64_t filled = done * cells / total;
        const std::string line = "Scan IF: " + std::to_string(ifKHz) + " [" +
                                 std::string(static_cast<std::size_t>(filled), '#') +
                                 std::string(static_cast<std::size_t>(cells - filled), '.') + "] " +
                                 std::to_string(done * 100 / total) + "%";
        Width = std::max(Width, line.size());
        Terminal << '\r' << line << std::string(Width - line.size(), ' ') << std::flush;
        Drawn = true;
        LastDrawn = now;
    }

  private:
    using Clock = std::chrono::steady_clock;

    std::ostream& Terminal;
    bool Enabled;
    Clock::time_point Start;
    Clock::time_point LastDrawn;
    bool Drawn = false;
    std::size_t Width = 0;
};

} // namespace tarnwick
