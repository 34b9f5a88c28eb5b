#pragma once

#include <QStringList>

#include "audio/player/playback.h"
#include "toolkit/dialogs.h"
#include "toolkit/list/list_view.h"
#include "workspace/export/exporter.h"

namespace vormeli {

// The pieces in which the batch run heard a monitored keyword.
class HitList : public ListView {
    Q_OBJECT

public:
    enum Column { kNumber, kKeyword, kFile, kPercent, kText, kAudio };

    HitList(Playback& playback, Exporter& exporter, Dialogs& dialogs);

    void SetMonitoredKeywords(const QStringList& keywords) { monitoredKeywords_ = keywords; }
    // One row for each keyword that the text holds.
    void AddHits(const QString& file, const QString& percent, const QString& text, const QString& audio);
    // Those whose pieces lie in these folders, which are being replaced: they would play other sound.
    void RemoveHitsIn(const QStringList& folders);

private:
    void BuildMenu();
    void PlayStatusRowAudio();
    void CopyHitText() const;
    void ClearHitList();
    void SortHitList(int column);

    Playback& playback_;
    Exporter& exporter_;
    Dialogs& dialogs_;
    QStringList monitoredKeywords_;
    bool hitListSortAscending_ = false;
};

}  // namespace vormeli
