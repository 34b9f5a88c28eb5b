#pragma once

namespace vormeli {

// The three language boxes. None of them may be ticked, and an engine change can leave two.
struct SpeechLanguages {
    bool mandarin = true;
    bool cantonese = false;
    bool english = false;

    bool operator==(const SpeechLanguages&) const = default;
};

}  // namespace vormeli
