#pragma once

#include <QList>
#include <QString>

#include <chrono>
#include <span>
#include <stop_token>

#include "synthesis/cloud/cloud_speakers.h"
#include "synthesis/jobs/speaker.h"

namespace vormeli {

struct VoiceSlider {
    QString name;
    QString label;
    int VoiceSettings::*position;
    int maximum;
    int initial;
    // Of user.ini; empty for a slider that is not stored.
    QString key;
};

// The controls of an engine's tab.
struct VoicePanelForm {
    QString tab;
    QString group;
    QString voiceBox;
    QString voiceLabel;
    QString voiceKey;
    // None where the voices come by category from the voice table.
    std::span<const CloudVoice> voices;
    QList<VoiceSlider> sliders;
    // While this key holds no position, every slider starts at its initial one.
    QString slidersStoredKey;
    QString testPicture;
    QString startButton;
    QString stopButton;
};

struct VoiceTestRules {
    // Only the current stream obeys the stop buttons.
    enum class Player { Notification, Media, CurrentStream };

    QString (*sentence)(const VoiceSettings&);
    int highestFileNumber;
    Player player;
};

// All that tells one engine from another.
struct SynthesisEngine {
    VoicePanelForm panel;
    Speaker (*open)(const SpeechAccess&, SpeechPurpose, std::stop_token);
    // WAV is joined as it is and encoded at the end; MP3 is decoded only to be joined.
    bool speaksWav = false;
    qsizetype longestShortTextBytes = 0;
    qsizetype pieceCharacters = 0;
    bool showsPieceProgress = false;
    int highestSoundNumber = 0;
    std::chrono::milliseconds waitAfterPiece{0};
    std::chrono::milliseconds waitBeforeEncoding{0};
    std::chrono::milliseconds waitAfterShortText{0};
    VoiceTestRules test;
    // What the user should look at after a failure.
    QString advice;

    bool IsLongText(const QString& text) const;
    QString Extension() const { return speaksWav ? ".wav" : ".mp3"; }
};

// In the order of their tabs.
const QList<SynthesisEngine>& SynthesisEngines();

}  // namespace vormeli
