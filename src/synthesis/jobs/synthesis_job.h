#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <stop_token>

#include "audio/convert/converter.h"
#include "audio/music/sound_archive.h"
#include "core/guarded.h"
#include "core/pace.h"
#include "synthesis/jobs/speaker.h"
#include "synthesis/jobs/synthesis_engines.h"

namespace vormeli {

// One engine as a worker sees it.
struct SynthesisContext {
    const SynthesisEngine& engine;
    SpeechAccess access;
    // Read for every piece, so a change on the panel applies from the next one.
    const Guarded<VoiceSettings>& settings;
    const Converter& converter;
    QString tempFolder;
    Pace pace;
};

struct SynthesisReports {
    std::function<void(int value, int maximum)> progress;
    // Called once: with the whole sound, or with nothing when any piece of it failed.
    std::function<void(const std::optional<ArchivedSound>&)> finished;
};

// Speaks the text into the MP3 file `out`, which lies in the synthesis folder and must not exist yet.
void RunSynthesisJob(const SynthesisContext& context, const QString& text, const QString& out,
                     const SynthesisReports& reports, std::stop_token abort = {});

// Speaks the engine's test sentence into the temp folder, and returns that file.
std::optional<QString> RunVoiceTest(const SynthesisContext& context, std::stop_token abort = {});

}  // namespace vormeli
