#pragma once

#include "engine/FilterRequirements.h"
#include "workset/RequirementsJob.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

namespace tarnwick {

// Works out filter requirements in the background, one job at a time. A newer job cancels an
// older one and only the newest result is handed on, so a fast edit never leaves an older
// result behind.
class TRequirementsRunner : public QObject {
    Q_OBJECT

  public:
    explicit TRequirementsRunner(QObject* parent = nullptr);
    ~TRequirementsRunner() override;

    // Told the newest job's requirements, or null and the reason when it failed (an IF of 0 or
    // below).
    std::function<void(std::shared_ptr<const TFilterRequirements> requirements,
                       const QString& failure)>
        OnResult;

    void Run(TRequirementsJob job);
    // Stops the job in progress, if any; its result is dropped.
    void Cancel();
    bool Busy() const { return static_cast<bool>(Running); }

  private:
    QThreadPool Pool; // one job at a time
    std::uint64_t Generation = 0;
    std::shared_ptr<std::atomic<bool>> Running; // cancelled flag of the newest job
};

} // namespace tarnwick
