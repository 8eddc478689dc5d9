#include "TRequirementsRunner.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace tarnwick {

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
    auto result = std::make_shared<std::shared_ptr<const TFilterRequirements>>();
    auto* watcher = new QFutureWatcher<void>(this);
    connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher, generation, result] {
        watcher->deleteLater();
        if (generation != Generation)
            return;
        Running.reset();
        if (OnResult)
            OnResult(*result);
    });
    watcher->setFuture(QtConcurrent::run(&Pool, [job = std::move(job), cancelled, result] {
        if (*cancelled)
            return;
        try {
            *result = std::make_shared<const TFilterRequirements>(job());
        } catch (...) {
            // A failed job has no requirements; the null result says so.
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
