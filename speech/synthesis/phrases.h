#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace vormeli::speech {

struct Phrase {
    std::wstring text;
    std::string_view language;
};

// Cuts a GBK text after each sentence, and wherever `language` cannot read on: Chinese characters go to a
// Chinese voice, and Latin words among Mandarin to an English one. Nothing when the bytes are not GBK.
std::optional<std::deque<Phrase>> SplitIntoPhrases(std::string gbk, std::string_view language);

}  // namespace vormeli::speech
