#pragma once

#include "core/guarded.h"
#include "web/translation/translate_client.h"

namespace vormeli {

// The translation account with the two pairs of languages that the boxes keep current. Safe on any thread.
struct Translator {
    Services::Translate account;
    // The translation page's pair, which live recording uses too.
    Guarded<TranslateLanguages> panelLanguages;
    // The file panel's pair.
    Guarded<TranslateLanguages> textTabLanguages;
};

}  // namespace vormeli
