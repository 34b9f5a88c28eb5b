#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "harness/app.h"
#include "support/cloud_services.h"
#include "support/sound_server.h"

namespace vormeli::test {

// The program with all that its jobs talk to.
struct JobStage {
    JobStage();

    // From now on no server answers, and the converter crawls.
    void HoldEverything();
    // Every file and folder of the run directory, relative to it.
    QStringList Entries() const;

    std::optional<SoundServer> sound;
    CloudServices cloud;
    App app;
    // A recording of a minute, with pauses.
    QString talk;
};

// One kind of job, as a user brings it about. A file that the user names is called "out".
struct JobKind {
    const char* name;
    std::function<void(JobStage&)> prepare;
    std::function<void(JobStage&)> begin;
    // True once the job is in the middle of its work. None for a job that cannot be held: it gets a great
    // deal to do instead.
    std::function<bool(JobStage&)> isUnderWay;
    // Part of the message that it shows on a full disk; none where it writes nothing or tells otherwise.
    const char* fullDiskMessage = nullptr;
};

const std::vector<JobKind>& JobKinds();

// Begins the prepared job and returns in the middle of it, which it will not get past.
[[nodiscard]] bool BeginAndHold(const JobKind& kind, JobStage& stage);

}  // namespace vormeli::test
