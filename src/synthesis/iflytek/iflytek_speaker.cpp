/*
 * Ties the iFlytek voices to the shared QTTS session: opening starts the library, and each call
 * finds the voice by name and has the session write a WAV file.
 */
#include "synthesis/iflytek/iflytek_speaker.h"

#include "synthesis/iflytek/qtts_session.h"
#include "synthesis/iflytek/voice_table.h"

namespace vormeli {

Speaker OpenIflytekSpeaker(const SpeechAccess& access, SpeechPurpose purpose, std::stop_token abort) {
    // A failed start does not stop the opening; every call of the speaker then returns false.
    const bool started = access.qtts.StartOnce(access.services.iflytek, abort);
    const bool test = purpose == SpeechPurpose::VoiceTest;
    // The session is held by reference and must outlive the speaker.
    return [&session = access.qtts, started, test, abort](const QString& text, const VoiceSettings& settings,
                                                          const QString& path) {
        const std::optional<Voice> voice = FindVoice(settings.voiceName);
        if (!started || !voice) {
            return false;
        }
        // A voice test may use another voice code than a job, and asks for quality 7 instead of 5.
        const QttsSessionParams params{.vcn = voice->Code(test ? VoiceUse::Test : VoiceUse::Job),
                                       .spd = QString::number(settings.speed),
                                       .vol = QString::number(settings.volume),
                                       .quality = test ? "7" : "5"};
        return session.SynthesizeWithQtts(text, params, true, path, abort);
    };
}

QString IflytekTestSentence(const VoiceSettings& settings) {
    const std::optional<Voice> voice = FindVoice(settings.voiceName);
    return voice ? voice->TestSentence() : QString();
}

}  // namespace vormeli
