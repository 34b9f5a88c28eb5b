/*
 * Drives the speech library through one session at a time and turns its samples into a WAV file.
 * The public methods wait for a turn before they touch the library, the start result or the
 * session id; the private ones rely on the caller's turn and take none. A synthesis ends the
 * session before it, begins its own, hands over the text and polls for sound, and writes only when
 * all of it has arrived.
 */
#include "synthesis/iflytek/qtts_session.h"

#include <utility>

#include "audio/wav/wav_header.h"
#include "core/code_page.h"
#include "core/files.h"
#include "core/random.h"

namespace vormeli {
namespace {

constexpr std::chrono::milliseconds kPollInterval{20};
// Lets the poll budget grow with the text: 400 characters count as 100 seconds of speech.
constexpr std::chrono::milliseconds kSpeechPerCharacter{250};

// The header states the size of the samples in bytes, so it can be built only after the last
// chunk.
QByteArray PrependWavHeader(const QByteArray& samples) {
    return BuildWavHeader({.rate = kSpeechRate, .channels = 1}, samples.size()) + samples;
}

}  // namespace

QttsSession::QttsSession(QString runDirectory, SpeechPatience patience)
    : runDirectory_(std::move(runDirectory)), patience_(patience) {}

bool QttsSession::StartOnce(const Services::Iflytek& account, std::stop_token abort) {
    const Turns::Turn turn(turns_, abort);
    // An abort while waiting is not recorded in `started_`, so a later call can still make the
    // first attempt.
    if (!turn) {
        return false;
    }
    // Empty means never tried; false means tried and failed, which is not tried again here.
    // InitQtts does try again and replaces the result.
    if (started_) {
        return *started_;
    }
    const QStringList& pool = account.synthesisAppIds;
    // A pool of three draws 1 to 3 and so picks index 0 to 2. An empty pool must not reach the
    // draw.
    const QString appId = pool.isEmpty() ? QString() : pool[RandomBetween(1, int(pool.size())) - 1];
    return Init(account.synthesisServer, appId, "10000", "2048");
}

bool QttsSession::InitQtts(const QString& serverUrl, const QString& appId, const QString& timeout,
                           const QString& /*codingLibs*/, const QString& maxTextSize, std::stop_token abort) {
    const Turns::Turn turn(turns_, abort);
    return turn && Init(serverUrl, appId, timeout, maxTextSize);
}

bool QttsSession::SynthesizeWithQtts(const QString& text, const QttsSessionParams& params, bool writeFile,
                                     const QString& wavPath, std::stop_token abort) {
    const Turns::Turn turn(turns_, abort);
    if (!turn || !HasLibrary()) {
        return false;
    }
    // A session stays open after its synthesis and is ended here by the next one. This must come
    // before BeginQttsSession, which overwrites the id.
    EndQttsSession();
    BeginQttsSession(params);
    // The library wants the length in GBK bytes, the poll budget wants characters: "你好" is 4 bytes
    // but 2 characters.
    const QByteArray bytes = EncodeGbk(text);
    if (qttsSessionId_.isEmpty() ||
        library_->textPut(qttsSessionId_.constData(), bytes.constData(), bytes.size(), "") != 0) {
        return false;
    }
    const std::optional<QByteArray> samples = CollectQttsAudio(text.size(), abort);
    return samples && (!writeFile || WriteWholeFile(wavPath, PrependWavHeader(*samples)));
}

bool QttsSession::HasLibrary() {
    // A failed load is tried again at the next call; a loaded library is kept.
    if (!library_) {
        library_ = LoadSynthesisLibrary(runDirectory_);
    }
    return library_.has_value();
}

bool QttsSession::Init(const QString& serverUrl, const QString& appId, const QString& timeout,
                       const QString& maxTextSize) {
    const QString configuration = "server_url=" + serverUrl + ",appid=" + appId + ",timeout=" + timeout +
                                  ",coding_libs=speex.dll,max_text_size=" + maxTextSize;
    started_ = HasLibrary() && library_->init(EncodeGbk(configuration).constData()) == 0;
    return *started_;
}

void QttsSession::EndQttsSession() {
    if (!qttsSessionId_.isEmpty()) {
        library_->sessionEnd(qttsSessionId_.constData(), EncodeGbk(u"正常关闭").constData());
    }
}

void QttsSession::BeginQttsSession(const QttsSessionParams& params) {
    // Only a coded format carries a quality, as in "speex;5"; "raw" stands alone.
    const QString coding = params.aue == "raw" ? params.aue : params.aue + ';' + params.quality;
    const QString text = QString("ssm=%1,ent=%2,vcn=%3,spd=%4,vol=%5,ttp=%6,tte=%7,bgs=%8,aue=%9,auf=%10")
                             .arg(params.ssm, params.ent, params.vcn, params.spd, params.vol, params.ttp,
                                  params.tte, params.bgs, coding, params.auf);
    qttsSessionId_ = library_->sessionBegin(EncodeGbk(text).constData(), nullptr);
}

std::optional<QByteArray> QttsSession::CollectQttsAudio(qsizetype textLength, std::stop_token abort) {
    PollBudget budget(patience_, textLength * kSpeechPerCharacter, kPollInterval);
    QByteArray samples;
    for (int status = 0; status != kSynthesisComplete;) {
        unsigned size = 0;
        int error = 0;
        const void* chunk = library_->audioGet(qttsSessionId_.constData(), &size, &status, &error);
        const bool received = chunk != nullptr && size != 0;
        // Stored before the checks below, because the last chunk may come together with the final
        // status. A call without sound is no failure by itself and only uses up budget. An error
        // or a spent budget drops everything collected so far.
        if (received) {
            samples.append(static_cast<const char*>(chunk), size);
        }
        if (error != 0 || (status != kSynthesisComplete && !budget.Next(received, abort))) {
            return std::nullopt;
        }
    }
    return samples;
}

}  // namespace vormeli
