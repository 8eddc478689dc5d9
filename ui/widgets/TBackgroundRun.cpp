/*
 * Runs one computation at a time on a one-thread pool and lets only the newest one reach the page.
 * Begin and Cancel both raise Generation, and the finish handler in Start compares it with the
 * number it captured. Progress comes back through the atomics of TJobControl, which a timer reads
 * on the window's thread.
 */
#include "TBackgroundRun.h"

#include "LandscapeProgressText.h"

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include <algorithm>

namespace tarnwick {

namespace {

// A computation that ends sooner shows no progress at all, so typing does not flicker.
constexpr int ProgressDelayMs = 200;

} // namespace

TBackgroundRun::TBackgroundRun(QString unit) : Unit(std::move(unit)) {
    Pool.setMaxThreadCount(1);
    ProgressTimer.setInterval(100);
    connect(&ProgressTimer, &QTimer::timeout, this, &TBackgroundRun::ShowProgress);
}

// The wait lasts until the job notices Cancelled and returns, so a job must look at it often.
TBackgroundRun::~TBackgroundRun() {
    Cancel();
    Pool.waitForDone();
}

void TBackgroundRun::ShowProgressIn(QProgressBar* progress, QWidget* stopButton, QLabel* status) {
    Progress = progress;
    StopButton = stopButton;
    Status = status;
}

std::shared_ptr<TJobControl> TBackgroundRun::Begin() {
    Cancel();
    ++Generation;
    Running = std::make_shared<TJobControl>();
    Started.start();
    ProgressTimer.start();
    return Running;
}

void TBackgroundRun::Cancel() {
    if (!Running)
        return;
    Running->Cancelled = true;
    // A finish already queued would otherwise still count as newest and deliver its result.
    ++Generation;
    Ended();
}

void TBackgroundRun::Ended() {
    Running.reset();
    ProgressTimer.stop();
    if (Progress)
        Progress->hide();
    if (StopButton)
        StopButton->hide();
}

void TBackgroundRun::ShowProgress() {
    if (!Running || Started.elapsed() < ProgressDelayMs || !Progress)
        return;
    const std::int64_t total = Running->Total;
    const std::int64_t done = Running->Done;
    // In thousandths: 250 of 2000 gives 125; a total still 0 gives 0.
    Progress->setValue(
        total > 0 ? static_cast<int>(std::clamp<std::int64_t>(done * 1000 / total, 0, 1000)) : 0);
    Progress->show();
    StopButton->show();
    Status->setText(LandscapeProgressText(done, total, Started.elapsed(), Unit));
}

} // namespace tarnwick
