/*
 * Declares a page with two shelves of files, the sources and the clips, and one set of workers
 * that carries its busy state. IsBusy asks those workers whether anything is running, and
 * PrepareToClose abandons what they hold.
 */
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "audio/convert/converter.h"
#include "audio/player/player_panel.h"
#include "core/workers.h"
#include "platform/desktop/desktop.h"
#include "toolkit/dialogs.h"
#include "toolkit/list/list_view.h"
#include "toolkit/page.h"

namespace vormeli {

// Cuts spans out of audio files and joins them.
class ClipPage : public Page {
    Q_OBJECT

public:
    // Folders, converter, playback, dialogs and desktop come as references, so their owners must
    // keep them alive for as long as the page.
    struct Needs {
        QString runDirectory;
        const Folders& folders;
        Converter& converter;
        Playback& playback;
        Dialogs& dialogs;
        Desktop& desktop;
        Pace pace;
    };

    explicit ClipPage(Needs needs);

    // The toolbar has opened the page.
    void OnOpened();

    void Arrange() override;
    bool IsBusy() const override { return workers_.IsBusy(); }
    void PrepareToClose() override { workers_.AbandonAll(); }

private:
    // A list in its card, under a heading.
    struct Shelf {
        QLabel* heading;
        QGroupBox* card;
        ListView* list;
    };

    enum class LengthText { Written, Kept };

    Shelf MakeShelf(const QString& heading, const QString& card, ListView* list);
    QWidget* BuildPlayer();
    QWidget* BuildCutter();
    QLineEdit* MakeTimeBox(const QString& name);
    void ConnectSources();
    void ConnectClips();

    void AddClipSource();
    void AppendSource(const QString& path);
    void SaveSources();
    void DeleteSource();

    void ShowPlaying(bool playing);
    // Callers that pass no length get Written; Kept has to be asked for.
    void Play(const QString& path, LengthText length = LengthText::Written);
    void ToggleClipPlayback();
    void PlayClipSource();
    void PlayClipListRow(LengthText length);

    void ClipAudio();
    void MergeClips();
    void SaveClipAs();
    void DeleteClip();
    void OpenClipFolder();

    Needs needs_;
    // This pointer and the two shelves have no default value, so the constructor has to set them;
    // the widgets below start as null.
    PlayerPanel* player_;
    Shelf sources_;
    Shelf clips_;
    QWidget* controls_ = nullptr;
    QPushButton* playButton_ = nullptr;
    QPushButton* clipButton_ = nullptr;
    QLineEdit* positionEdit_ = nullptr;
    QLineEdit* startEdit_ = nullptr;
    QLineEdit* endEdit_ = nullptr;
    // Declared last and so destroyed first, while the members above still exist.
    Workers workers_;
};

}  // namespace vormeli
