#pragma once

#include <csignal>
#include <string>

namespace tarnwick {

// While it lives, a signal that would end the process (SIGHUP, SIGINT, SIGTERM and the other
// catchable ones whose default is to terminate) first removes the watched file, so that an
// interrupted write leaves no half-written file behind. A signal the process handles or ignores
// is passed on as before and removes nothing: the process goes on and the writer cleans up. One
// at a time: a second one waits for the first to end.
class TSignalCleanup {
  public:
    TSignalCleanup();
    ~TSignalCleanup();
    TSignalCleanup(const TSignalCleanup&) = delete;
    TSignalCleanup& operator=(const TSignalCleanup&) = delete;

    // The file a signal removes from now on; created with signals held, so that none comes
    // between its creation and this.
    void Watch(const std::string& fileName);
    // The file has its final name or is gone: a signal from now on removes nothing.
    void Forget();

  private:
    std::string FileName;
};

// Holds back every signal that can be held back while it lives, so that a step that must not be
// cut in two (a link and a rename) completes; what arrived meanwhile is delivered afterwards.
class TSignalsHeld {
  public:
    TSignalsHeld();
    ~TSignalsHeld();
    TSignalsHeld(const TSignalsHeld&) = delete;
    TSignalsHeld& operator=(const TSignalsHeld&) = delete;

  private:
    sigset_t Previous{};
};

} // namespace tarnwick
