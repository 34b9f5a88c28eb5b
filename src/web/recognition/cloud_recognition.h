#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <stop_token>

#include "core/services.h"
#include "web/http/cookie_jar.h"
#include "web/recognition/speech_languages.h"

namespace vormeli {

// Each client sends one audio file and blocks until the service has answered; any number may run at once.
// The result is nothing on failure, and an empty text when the service heard no speech. Of several languages
// the last of Mandarin, Cantonese and English counts. `proxy` is "host:port", or empty.

// A WAV file of 8000 Hz.
std::optional<QString> RecognizeBaiduFile(const Services::Baidu& account, const QString& path,
                                          SpeechLanguages languages, const QString& proxy,
                                          std::stop_token abort = {});

// A WAV file with one channel.
std::optional<QString> RecognizeGoogleFile(const Services::Google& account, const QString& path,
                                           SpeechLanguages languages, const QString& proxy,
                                           std::stop_token abort = {});

// A WAV file, never through a proxy. There is no Cantonese.
std::optional<QString> RecognizeIbmFile(const Services::Ibm& account, const QString& path,
                                        SpeechLanguages languages, const CookieJar& cookieJar,
                                        std::stop_token abort = {});

// A WAV file of 8000 Hz with two channels, which is the same sound as the 16000 Hz that the request declares.
std::optional<QString> RecognizeUnisoundFile(const Services::Unisound& account, const QString& path,
                                             const QString& proxy, std::stop_token abort = {});

// The same samples without a header. `now` is the local time that the request is signed with.
std::optional<QString> RecognizeSinoVoiceFile(const Services::SinoVoice& account, const QString& path,
                                              const QString& proxy, std::stop_token abort = {},
                                              const QDateTime& now = QDateTime::currentDateTime());

}  // namespace vormeli
