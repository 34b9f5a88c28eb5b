// The C functions of the recognition library.

#include <atomic>

#include "common/calls.h"
#include "platform/speech/speech_api.h"
#include "recognition/recognition_session.h"

using namespace vormeli;
using namespace vormeli::speech;

namespace {

// The end point reported follows the caller's last-block mark, not the sound.
constexpr int kListening = 1;
constexpr int kAfterSpeech = 3;
constexpr int kRecognitionUnderWay = 2;

// All sessions share the one decoder and hold a reference to it, so it must outlive them and their
// threads.
struct Library {
    std::atomic<bool> loggedIn = false;
    Decoder decoder;
    SessionTable<RecognitionSession> sessions;
};

// Never destroyed: the thread of a cancelled session may still be decoding while the process exits.
Library& TheLibrary() {
    static auto* const library = new Library;
    return *library;
}

}  // namespace

// Sets the flag that QISRSessionBegin asks for; the arguments are not read.
int MSPLogin(const char* /*user*/, const char* /*password*/, const char* /*parameters*/) {
    TheLibrary().loggedIn = true;
    return kOk;
}

// Returns null on failure, with the reason in `error`. The id is the key stored in the session
// table, so it must not be used after QISRSessionEnd.
const char* QISRSessionBegin(const char* /*grammars*/, const char* parameters, int* error) {
    Library& library = TheLibrary();
    const char* id = nullptr;
    const auto begin = [&] {
        if (ParameterValue(parameters, "language") != "en_us") {
            return kUnsupported;
        }
        id = library.sessions.Add(std::make_shared<RecognitionSession>(library.decoder));
        return kOk;
    };
    Report(error, library.loggedIn ? Attempt(begin) : kNotStarted);
    return id;
}

int QISRAudioWrite(const char* session, const void* audio, unsigned size, int audioStatus,
                   int* endPointStatus, int* recognitionStatus) {
    // Null with size 0 is allowed, so a caller can close the recording with an empty last block.
    if (audio == nullptr && size != 0) {
        return kBadArgument;
    }
    const bool last = audioStatus == kLastAudioBlock;
    // The slots are filled before the session is looked up, so they are written even if the id is
    // unknown.
    Report(endPointStatus, last ? kAfterSpeech : kListening);
    Report(recognitionStatus, kRecognitionUnderWay);
    return TheLibrary().sessions.With(session, [&](RecognitionSession& open) {
        return open.Write({static_cast<const char*>(audio), size}, last);
    });
}

// Hands out the words that have come since the last call, or null if there are none yet. The text
// belongs to the session and lasts until its next QISRGetResult or its end.
const char* QISRGetResult(const char* session, int* recognitionStatus, int waitMilliseconds, int* error) {
    RecognitionSession::Result result;
    const Error outcome = TheLibrary().sessions.With(session, [&](RecognitionSession& open) {
        result = open.TakeResult(std::chrono::milliseconds(waitMilliseconds));
        return result.error;
    });
    Report(error, outcome);
    Report(recognitionStatus, result.complete ? kRecognitionComplete : kRecognitionUnderWay);
    return result.words;
}

int QISRSessionEnd(const char* session, const char* /*hints*/) {
    // A call still using the session holds its own share, so the session is destroyed only when
    // that call returns.
    return TheLibrary().sessions.Remove(session);
}
