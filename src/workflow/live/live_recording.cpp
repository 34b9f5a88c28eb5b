#include "workflow/live/live_recording.h"

#include <QDateTime>

#include <algorithm>
#include <chrono>
#include <utility>

#include "core/files.h"
#include "core/random.h"

namespace vormeli {

namespace {

QString TodayFolderName(const QString& meetingRecordingFolder) {
    const QString today = QDate::currentDate().toString("yyyy-M-d");
    return IsDirectory(meetingRecordingFolder + "/" + today)
               ? today + "-" + QString::number(RandomBetween(1, 100))
               : today;
}

}  // namespace

LiveRecording::LiveRecording(Needs needs, QObject* timerOwner)
    : needs_(std::move(needs)),
      todayFolderName_(TodayFolderName(needs_.folders.Get().meetingRecordingFolder)) {
    for (const SegmentRecordTimer& row : kSegmentRecordTimers) {
        auto* timer = new Timer(row.name, needs_.session.pace, timerOwner);
        connect(timer, &Timer::timeout, this, [this, timer] { TickRecordTimer(timer); });
        timers_ << timer;
    }
}

QString LiveRecording::Start(const RecordingRequest& request) {
    const OutputFolders folders = needs_.folders.Get();
    const QString sessionTimeSuffix = QTime::currentTime().toString("-H-m-s");
    const SegmentRecordTimer& row =
        RecordTimerFor(request.source, needs_.session.engineChoice.Current().engine);
    auto session = std::make_unique<LiveSession>(
        needs_.session, LiveSession::Plan{.timer = row,
                                          .folder = UnusedPath(folders.meetingRecordingFolder + "/" +
                                                                   todayFolderName_ + sessionTimeSuffix,
                                                               {}),
                                          .tempFolder = folders.tempFolder,
                                          .fullRate = request.fullRate,
                                          .firstSegmentNumber = segmentCounter_ + 1});
    if (QString problem = session->Start(); !problem.isEmpty()) {
        return problem;
    }
    std::erase_if(sessions_, [](const auto& earlier) { return earlier->IsFinished(); });
    Follow(sessions_.emplace_back(std::move(session)).get());

    timers_[&row - kSegmentRecordTimers.data()]->SetPeriod(
        std::chrono::seconds(needs_.session.recognition.settings.Get().intervalSeconds));
    if (row.labelsAtOnce) {
        emit RecordPhaseBegan();
    }
    failureWord_.clear();
    ShowTitle();
    return {};
}

void LiveRecording::Close() {
    Stop();
    for (const auto& session : sessions_) {
        session->AbandonRequests();
    }
}

bool LiveRecording::IsBusy() const {
    return std::ranges::any_of(sessions_, [](const auto& session) { return !session->IsFinished(); });
}

QString LiveRecording::SessionFolder() const {
    return sessions_.empty() ? needs_.folders.Get().meetingRecordingFolder + "/" + todayFolderName_
                             : sessions_.back()->Folder();
}

void LiveRecording::Follow(LiveSession* session) {
    connect(session, &LiveSession::Delivered, this,
            [this, session](const SegmentResult& result) { OnDelivered(session, result); });
    connect(session, &LiveSession::Advanced, this, &LiveRecording::ShowTitle);
    connect(session, &LiveSession::RecorderFailed, this, [this, session](const QString& message) {
        if (session->IsRecording()) {
            StopWith(message);
        }
    });
    connect(session, &LiveSession::TextNotSaved, this,
            [this](const QString& path) { emit Problem("识别文本保存失败，请检查磁盘空间：\r\n" + path); });
}

void LiveRecording::StopWith(const QString& problem) {
    if (!IsRecording()) {
        return;
    }
    for (Timer* timer : std::as_const(timers_)) {
        timer->SetPeriod({});
    }
    LiveSession& session = *sessions_.back();
    if (!session.StopRecorders() || !problem.isEmpty()) {
        emit Problem(problem.isEmpty() ? WavWriteMessage(WavWriteStatus::WriteFailed) : problem);
    }
    segmentCounter_ = session.NextSegmentNumber();
    session.KeepText(needs_.liveText());
    ShowTitle();
    emit Stopped();
}

// The recorder cuts by itself, on the sample; the timer only keeps the window in step with it.
void LiveRecording::TickRecordTimer(Timer* timer) {
    const std::chrono::seconds interval(
        IsRecording() ? needs_.session.recognition.settings.Get().intervalSeconds : 0);
    if (timer->Period() != interval) {
        timer->SetPeriod(interval);
    }
    if (IsRecording()) {
        emit RecordPhaseBegan();
    }
}

// What an earlier recording hears, or fails to hear, goes into its own folder and not into this one's title.
void LiveRecording::OnDelivered(const LiveSession* session, const SegmentResult& result) {
    if (session != sessions_.back().get()) {
        return;
    }
    if (result.RecognitionFailed()) {
        failureWord_ = "—识别失败";
    } else if (result.words) {
        failureWord_ = result.TranslationFailed() ? "—翻译失败" : "";
    }
    emit Delivered(result);
}

void LiveRecording::ShowTitle() {
    const QString word = failureWord_.isEmpty() ? sessions_.back()->TitleWord() : failureWord_;
    emit TitleWordChanged(word.isEmpty() && IsRecording() ? "—录音中" : word);
}

}  // namespace vormeli
