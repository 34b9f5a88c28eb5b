#pragma once

#include <QGroupBox>
#include <QMenu>
#include <QSet>

#include "audio/convert/converter.h"
#include "audio/music/sound_archive.h"
#include "audio/player/playback.h"
#include "core/output_folders.h"
#include "core/pace.h"
#include "core/workers.h"
#include "platform/desktop/desktop.h"
#include "synthesis/archive/sound_export.h"
#include "toolkit/dialogs.h"
#include "toolkit/list/list_view.h"

namespace vormeli {

// The list of the sounds that were synthesised, imported or mixed, with its menu and its file.
class TtsArchive : public QGroupBox, public SoundArchive {
    Q_OBJECT

public:
    struct Needs {
        QString listFile;
        const Folders& folders;
        const Converter& converter;
        Playback& playback;
        Dialogs& dialogs;
        Desktop& desktop;
        Pace pace;
    };

    TtsArchive(Needs needs, QWidget* parent);

    void LoadTtsArchive();
    // The main window sets the heights of the group and the list; this fits the rest.
    void Arrange();
    bool IsBusy() const { return workers_.IsBusy(); }
    void AbandonWork() { workers_.AbandonAll(); }

    std::optional<ArchivedSound> SelectedSound() const override;
    QString ReserveSoundPath(int highest, const QString& suffix) override;
    void AddAndPlay(const ArchivedSound& sound) override;
    void SetLocked(bool locked) override { list_->setEnabled(!locked); }

private:
    void BuildMenu();
    bool IsTaken(const QString& path) const;
    QString ReservePath(const QString& stem, const QString& extension);
    void AppendTtsArchiveRow(const ArchivedSound& sound);
    void SaveTtsArchive();

    void ShowArchiveMenu(const QPoint& at);
    void PlayArchiveItem();
    void OnArchiveColumnClick(int column);
    void OpenArchiveFile();
    void LocateArchiveFile();
    void ImportSoundToArchive();
    void OpenSoundFolder();
    void ExportArchiveItem(SoundExport kind);
    void DeleteArchiveItem();
    void ClearArchive();

    Needs needs_;
    ListView* list_;
    QMenu* menu_;
    bool archiveSortDescending_ = false;
    // Given to jobs, whose files may be yet to come.
    QSet<QString> reserved_;
    Workers workers_;
};

}  // namespace vormeli
