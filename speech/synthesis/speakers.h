#pragma once

#include <optional>
#include <string_view>

namespace vormeli::speech {

// Plain "cmn" reads most characters as English syllables followed by the number of their tone.
constexpr std::string_view kMandarin = "cmn-latn-pinyin";
constexpr std::string_view kCantonese = "yue";
constexpr std::string_view kEnglish = "en-us";

// A voice code in eSpeak NG's terms.
struct Speaker {
    std::string_view code;
    std::string_view language;
    std::string_view variant;
    // From 0 to 99; 50 is the variant's own.
    int pitch;
};

std::optional<Speaker> FindSpeaker(std::string_view code);

}  // namespace vormeli::speech
