#pragma once

#include <QHash>

#include "platform/desktop/desktop.h"
#include "toolkit/dialogs.h"
#include "toolkit/list/list_view.h"
#include "toolkit/tool_window.h"
#include "workspace/export/exporter.h"

class QLineEdit;

namespace vormeli {

// Lists the segments whose text holds a keyword, to be heard, opened, copied or exported.
class KeywordSearchWindow : public ToolWindow {
    Q_OBJECT

public:
    struct Needs {
        const ListView& segments;
        Exporter& exporter;
        Dialogs& dialogs;
        Desktop& desktop;
    };

    KeywordSearchWindow(Needs needs, QWidget* owner);

signals:
    void PlayRequested(const QString& audioFile);

private:
    void ConnectHitActions();
    void SearchKeywords();
    // kNoRow without a selected hit, and when its segment has left the list since the search.
    int SegmentOfHit() const;
    QString AudioOfHit() const;
    void CopyHit();

    Needs needs_;
    QLineEdit* query_;
    ListView* hits_;
    // By a hit's item value, which is where its segment stood at the search.
    QHash<int, RowId> segmentIds_;
};

}  // namespace vormeli
