#pragma once

namespace vormeli {

// The columns of the recording list, one row for each live segment.
namespace RecordingColumn {
enum : int { kTime, kText, kSpeaker, kAudio };
}

// The columns of the segment list, one row for each spoken span of a file.
namespace SegmentColumn {
enum : int { kNumber, kFirstBlock, kLastBlock, kStart, kEnd, kLength, kText, kAudio };
}

}  // namespace vormeli
