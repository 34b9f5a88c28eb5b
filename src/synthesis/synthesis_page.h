#pragma once

#include "audio/convert/converter.h"
#include "audio/player/playback.h"
#include "core/ini_store.h"
#include "core/output_folders.h"
#include "core/pace.h"
#include "core/preferences.h"
#include "core/services.h"
#include "platform/desktop/desktop.h"
#include "toolkit/dialogs.h"
#include "toolkit/page.h"

namespace vormeli {

class SynthesisPage : public Page {
    Q_OBJECT

public:
    struct Needs {
        QString runDirectory;
        const Folders& folders;
        SharedPreferences& preferences;
        const Services& services;
        Converter& converter;
        Playback& playback;
        Dialogs& dialogs;
        Desktop& desktop;
        Pace pace;
    };

    explicit SynthesisPage(Needs needs) : needs_(std::move(needs)) {}

    void LoadTtsArchive() {}
    // The toolbar has opened the page: the first time, this starts the synthesis library.
    void OnOpened() {}

private:
    Needs needs_;
};

}  // namespace vormeli
