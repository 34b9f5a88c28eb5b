// The C functions of the synthesis library.

#include <algorithm>
#include <charconv>

#include "common/calls.h"
#include "platform/speech/speech_api.h"
#include "synthesis/synthesizer.h"

using namespace vormeli;
using namespace vormeli::speech;

namespace {

// A status beside kSynthesisComplete: QTTSAudioGet gives it whenever phrases are still queued, and
// also when the lookup ends before its lambda runs.
constexpr int kSynthesisUnderWay = 1;

// One phrase is spoken for each chunk asked for, so a caller can give up between any two.
struct SynthesisSession {
    Delivery delivery;
    std::deque<Phrase> phrases;
    Samples chunk;
};

// One engine serves every session, so the sessions hold only their text and settings and take
// turns at the synthesizer.
struct Library {
    Synthesizer synthesizer;
    SessionTable<SynthesisSession> sessions;
};

// Built at the first call; the language makes that happen once even when several threads arrive
// together.
Library& TheLibrary() {
    static Library library;
    return library;
}

// The 6 survives when from_chars finds no number or one too large for an int. Anything else is
// pulled into the range Delivery expects: "0" gives 1, "7" gives 7 and "50" gives 10.
int Level(const char* parameters, std::string_view name) {
    const std::string text = ParameterValue(parameters, name);
    int level = 6;
    std::from_chars(text.data(), text.data() + text.size(), level);
    return std::clamp(level, 1, 10);
}

// A phrase may yield no samples, so the loop goes on until there is sound or nothing left to say.
// A phrase leaves the queue only after it was spoken; after a failure it is still in front, and
// the next call tries it again.
Error SpeakNextPhrase(SynthesisSession& session) {
    session.chunk.clear();
    while (session.chunk.empty() && !session.phrases.empty()) {
        std::optional<Samples> spoken =
            TheLibrary().synthesizer.Speak(session.phrases.front(), session.delivery);
        if (!spoken) {
            return kEngineFailed;
        }
        session.chunk = std::move(*spoken);
        session.phrases.pop_front();
    }
    return kOk;
}

}  // namespace

int QTTSInit(const char* /*configuration*/) {
    return TheLibrary().synthesizer.Start() ? kOk : kEngineFailed;
}

// The id stays null unless a session was added, so a caller sees failure both in the result and in
// `error`.
const char* QTTSSessionBegin(const char* parameters, int* error) {
    const char* id = nullptr;
    const auto begin = [&] {
        const std::optional<Speaker> speaker = FindSpeaker(ParameterValue(parameters, "vcn"));
        if (!speaker) {
            return kUnsupported;
        }
        const Delivery delivery{*speaker, Level(parameters, "spd"), Level(parameters, "vol")};
        id = TheLibrary().sessions.Add(std::make_shared<SynthesisSession>(SynthesisSession{delivery}));
        return kOk;
    };
    Report(error, TheLibrary().synthesizer.IsStarted() ? Attempt(begin) : kNotStarted);
    return id;
}

int QTTSTextPut(const char* session, const char* text, unsigned size, const char* /*parameters*/) {
    if (text == nullptr) {
        return kBadArgument;
    }
    return TheLibrary().sessions.With(session, [&](SynthesisSession& open) {
        const auto phrases = SplitIntoPhrases({text, size}, open.delivery.speaker.language);
        if (!phrases) {
            return kBadArgument;
        }
        // Texts queue up behind what is still unspoken. A text that fails to decode adds nothing.
        open.phrases.insert(open.phrases.end(), phrases->begin(), phrases->end());
        return kOk;
    });
}

// The returned pointer leads into the session's own chunk, so it is good only until the next call
// for that session or its end. `complete` is read after the phrase was taken off the queue, so the
// last sound arrives together with the final status.
const void* QTTSAudioGet(const char* session, unsigned* size, int* synthesisStatus, int* error) {
    std::span<const std::int16_t> chunk;
    bool complete = false;
    const Error outcome = TheLibrary().sessions.With(session, [&](SynthesisSession& open) {
        const Error spoken = SpeakNextPhrase(open);
        chunk = open.chunk;
        complete = open.phrases.empty();
        return spoken;
    });
    Report(error, outcome);
    Report(size, chunk.size_bytes());
    Report(synthesisStatus, complete ? kSynthesisComplete : kSynthesisUnderWay);
    return chunk.data();
}

int QTTSSessionEnd(const char* session, const char* /*hints*/) {
    return TheLibrary().sessions.Remove(session);
}
