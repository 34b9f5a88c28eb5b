/*
 * Declares the page on which the queue of files, the options, the run, the status group and the
 * list of keyword hits come together. Services arrive once, through Needs, and stay in needs_ as
 * long as the page lives. Its signals carry the chosen piece length and proofreading requests
 * outwards.
 */
#pragma once

#include <QPointer>

#include <functional>

#include "audio/convert/converter.h"
#include "audio/player/playback.h"
#include "core/ini_store.h"
#include "core/output_folders.h"
#include "core/pace.h"
#include "core/preferences.h"
#include "platform/desktop/desktop.h"
#include "toolkit/dialogs.h"
#include "toolkit/page.h"
#include "workflow/engine/engine_choice.h"
#include "workflow/engine/recognizer.h"
#include "workspace/export/exporter.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace vormeli {

class BatchOptionsGroup;
class BatchQueue;
class BatchRun;
class BatchStatusGroup;
class HitList;
class KeywordWindow;
class SubtitleIntervalWindow;
struct BatchPiece;

// Turns a queue of files into texts and subtitles, unattended.
class BatchPage : public Page {
    Q_OBJECT

public:
    // The objects behind the reference members must outlive the page, since copying a Needs copies
    // the references and not the objects. Reference members also rule out assignment, so needs_ is
    // fixed at construction.
    struct Needs {
        QString runDirectory;
        UserIni ini;
        const Folders& folders;
        SharedPreferences& preferences;
        EngineChoice& engineChoice;
        Recognizer& recognizer;
        Converter& converter;
        Playback& playback;
        Exporter& exporter;
        Dialogs& dialogs;
        Desktop& desktop;
        Pace pace;
        std::function<bool()> meetingIsBusy;
    };

    explicit BatchPage(Needs needs);
    ~BatchPage() override;

    // The toolbar has opened the page.
    void OnOpened();

    void Arrange() override;
    bool IsBusy() const override;
    void PrepareToClose() override;

signals:
    void PieceSecondsChosen(const QString& seconds);
    // The audio path may be empty.
    void TextProofreadingRequested(const QString& text, const QString& audioPath);

private:
    void BuildButtonBar();
    void BuildLists();
    void ConnectRun();

    void AddFilesToQueue();
    void AddFolderToQueue();
    void OpenOutputFolder();
    void OpenTextToolWindow();
    void OpenSubtitleIntervalWindow();
    void ToggleStatusListPage();
    void ShowListHeading();

    void ToggleBatchConversion();
    void ShowRunState(bool on);
    void OnBatchProgress(const QString& name, const BatchPiece& piece);
    void MarkTitle(bool recognizing);
    void RunEndActions();

    Needs needs_;
    BatchQueue* queue_;
    HitList* hits_;
    QWidget* engines_;
    BatchOptionsGroup* options_;
    BatchStatusGroup* status_;
    // BatchRun::Needs refers to the queue and the options, so both must exist before the run is
    // made. Members are initialised in the order of declaration, whatever the initialiser list
    // says: keep run_ below them.
    BatchRun* run_;
    QWidget* buttonBar_ = nullptr;
    QLabel* heading_ = nullptr;
    QPushButton* switchButton_ = nullptr;
    QPushButton* runButton_ = nullptr;
    QTabWidget* lists_ = nullptr;
    // QPointer turns null by itself once its window is destroyed, so test it before use.
    QPointer<KeywordWindow> keywordWindow_;
    QPointer<SubtitleIntervalWindow> intervalWindow_;
    bool titleMarked_ = false;
    bool closing_ = false;
};

}  // namespace vormeli
