/*
 * Describes the speech engines as plain records: the panel's controls, the function that opens a
 * speaker, text limits, waits and the voice test. The builders differ only in data and in the
 * functions they name, and SynthesisEngines gathers their records in one list. Fields that a
 * builder leaves out keep their defaults, and those it names must follow the order of their
 * declaration.
 */
#include "synthesis/jobs/synthesis_engines.h"

#include "core/code_page.h"
#include "synthesis/iflytek/iflytek_speaker.h"

namespace vormeli {

namespace {

using namespace std::chrono_literals;
using Player = VoiceTestRules::Player;

// The unused parameter gives it the same signature as IflytekTestSentence, so either fits the
// `test` field.
QString CloudTestSentence(const VoiceSettings& /*settings*/) {
    return "您好，Vormeli声音播放测试，播放完毕";
}

// Names no voice table, because these voices come by category from the iFlytek table and are found
// by name. There is no pitch slider either, and OpenIflytekSpeaker does not read the pitch.
SynthesisEngine Iflytek() {
    return {
        .panel = {.tab = "讯飞",
                  .group = "分组框4",
                  .voiceBox = "组合框3",
                  .voiceLabel = "声音选择",
                  .voiceKey = "声音",
                  .sliders = {{"滑块条1", "讲话语速", &VoiceSettings::speed, 10, 6, "讲话语速"},
                              {"滑块条2", "文件音量", &VoiceSettings::volume, 10, 9, "文件音量"}},
                  .slidersStoredKey = "讲话语速",
                  .testPicture = "图片框6",
                  .startButton = "按钮11",
                  .stopButton = "按钮15"},
        .open = OpenIflytekSpeaker,
        .speaksWav = true,
        .longestShortTextBytes = 500,
        .pieceCharacters = 401,
        .highestSoundNumber = 1000,
        .waitAfterPiece = 500ms,
        .waitAfterShortText = 1000ms,
        .test = {IflytekTestSentence, 99, Player::Notification},
        .advice = "请检查输入的文字、语音库和磁盘空间",
    };
}

// `voices` must be the table in which OpenBaiduSpeaker looks up the chosen position, or the box
// would show one voice and the service speak another.
SynthesisEngine Baidu() {
    return {
        .panel = {.tab = "百度",
                  .voiceBox = "组合框4",
                  .voiceLabel = "类型选择",
                  .voiceKey = "百度类型",
                  .voices = kBaiduVoiceTypes,
                  .sliders = {{"滑块条3", "语速设置", &VoiceSettings::speed, 10, 6, "百度语速"},
                              {"滑块条4", "音调设置", &VoiceSettings::pitch, 10, 6, "百度音调"},
                              {"滑块条5", "音量设置", &VoiceSettings::volume, 10, 8, "百度音量"}},
                  .slidersStoredKey = "百度音量",
                  .testPicture = "图片框7",
                  .startButton = "按钮20",
                  .stopButton = "按钮12"},
        .open = OpenBaiduSpeaker,
        .longestShortTextBytes = 300,
        .pieceCharacters = 191,
        .showsPieceProgress = true,
        .highestSoundNumber = 100,
        .waitAfterPiece = 1500ms,
        .waitBeforeEncoding = 1000ms,
        .test = {CloudTestSentence, 99, Player::Media},
        .advice = "请检查网络、百度账号和磁盘空间",
    };
}

// The speed slider belongs with `kNormalSpeedPosition` in the Youtu speaker, which subtracts it
// from the position; a change to the slider's range has to be matched there.
SynthesisEngine Youtu() {
    return {
        .panel = {.tab = "腾讯优图",
                  .voiceBox = "组合框6",
                  .voiceLabel = "类型选择",
                  .voices = kYoutuModelTypes,
                  .sliders = {{"滑块条7", "语速设置", &VoiceSettings::speed, 5, 3, {}}},
                  .testPicture = "图片框37",
                  .startButton = "按钮46",
                  .stopButton = "按钮47"},
        .open = OpenYoutuSpeaker,
        .longestShortTextBytes = 150,
        .pieceCharacters = 101,
        .showsPieceProgress = true,
        .highestSoundNumber = 100,
        .waitAfterPiece = 500ms,
        .waitBeforeEncoding = 1000ms,
        .test = {CloudTestSentence, 5, Player::CurrentStream},
        .advice = "请检查网络、腾讯优图账号和磁盘空间",
    };
}

}  // namespace

// The limit counts GBK bytes, where a Chinese character takes two. With iFlytek's 500, a text of
// 250 such characters is still short and one of 251, or 502 bytes, is long.
bool SynthesisEngine::IsLongText(const QString& text) const {
    return GbkLength(text) > longestShortTextBytes;
}

const QList<SynthesisEngine>& SynthesisEngines() {
    // Built at the first call and kept until the program ends, so references to its engines stay
    // valid.
    static const QList<SynthesisEngine> kEngines{Iflytek(), Baidu(), Youtu()};
    return kEngines;
}

}  // namespace vormeli
