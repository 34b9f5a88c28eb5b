#pragma once

#include <QObject>

#include "core/guarded.h"
#include "core/ini_store.h"
#include "toolkit/dialogs.h"
#include "workflow/engine/engine.h"

namespace vormeli {

using Language = bool SpeechLanguages::*;

// One group of three language boxes.
struct LanguageBoxes {
    SpeechLanguages ticked;
    SpeechLanguages enabled{true, true, true};
};

// The one choice of engine and language. Every radio and box that shows it is a view of this.
class EngineChoice : public QObject {
    Q_OBJECT

public:
    // Restores the stored engine.
    EngineChoice(UserIni ini, Dialogs& dialogs);

    // Safe on any thread: workers ask again for every piece.
    RecognitionChoice Current() const { return shared_.Get(); }
    const LanguageBoxes& Languages() const { return languages_; }
    const LanguageBoxes& BatchLanguages() const { return batchLanguages_; }

    // Each is refused, with a message, while a file is being recognised. Only the first is remembered.
    bool SelectEngine(Engine engine);
    bool SelectBatchEngine(Engine engine);
    bool SelectEngineFromRecordSettings(Engine engine);
    void SetFileRunActive(bool active) { fileRunActive_ = active; }

    void SelectLanguage(Language language, bool ticked);
    void SelectBatchLanguage(Language language, bool ticked);
    // Makes the batch page's boxes show the language that a run would really use.
    void ShowLanguageOnBatchPage();

    bool ShowsForeignEngines() const { return foreign_; }
    void ShowForeignEngines(bool shown);

    void SetRemoteEngineSwitch(const QString& value);
    // Marks the engines that the text names, and leaves a faulty Unisound unless a job is running.
    void SetEngineFaultList(const QString& list, bool jobRunning);
    bool IsOutOfOrder(Engine engine) const { return engineFaultList_.contains(InfoOf(engine).name); }

signals:
    // Anything that a view shows may have changed.
    void Changed();
    // An engine was chosen: a file prepared with other than Current().Channels() channels is now unfit.
    void EngineChosen();

private:
    bool Refused();
    void Choose(Engine engine);
    void Publish();

    UserIni ini_;
    Dialogs& dialogs_;
    Guarded<RecognitionChoice> shared_;
    LanguageBoxes languages_;
    LanguageBoxes batchLanguages_;
    QString engineFaultList_;
    bool foreign_;
    bool fileRunActive_ = false;
};

}  // namespace vormeli
