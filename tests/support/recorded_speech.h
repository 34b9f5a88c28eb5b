#pragma once

#include <QString>

#include <array>

namespace vormeli::test {

// English speech from Debian's pocketsphinx-testdata: WAV, 16000 Hz, mono, 16 bits.
struct SpeechClip {
    const char* file;
    double seconds;
    // What is said.
    const char* words;
    // A stretch that the local recogniser gets right, also after conversion to 8000 Hz.
    const char* sureWords;

    QString Path() const { return QString("/usr/share/pocketsphinx/test/data/") + file; }
};

inline constexpr std::array kSpeechClips{
    SpeechClip{"librivox/sense_and_sensibility_01_austen_64kb-0870.wav", 7.1,
               "and mister john dashwood had then leisure to consider how much there might be prudently in "
               "his power to do for them",
               "to consider how much"},
    SpeechClip{"librivox/sense_and_sensibility_01_austen_64kb-0880.wav", 2.99,
               "he was not an ill disposed young man", "he was not"},
    SpeechClip{"librivox/sense_and_sensibility_01_austen_64kb-0890.wav", 5.3,
               "unless to be rather cold hearted and rather selfish is to be ill disposed",
               "rather cold hearted"},
    SpeechClip{
        "librivox/sense_and_sensibility_01_austen_64kb-0920.wav", 6.05,
        "had he married a more a amiable woman he might have been made still more respectable than he was",
        "he might have been made"},
    SpeechClip{"librivox/sense_and_sensibility_01_austen_64kb-0930.wav", 3.29,
               "he might even have been made amiable himself", "he might even"},
};

// The quickest one to recognise.
inline constexpr const SpeechClip& kShortSpeech = kSpeechClips[1];

}  // namespace vormeli::test
