#pragma once

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tarnwick::testing {

// Whether the process has a file in the folder open: the temporary a write is filling, named
// or not.
inline bool WritesInto(pid_t process, const std::filesystem::path& folder) {
    std::error_code error;
    const std::string prefix = folder.string() + "/";
    for (const auto& fd :
         std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/fd", error)) {
        const std::filesystem::path opened = std::filesystem::read_symlink(fd.path(), error);
        if (!error && opened.string().rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

// Waits (up to 45 s, within a test's time) until the child writes into the folder, then sends it
// the signal and waits for it to end. True when the signal came while it was writing and ended it.
inline bool InterruptWhileWriting(pid_t child, const std::filesystem::path& folder, int signal) {
    bool writing = false;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(45);
    while (!writing && std::chrono::steady_clock::now() < giveUp) {
        writing = WritesInto(child, folder);
        if (!writing)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ::kill(child, writing ? signal : SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return writing && WIFSIGNALED(status) && WTERMSIG(status) == signal;
}

// The names in the folder.
inline std::size_t EntriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                  std::filesystem::directory_iterator()));
}

} // namespace tarnwick::testing
