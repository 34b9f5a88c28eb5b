#pragma once

#include <stop_token>

#include "synthesis/jobs/speaker.h"

namespace vormeli {

// Writes WAV files, 16000 Hz mono.
Speaker OpenIflytekSpeaker(const SpeechAccess& access, SpeechPurpose purpose, std::stop_token abort);
// In the language of the voice.
QString IflytekTestSentence(const VoiceSettings& settings);

}  // namespace vormeli
