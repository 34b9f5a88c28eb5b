/*
 * Declares the group box that copies a chosen music file and mixes it under an archived sound,
 * with its slow work in workers_ and its services handed in by the owner.
 */
#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "audio/convert/converter.h"
#include "audio/music/sound_archive.h"
#include "core/ini_store.h"
#include "core/output_folders.h"
#include "core/pace.h"
#include "core/workers.h"
#include "toolkit/dialogs.h"

namespace vormeli {

// The controls that lay music under the archive's selected sound.
class MusicGroup : public QGroupBox {
    Q_OBJECT

public:
    // The references are kept for the widget's whole life and jobs use the converter too, so the
    // objects behind them must outlive both.
    struct Needs {
        UserIni ini;
        const Folders& folders;
        const Converter& converter;
        SoundArchive& archive;
        Dialogs& dialogs;
        Pace pace;
    };

    MusicGroup(Needs needs, QWidget* parent);

    bool IsBusy() const { return workers_.IsBusy(); }
    void AbandonWork() { workers_.AbandonAll(); }

private:
    void LoadMusic();
    QLineEdit* MakeDelayBox(const QString& name, const QString& key);
    void ChooseBackgroundMusic();
    void CopyMusic(const QString& chosen);
    void AddBackgroundMusic();
    void SetWorking(bool working);

    Needs needs_;
    // The copy's path, empty without music; nameBox_ shows the original's name.
    QString backgroundMusicPath_;
    QLineEdit* nameBox_;
    QSlider* volumeSlider_;
    QLineEdit* leadInBox_;
    QLineEdit* leadOutBox_;
    QPushButton* mixButton_;
    // Declared last, so it is destroyed before the fields that its callbacks touch.
    Workers workers_;
};

}  // namespace vormeli
