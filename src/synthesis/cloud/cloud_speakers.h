#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <stop_token>

#include "synthesis/jobs/speaker.h"

namespace vormeli {

// An item of a voice box, and the service's number for it. The settings store positions in these tables.
struct CloudVoice {
    const char* name;
    int code;
};

inline constexpr std::array kBaiduVoiceTypes{CloudVoice{"普通男声", 1}, CloudVoice{"普通女声", 0},
                                             CloudVoice{"男生情感", 3}, CloudVoice{"女生情感", 4}};
inline constexpr std::array kYoutuModelTypes{CloudVoice{"女声", 0}, CloudVoice{"男声", 2},
                                             CloudVoice{"喜道公子", 6}, CloudVoice{"女声纯英文", 1}};

// Both write the service's audio as it came, which is MP3 as a rule.
Speaker OpenBaiduSpeaker(const SpeechAccess& access, SpeechPurpose purpose, std::stop_token abort);
Speaker OpenYoutuSpeaker(const SpeechAccess& access, SpeechPurpose purpose, std::stop_token abort);

}  // namespace vormeli
