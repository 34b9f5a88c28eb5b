/*
 * Measures a live meeting: how soon a finished segment is sent off, and whether memory stays flat
 * as the recording grows. The delay comes from pairing the segment files with the arrival times of
 * their requests. Memory is checked twice, once for the cutter alone with hours of sound and once
 * for the whole program with hundreds of short segments.
 */
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "harness/meeting.h"
#include "measure.h"
#include "scene.h"
#include "workflow/live/segment_cutter.h"

namespace vormeli::bench {
namespace {

// From a segment's last write to the arrival of its request. Unisound has no wait in between.
FIGURES(MeetingRequestDelay) {
    constexpr int kSegments = 20;
    // Declared before the meeting, whose cloud calls back into it, so it is still there when the
    // meeting is torn down.
    Guarded<QList<QDateTime>> arrivals;
    test::Meeting meeting;
    AnswerAtOnce(meeting.cloud, [&] {
        arrivals.Update([](QList<QDateTime>& times) { times << QDateTime::currentDateTime(); });
    });
    meeting.Open("云知声", 0.05);
    meeting.Record();
    Require(meeting.AwaitRows(kSegments), "the rows did not come");
    // QDir::Time puts the newest first, so the order is reversed: the oldest file must meet the
    // first arrival in the loop below.
    const QFileInfoList files = QDir(meeting.app.folder.Path("Temp"))
                                    .entryInfoList({"*.wav"}, QDir::Files, QDir::Time | QDir::Reversed);
    Require(files.size() >= kSegments, "the segments are not there");
    qint64 worst = 0;
    for (int segment = 0; segment < kSegments; ++segment) {
        const qint64 delay = files[segment].lastModified().msecsTo(arrivals.Get()[segment]);
        // A negative delay would mean that the file was still written to after its request
        // arrived, so the pairing or the order would be wrong.
        Require(delay >= 0, "a request came before its segment");
        worst = std::max(worst, delay);
    }
    return {{"Meeting: a segment's end to its request, worst of 20", "ms", double(worst), 50}};
}

double PeakOfCutting(int minutes) {
    const test::RunDirectory folder;
    const Guarded<LiveSettings> settings({.intervalSeconds = kLongestIntervalSeconds});
    const QByteArray second = test::PcmBytes(test::Tone(test::kStereo8k, 1));
    const double peak = PeakMebibytes([&] {
        SegmentCutter cutter({.format = test::kStereo8k,
                              .pace = Pace(),
                              .settings = settings,
                              .nextPath = [&] { return folder.Path("segment.wav"); },
                              .onSegment = [](const Segment&) {}});
        // Three hours are 10,800 appends of the same second of sound, which is made once, outside
        // the measured work.
        for (int count = 0; count < minutes * 60; ++count) {
            cutter.Append(second);
        }
        cutter.Finish();
    });
    // The file must hold more than a single second, or the cutter had not gathered the sound it
    // was given.
    Require(QFileInfo(folder.Path("segment.wav")).size() > second.size(), "no segment was written");
    return peak;
}

// A microphone cannot be hurried, so the sound of hours goes to the cutter alone, and the whole program gets
// the segments of an hour, each cut short.
FIGURES(MeetingMemory) {
    // The cutter is measured before the meeting opens, since a peak covers whatever the process
    // holds at the time.
    const Figure cutting = FlatMemory("Meeting: memory to record three hours", PeakOfCutting);
    test::Meeting meeting;
    AnswerAtOnce(meeting.cloud);
    meeting.Open("云知声", 0.005);
    meeting.Record();
    const auto peakUntil = [&](int rows) {
        return PeakMebibytes([&] { Require(meeting.AwaitRows(rows), "the rows did not come"); });
    };
    // Both peaks come from one meeting that keeps recording. If 30 segments need 200 MiB, the way
    // to 360 may need 240.
    const double early = peakUntil(30);
    return {cutting, FlatMemory("Meeting: memory over 360 segments", peakUntil(360), "30 segments", early)};
}

}  // namespace
}  // namespace vormeli::bench
