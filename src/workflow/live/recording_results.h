#pragma once

#include <QTabWidget>

#include <map>
#include <set>

#include "audio/player/playback.h"
#include "core/text_backup.h"
#include "toolkit/dialogs.h"
#include "toolkit/keys.h"
#include "toolkit/list/list_view.h"
#include "toolkit/text_box.h"
#include "workflow/live/segment_result.h"

namespace vormeli {

// What has been said: as a list on one tab, as running text on the other.
class RecordingResults : public QTabWidget {
    Q_OBJECT

public:
    RecordingResults(const Folders& folders, Playback& playback, Dialogs& dialogs, Pace pace,
                     QWidget* parent);

    // Gives the list and the boxes their widths; the resize rule sets their heights.
    void Arrange();

    ListView& List() const { return *list_; }
    // The rows as words: a failed request's mark, unless the user has written over it, is no text.
    QList<ListRow> HeardRows() const;
    QString LiveText() const { return liveBox_->Text(); }
    void RestoreBackup() { liveBox_->SetText(backup_.Read()); }

    void Show(const SegmentResult& result);
    void ClearRows();
    void ClearTexts();

    void CopyRecordingRowText() const;
    void DeleteRecordingListRow();
    // These three ask first. The first also deletes the file that the row names; the last keeps the
    // untranslated text.
    void DeleteRecordingRow();
    void ClearRecordingResults();
    void ClearRecordingList();

private:
    void BackupLiveText() { backup_.Keep(LiveText()); }
    void SetUpList(Playback& playback);
    bool HandleRecordingListKey(Hotkey key);
    void AddPageSwitch();
    void ToggleRecordingListPage() { setCurrentIndex(1 - currentIndex()); }
    void RemoveRow(RowId id);
    bool ConfirmClearing() const;

    Dialogs& dialogs_;
    ListView* list_;
    TextBox* liveBox_;
    TextBox* untranslatedBox_;
    // Every row's segment; only some rows name theirs in a cell.
    std::map<RowId, QString> audioOfRow_;
    std::set<RowId> unheardRows_;
    TextBackup backup_;
};

}  // namespace vormeli
