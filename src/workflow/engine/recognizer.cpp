/*
 * Turns one recording into text through whichever engine serves the given choice. RecognizeFile
 * decides whether the file can go out as it is and, if not, has WriteEngineCopy put a converted or
 * headerless copy in a scratch folder. It then waits the pause asked for and hands the file to
 * Send, which picks the engine's own call. A failure or a stop at one of these steps ends it
 * without a text.
 */
#include "workflow/engine/recognizer.h"

#include <QFile>

#include "audio/wav/wav_cut.h"
#include "audio/wav/wav_header.h"
#include "core/scratch_folder.h"
#include "web/recognition/cloud_recognition.h"

namespace vormeli {

namespace {

bool FitsEngine(const WavHeader& header, const RecognitionChoice& choice) {
    const PcmFormat wanted{.rate = 8000, .channels = choice.Channels()};
    // Two bytes to a sample for each channel: a block of 2 for mono, 4 for stereo. An 8-bit file
    // at the right rate therefore still gets converted.
    return header.IsUsable() && header.format == wanted && header.blockAlign == 2 * wanted.channels;
}

}  // namespace

std::optional<QString> Recognizer::RecognizeFile(const QString& path, const RecognitionChoice& choice,
                                                 std::stop_token abort,
                                                 const RecognitionOptions& options) const {
    const bool raw = choice.ServingEngine() == Engine::SinoVoice;
    if (raw && !choice.languages.mandarin) {
        return std::nullopt;
    }
    QString audio = path;
    // Lives to the end of the function, because Send still reads the copy inside it.
    std::optional<ScratchFolder> scratch;
    // SinoVoice gets a copy even with conversion switched off, as it is sent raw samples without a
    // header.
    if (raw || (!options.unconverted && !FitsEngine(ReadWavHeader(path), choice))) {
        if (!scratch.emplace(needs_.folders.Get().tempFolder).isValid()) {
            return std::nullopt;
        }
        audio = scratch->filePath(raw ? "audio.pcm" : "audio.wav");
        if (!WriteEngineCopy(path, choice, audio, abort)) {
            return std::nullopt;
        }
    }
    return needs_.pace.Wait(options.wait, abort) ? Send(audio, choice, abort) : std::nullopt;
}

bool Recognizer::WriteEngineCopy(const QString& path, const RecognitionChoice& choice, const QString& copy,
                                 std::stop_token abort) const {
    if (choice.ServingEngine() != Engine::SinoVoice) {
        return needs_.converter.ConvertWav8k(path, choice.Channels(), copy, abort);
    }
    const WavHeader header = ReadWavHeader(path);
    if (!FitsEngine(header, choice)) {
        return needs_.converter.ConvertToRawPcm8k(path, copy, abort);
    }
    // Only the header has to go, and that is not worth starting the converter for every piece.
    QFile source(path);
    return source.open(QIODevice::ReadOnly) &&
           WriteWorkingCopy(copy, {}, source, header.bytes.size(), header.dataSize, abort);
}

std::optional<QString> Recognizer::Send(const QString& path, const RecognitionChoice& choice,
                                        std::stop_token abort) const {
    const Services& services = needs_.services;
    const QString proxy = needs_.preferences.Get().proxyAddress;
    switch (choice.ServingEngine()) {
        case Engine::Baidu:
            return RecognizeBaiduFile(services.baidu, path, choice.languages, proxy, abort);
        case Engine::Iflytek:
            return needs_.mscRecognizer.RecognizeFile(path, choice.languages, abort);
        case Engine::Unisound:
            return RecognizeUnisoundFile(services.unisound, path, proxy, abort);
        case Engine::SinoVoice:
            return RecognizeSinoVoiceFile(services.sinoVoice, path, proxy, abort);
        case Engine::Google:
            return RecognizeGoogleFile(services.google, path, choice.languages, proxy, abort);
        case Engine::Ibm:
            // Unlike the other web calls, this one takes the cookie jar and no proxy.
            return RecognizeIbmFile(services.ibm, path, choice.languages, cookieJar_, abort);
    }
    return std::nullopt;
}

}  // namespace vormeli
