#pragma once

#include <QObject>

#include <deque>

#include "core/workers.h"
#include "web/translation/translator.h"
#include "workflow/engine/recognizer.h"
#include "workflow/live/segment_result.h"

namespace vormeli {

// Recognises the segments of one recording side by side, and delivers their results in the order in which
// they were spoken.
class SegmentQueue : public QObject {
    Q_OBJECT

public:
    // Further segments wait, on the disk, however slow the service is.
    static constexpr int kMostRequests = 6;

    struct Needs {
        const Recognizer& recognizer;
        const Translator& translator;
        const Guarded<LiveSettings>& settings;
    };

    // `armed` says in which form the segments are recorded, and for which engine.
    SegmentQueue(Needs needs, const SegmentRecordTimer& armed) : needs_(needs), armed_(armed) {}

    void Add(const Segment& segment, RecognitionChoice choice);
    // Gives up every request, and delivers the words that have arrived.
    void Abandon();

    bool IsEmpty() const { return entries_.empty(); }
    // The engine's word while a request runs; some engines have none.
    QString TitleWord() const { return running_ > 0 ? armed_.worker.titleWord : ""; }

signals:
    void Delivered(const vormeli::SegmentResult& result);
    // A request has begun or ended.
    void Advanced();

private:
    enum class State { Waiting, Running, Done };

    struct Entry {
        SegmentResult result;
        RecognitionChoice choice;
        State state;
    };

    void Advance();
    void Begin(Entry& entry);
    SegmentResult RecognizeLiveSegment(SegmentResult result, RecognitionChoice choice,
                                       std::stop_token abort) const;

    Needs needs_;
    const SegmentRecordTimer& armed_;
    // An entry stays where it is until it has been delivered.
    std::deque<Entry> entries_;
    int running_ = 0;
    bool abandoning_ = false;
    Workers workers_;
};

}  // namespace vormeli
