#pragma once

#include "ErrorGuard.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QWidget;

namespace tarnwick {

// Shared by one background computation and the window: the window asks it to stop, it reports
// how far it has come.
struct TJobControl {
    std::atomic<bool> Cancelled{false};
    std::atomic<std::int64_t> Done{0};
    std::atomic<std::int64_t> Total{0};
};

// One computation at a time off the window's thread, for a page that draws only the newest
// result: a new start cancels the one running and a result that is not the newest is dropped.
// A run that takes longer than a moment shows how far it has come in the page's bar, Stop button
// and status line ("<done> of <total> <unit>", the time left).
class TBackgroundRun : public QObject {
  public:
    explicit TBackgroundRun(QString unit);
    // Cancels the computation and waits for its thread.
    ~TBackgroundRun() override;

    void ShowProgressIn(QProgressBar* progress, QWidget* stopButton, QLabel* status);

    // Runs job(control) on the run's thread, then on the window's thread done(value) or, when it
    // threw, failed(message); neither when the run was cancelled or started anew meanwhile.
    template <class TValue>
    void Start(std::function<TValue(TJobControl&)> job, std::function<void(TValue&&)> done,
               std::function<void(const QString&)> failed);

    bool Busy() const { return static_cast<bool>(Running); }
    // Stops the computation running, if any, and hides its progress.
    void Cancel();

  private:
    // Cancels the computation running and makes the newest; what it shares with its thread.
    std::shared_ptr<TJobControl> Begin();
    bool IsNewest(std::uint64_t generation) const { return generation == Generation; }
    void Ended();
    void ShowProgress();

    QString Unit;
    QProgressBar* Progress = nullptr;
    QWidget* StopButton = nullptr;
    QLabel* Status = nullptr;
    QThreadPool Pool; // one computation at a time; a cancelled one ends soon
    std::uint64_t Generation = 0;
    std::shared_ptr<TJobControl> Running; // of the newest computation while it runs
    QTimer ProgressTimer;
    QElapsedTimer Started;
};

template <class TValue>
void TBackgroundRun::Start(std::function<TValue(TJobControl&)> job,
                           std::function<void(TValue&&)> done,
                           std::function<void(const QString&)> failed) {
    const std::shared_ptr<TJobControl> control = Begin();
    const std::uint64_t generation = Generation;
    struct TResult {
        std::optional<TValue> Value;
        QString Error;
    };
    auto result = std::make_shared<TResult>();
    auto* watcher = new QFutureWatcher<void>(this);
    connect(
        watcher, &QFutureWatcher<void>::finished, this,
        [this, watcher, generation, result, done = std::move(done), failed = std::move(failed)] {
            watcher->deleteLater();
            if (!IsNewest(generation))
                return;
            Ended();
            if (result->Value)
                done(std::move(*result->Value));
            else
                failed(result->Error);
        });
    watcher->setFuture(QtConcurrent::run(&Pool, [job = std::move(job), control, result] {
        if (control->Cancelled)
            return;
        try {
            result->Value.emplace(job(*control));
        } catch (...) {
            result->Error = CurrentErrorMessage();
        }
    }));
}

} // namespace tarnwick
