/*
 * Bundles the services that the file panel's parts share, mostly as references, so whoever fills
 * it must keep those objects alive for as long as a part uses them.
 */
#pragma once

#include "audio/convert/converter.h"
#include "audio/player/playback.h"
#include "core/output_folders.h"
#include "core/pace.h"
#include "core/preferences.h"
#include "core/services.h"
#include "platform/desktop/desktop.h"
#include "toolkit/dialogs.h"
#include "web/translation/translator.h"
#include "workflow/engine/engine_choice.h"
#include "workflow/engine/recognizer.h"

namespace vormeli {

// What the file panel and its parts use of the program.
struct FileNeeds {
    const Folders& folders;
    SharedPreferences& preferences;
    const Services& services;
    EngineChoice& engineChoice;
    Recognizer& recognizer;
    Translator& translator;
    Converter& converter;
    Playback& playback;
    Dialogs& dialogs;
    Desktop& desktop;
    // Held by value, unlike the rest.
    Pace pace;
};

}  // namespace vormeli
