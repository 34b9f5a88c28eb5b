#pragma once

#include <QString>

#include <memory>

#include "audio/levels/level_scan.h"
#include "workflow/loading/prepared_audio.h"
#include "workflow/loading/resume_record.h"

namespace vormeli {

// The recording that the segment panel has loaded. Copies are cheap, and each keeps the audio alive.
struct SegmentAudio {
    PreparedAudio prepared;
    // Other pages convert under the same names, so everything is measured, cut and played from this.
    std::shared_ptr<const PinnedAudio> pinned;
    RecordSubject subject;
    // Without blocks until the scan has ended.
    LevelMap levelMap;

    QString OwnPath() const { return pinned ? pinned->Path() : QString(); }
};

}  // namespace vormeli
