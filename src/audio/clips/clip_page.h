#pragma once

#include "audio/convert/converter.h"
#include "audio/player/playback.h"
#include "core/ini_store.h"
#include "core/output_folders.h"
#include "core/pace.h"
#include "core/preferences.h"
#include "platform/desktop/desktop.h"
#include "toolkit/dialogs.h"
#include "toolkit/page.h"

namespace vormeli {

class ClipPage : public Page {
    Q_OBJECT

public:
    struct Needs {
        QString runDirectory;
        const Folders& folders;
        Converter& converter;
        Playback& playback;
        Dialogs& dialogs;
        Desktop& desktop;
        Pace pace;
    };

    explicit ClipPage(Needs needs) : needs_(std::move(needs)) {}

    // The toolbar has opened the page.
    void OnOpened() {}

private:
    Needs needs_;
};

}  // namespace vormeli
