#include "workflow/file/run_outcome.h"

namespace vormeli {

namespace {

bool HasAccount(Engine engine, const Services& services) {
    switch (engine) {
        case Engine::Baidu:
            return !services.baidu.recognitionEndpoint.isEmpty();
        case Engine::Unisound:
            return !services.unisound.endpoint.isEmpty();
        case Engine::SinoVoice:
            return !services.sinoVoice.endpoint.isEmpty();
        case Engine::Google:
            return !services.google.endpoint.isEmpty();
        case Engine::Ibm:
            return !services.ibm.endpoint.isEmpty();
        case Engine::Iflytek:
            break;
    }
    return true;
}

QString ExplainFailedRequests(const RecognitionChoice& choice, const Services& services) {
    const Engine engine = choice.ServingEngine();
    const SpeechLanguages& languages = choice.languages;
    if (!HasAccount(engine, services)) {
        return QString("services.ini 中没有%1的账号。英语录音可在“设置”中改选[测试]，无需账号。")
            .arg(InfoOf(engine).name);
    }
    if (engine == Engine::Iflytek) {
        return languages.english ? "本机识别没有响应，请重新安装软件后再试。"
                                 : "自带的本机识别只懂英语，请勾选“英语”再开始；中文需配置云端引擎账号。";
    }
    if (engine == Engine::SinoVoice && !languages.mandarin) {
        return "该引擎只能识别普通话，请勾选“普通话”后重试。";
    }
    if (!languages.mandarin && !languages.cantonese && !languages.english) {
        return "请先勾选录音的语言。";
    }
    return "请检查网络和引擎账号后重试。";
}

}  // namespace

QString ExplainOutcome(const RunOutcome& outcome, const RecognitionChoice& choice, const Services& services) {
    if (outcome.unusable) {
        return "识别失败：无法读取或切割录音，请检查磁盘空间后重新添加文件。";
    }
    if (outcome.unsaved) {
        return "识别进度无法保存，请检查磁盘空间，并及时保存已识别的文字。";
    }
    if (outcome.failedPieces > 0 && outcome.heard) {
        return QString("有%1段录音识别失败，文字不完整！双击重新添加该文件，可只补识别这几段。")
            .arg(outcome.failedPieces);
    }
    if (outcome.failedPieces > 0) {
        return "识别失败：" + ExplainFailedRequests(choice, services);
    }
    if (outcome.untranslatedPieces > 0) {
        return QString("有%1段文字翻译失败，译文不完整！请检查网络和翻译账号后使用“全文翻译”。")
            .arg(outcome.untranslatedPieces);
    }
    if (outcome.stopped) {
        return "识别已停止。双击重新添加该文件，可从停下的地方继续。";
    }
    return outcome.heard ? QString() : "没有听到可识别的语音，请检查录音内容和所选的语言。";
}

}  // namespace vormeli
