/*
 * Runs each job on a one-thread pool, and a QFutureWatcher brings its outcome back to the runner's
 * own thread. Run cancels the job before it, and the generation number captured with each job lets
 * the finished handler drop an outcome that is no longer the newest.
 */
#include "TRequirementsRunner.h"

#include "ErrorGuard.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace tarnwick {

namespace {

struct TOutcome {
    std::shared_ptr<const TFilterRequirements> Requirements;
    QString Failure;
};

} // namespace

TRequirementsRunner::TRequirementsRunner(QObject* parent) : QObject(parent) {
    Pool.setMaxThreadCount(1);
}

TRequirementsRunner::~TRequirementsRunner() {
    Cancel();
    Pool.waitForDone();
}

void TRequirementsRunner::Run(TRequirementsJob job) {
    Cancel();
    const std::uint64_t generation = ++Generation;
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    Running = cancelled;
    auto result = std::make_shared<TOutcome>();
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher, generation, result] {
        watcher->deleteLater();
        if (generation != Generation)
            return;
        // Cleared before the callback, so Busy is already false there and OnResult may start the
        // next job.
        Running.reset();
        if (OnResult)
            OnResult(result->Requirements, result->Failure);
    });
    watcher->setFuture(QtConcurrent::run(&Pool, [job = std::move(job), cancelled, result] {
        // A job cancelled while it waited for the pool's one thread is skipped here.
        if (*cancelled)
            return;
        try {
            result->Requirements = std::make_shared<const TFilterRequirements>(job());
        } catch (...) {
            result->Failure = CurrentErrorMessage();
        }
    }));
}

void TRequirementsRunner::Cancel() {
    if (!Running)
        return;
    *Running = true;
    Running.reset();
    ++Generation;
}

} // namespace tarnwick
