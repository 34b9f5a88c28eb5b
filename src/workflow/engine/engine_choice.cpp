#include "workflow/engine/engine_choice.h"

namespace vormeli {

namespace {

constexpr SpeechLanguages kMandarinOnly{true, false, false};
constexpr SpeechLanguages kEveryLanguage{true, true, true};

void EnableLanguagesOf(Engine engine, LanguageBoxes& boxes) {
    if (engine == Engine::Ibm) {
        boxes.enabled.cantonese = false;
    } else {
        boxes.enabled =
            engine == Engine::Unisound || engine == Engine::SinoVoice ? kMandarinOnly : kEveryLanguage;
    }
}

void ResetLanguagesFor(Engine engine, LanguageBoxes& boxes) {
    EnableLanguagesOf(engine, boxes);
    if (engine != Engine::SinoVoice) {
        boxes.ticked = {.mandarin = true, .cantonese = engine == Engine::Ibm && boxes.ticked.cantonese};
    }
}

void Tick(LanguageBoxes& boxes, Language language, bool ticked) {
    if (ticked) {
        boxes.ticked = {false, false, false};
    }
    boxes.ticked.*language = ticked;
}

}  // namespace

EngineChoice::EngineChoice(UserIni ini, Dialogs& dialogs)
    : ini_(std::move(ini)), dialogs_(dialogs), foreign_(ini_.Read("网络类型") == "国外") {
    const QString stored = ini_.Read("默认引擎");
    for (const EngineInfo& info : kEngines) {
        if (stored == info.storedName) {
            shared_.Set({.engine = info.engine});
        }
    }
    EnableLanguagesOf(Current().engine, languages_);
}

bool EngineChoice::SelectEngine(Engine engine) {
    if (Refused()) {
        return false;
    }
    ResetLanguagesFor(engine, languages_);
    ini_.Write("默认引擎", InfoOf(engine).storedName);
    Choose(engine);
    return true;
}

bool EngineChoice::SelectBatchEngine(Engine engine) {
    if (Refused()) {
        return false;
    }
    EnableLanguagesOf(engine, languages_);
    // For SinoVoice too: the page shows Mandarin, and with any other language every request would fail.
    languages_.ticked = kMandarinOnly;
    batchLanguages_ = languages_;
    Choose(engine);
    return true;
}

bool EngineChoice::SelectEngineFromRecordSettings(Engine engine) {
    if (Refused()) {
        return false;
    }
    Choose(engine);
    return true;
}

void EngineChoice::SelectLanguage(Language language, bool ticked) {
    Tick(languages_, language, ticked);
    Publish();
}

void EngineChoice::SelectBatchLanguage(Language language, bool ticked) {
    Tick(batchLanguages_, language, ticked);
    if (ticked) {
        Tick(languages_, language, true);
    }
    Publish();
}

void EngineChoice::ShowLanguageOnBatchPage() {
    batchLanguages_ = languages_;
    emit Changed();
}

void EngineChoice::ShowForeignEngines(bool shown) {
    foreign_ = shown;
    emit Changed();
}

void EngineChoice::SetRemoteEngineSwitch(const QString& value) {
    shared_.Update([&](RecognitionChoice& choice) { choice.remoteEngineSwitch = value == "1"; });
}

void EngineChoice::SetEngineFaultList(const QString& list, bool jobRunning) {
    engineFaultList_ = list;
    if (!jobRunning && !fileRunActive_ && Current().engine == Engine::Unisound &&
        IsOutOfOrder(Engine::Unisound)) {
        EnableLanguagesOf(Engine::SinoVoice, languages_);
        Choose(Engine::SinoVoice);
    }
    emit Changed();
}

bool EngineChoice::Refused() {
    if (!fileRunActive_) {
        return false;
    }
    // Puts the tick back before the message covers it.
    emit Changed();
    dialogs_.Tell("识别中请勿更改识别引擎！");
    return true;
}

void EngineChoice::Choose(Engine engine) {
    shared_.Update([&](RecognitionChoice& choice) { choice.engine = engine; });
    Publish();
    emit EngineChosen();
}

void EngineChoice::Publish() {
    shared_.Update([&](RecognitionChoice& choice) { choice.languages = languages_.ticked; });
    emit Changed();
}

}  // namespace vormeli
