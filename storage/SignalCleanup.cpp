/*
 * Removes an unfinished file when a signal is about to end the process. The constructor puts one
 * handler on the listed signals and keeps the earlier actions, which the handler consults and the
 * destructor puts back. Handler and object share the pending file name through an atomic pointer.
 */
#include "storage/SignalCleanup.h"

#include <array>
#include <atomic>
#include <iterator>
#include <mutex>
#include <pthread.h>
#include <unistd.h>

namespace tarnwick {

namespace {

// The catchable signals whose default action ends the process.
constexpr std::array TerminatingSignals = {SIGHUP,  SIGINT,  SIGQUIT,  SIGTERM, SIGPIPE,
                                           SIGALRM, SIGUSR1, SIGUSR2,  SIGXCPU, SIGXFSZ,
                                           SIGPROF, SIGPOLL, SIGVTALRM};

// Held for the object's whole life, as the state below is shared by the process. A thread that has
// one TSignalCleanup must not create a second.
std::mutex OneAtATime;
std::atomic<const char*> PendingFile{nullptr};
std::array<struct sigaction, TerminatingSignals.size()> PreviousActions{};

// The handler is installed for the listed signals alone, so the final 0 just completes the
// function.
std::size_t IndexOf(int signal) {
    for (std::size_t i = 0; i < TerminatingSignals.size(); ++i)
        if (TerminatingSignals[i] == signal)
            return i;
    return 0;
}

// Async-signal-safe: unlink, sigaction and raise only.
void OnSignal(int signal, siginfo_t* info, void* context) {
    const struct sigaction& previous = PreviousActions[IndexOf(signal)];
    if (previous.sa_flags & SA_SIGINFO) {
        previous.sa_sigaction(signal, info, context);
        return;
    }
    if (previous.sa_handler == SIG_IGN)
        return;
    if (previous.sa_handler != SIG_DFL) {
        previous.sa_handler(signal);
        return;
    }
    // Reached for the default action alone, where the process is about to end.
    if (const char* name = PendingFile.load())
        ::unlink(name);
    // The default action again, delivered as soon as this handler returns.
    ::sigaction(signal, &previous, nullptr);
    ::raise(signal);
}

} // namespace

TSignalCleanup::TSignalCleanup() {
    OneAtATime.lock();
    struct sigaction action {};
    action.sa_sigaction = OnSignal;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    // All signals are blocked while the handler runs, so the raised one waits until it returns.
    sigfillset(&action.sa_mask);
    for (std::size_t i = 0; i < TerminatingSignals.size(); ++i)
        ::sigaction(TerminatingSignals[i], &action, &PreviousActions[i]);
}

TSignalCleanup::~TSignalCleanup() {
    Forget();
    for (std::size_t i = 0; i < TerminatingSignals.size(); ++i)
        ::sigaction(TerminatingSignals[i], &PreviousActions[i], nullptr);
    OneAtATime.unlock();
}

void TSignalCleanup::Watch(const std::string& fileName) {
    // Cleared first because the assignment may free the buffer the pointer refers to; a signal in
    // between finds no name.
    PendingFile = nullptr;
    FileName = fileName;
    PendingFile = FileName.c_str();
}

void TSignalCleanup::Forget() {
    PendingFile = nullptr;
}

TSignalsHeld::TSignalsHeld() {
    sigset_t all;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &Previous);
}

TSignalsHeld::~TSignalsHeld() {
    ::pthread_sigmask(SIG_SETMASK, &Previous, nullptr);
}

} // namespace tarnwick
