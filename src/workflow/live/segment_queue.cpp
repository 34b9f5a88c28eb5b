#include "workflow/live/segment_queue.h"

#include <QCoreApplication>

#include <chrono>
#include <utility>

namespace vormeli {

void SegmentQueue::Add(const Segment& segment, RecognitionChoice choice) {
    // Here Baidu is always the web service.
    choice.remoteEngineSwitch = false;
    entries_.push_back({.result = {.segment = segment, .timer = &armed_},
                        .choice = choice,
                        .state = segment.recognize ? State::Waiting : State::Done});
    Advance();
}

void SegmentQueue::Abandon() {
    // Words that arrived while the window was busy, with the close itself for instance, are still waiting to
    // be handed over. They are the meeting's; only those that have not arrived are given up.
    abandoning_ = true;
    QCoreApplication::sendPostedEvents(&workers_, QEvent::MetaCall);
    workers_.AbandonAll();
    running_ = 0;
    for (const Entry& entry : std::exchange(entries_, {})) {
        if (entry.result.words) {
            emit Delivered(entry.result);
        }
    }
}

void SegmentQueue::Advance() {
    for (auto entry = entries_.begin(); entry != entries_.end() && running_ < kMostRequests && !abandoning_;
         ++entry) {
        if (entry->state == State::Waiting) {
            Begin(*entry);
        }
    }
    while (!entries_.empty() && entries_.front().state == State::Done) {
        const SegmentResult result = std::move(entries_.front().result);
        entries_.pop_front();
        emit Delivered(result);
    }
    emit Advanced();
}

void SegmentQueue::Begin(Entry& entry) {
    const auto work = [this, &entry, asked = entry.result, choice = entry.choice](const Job& job) {
        SegmentResult result = RecognizeLiveSegment(asked, choice, job.AbortToken());
        if (result.words && needs_.settings.Get().translate) {
            result.translationWanted = true;
            // Should the program close during the translation, the words have arrived.
            job.Post([&entry, result] { entry.result = result; });
            result.translation =
                TranslateWithPanelLanguages(needs_.translator.account, *result.words,
                                            needs_.translator.panelLanguages.Get(), job.AbortToken());
        }
        return result;
    };
    const Job job = workers_.Compute(work, [this, &entry](SegmentResult result) {
        entry.result = std::move(result);
        entry.state = State::Done;
        --running_;
        Advance();
    });
    entry.state = job.IsRunning() ? State::Running : State::Done;
    running_ += job.IsRunning() ? 1 : 0;
}

SegmentResult SegmentQueue::RecognizeLiveSegment(SegmentResult result, RecognitionChoice choice,
                                                 std::stop_token abort) const {
    // For SinoVoice the language boxes only decide whether it is asked.
    if (SpeechLanguages& ticked = choice.languages; choice.engine == Engine::SinoVoice) {
        ticked.mandarin = ticked.mandarin || ticked.cantonese || ticked.english;
        if (!ticked.mandarin) {
            result.words = QString();
            return result;
        }
    }
    const RecognitionOptions options{
        .wait = std::chrono::milliseconds(result.segment.last ? armed_.lastWaitMs : armed_.waitMs),
        .unconverted = armed_.engine != Engine::Iflytek};
    result.words = needs_.recognizer.RecognizeFile(result.segment.path, choice, std::move(abort), options);
    return result;
}

}  // namespace vormeli
