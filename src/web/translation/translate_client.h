#pragma once

#include <QString>

#include <optional>
#include <stop_token>

#include "core/services.h"
#include "web/translation/translate_languages.h"

namespace vormeli {

// One request, never through a proxy; `from` and `to` are codes. The lines come back joined into one.
// Nothing on failure.
std::optional<QString> TranslateText(const Services::Translate& account, const QString& text,
                                     const QString& from, const QString& to, std::stop_token abort = {});

// An empty text is its own translation. A language without a code is left to the service to refuse.
std::optional<QString> TranslateWithTextTabLanguages(const Services::Translate& account, const QString& text,
                                                     const TranslateLanguages& languages,
                                                     std::stop_token abort = {});
// The same, but a language without a code fails without a request.
std::optional<QString> TranslateWithPanelLanguages(const Services::Translate& account, const QString& text,
                                                   const TranslateLanguages& languages,
                                                   std::stop_token abort = {});

}  // namespace vormeli
