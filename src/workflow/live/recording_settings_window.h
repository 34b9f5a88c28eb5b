#pragma once

#include <QCheckBox>
#include <QList>
#include <QPointer>
#include <QRadioButton>

#include "platform/desktop/desktop.h"
#include "toolkit/tool_window.h"
#include "web/translation/translator.h"
#include "workflow/live/live_recording.h"
#include "workflow/live/recording_options.h"

namespace vormeli {

// How to make the computer's own sound the default input.
class ComputerSoundTipsWindow : public ToolWindow {
    Q_OBJECT

public:
    ComputerSoundTipsWindow(const UserIni& ini, QWidget* owner);
};

// The choices for one recording. Each is stored the moment it changes.
class RecordingSettingsWindow : public ToolWindow {
    Q_OBJECT

public:
    struct Needs {
        UserIni ini;
        RecordingOptions& options;
        EngineChoice& engineChoice;
        const Translator& translator;
        Dialogs& dialogs;
        Desktop& desktop;
    };

    RecordingSettingsWindow(Needs needs, QWidget* owner);

    // Takes the stored switches, and makes the page's boxes agree with them.
    void LoadRecordingSettings();
    // Shows the page's boxes as they are, and changes nothing.
    void ShowOptions();

    QString Interval() const { return intervalEdit_->text(); }
    RecordingRequest Request() const;
    // Makes the page's boxes what this window shows.
    void ApplyToOptions() const;

signals:
    void StartRequested();
    void SourceLanguageChosen(const QString& name);
    void TargetLanguageChosen(const QString& name);

private:
    QLayout* BuildSourceRow();
    QLayout* BuildQualityRow();
    QWidget* BuildLanguageGroup();
    QWidget* BuildEngineNote();
    void ConnectIntervalAndSwitches();
    void OnIntervalChanged(const QString& text);
    bool IsTooLongToRecognize() const;
    void ChooseMicrophone();
    void ChooseComputerSound();
    void ShowLanguageGroup(bool shown);

    Needs needs_;
    QLineEdit* intervalEdit_;
    QCheckBox* recognizeBox_;
    QCheckBox* translateBox_;
    QRadioButton* microphoneRadio_;
    QRadioButton* computerRadio_;
    QList<QCheckBox*> qualityBoxes_;
    QWidget* languageGroup_;
    QPointer<ComputerSoundTipsWindow> tipsWindow_;
};

}  // namespace vormeli
