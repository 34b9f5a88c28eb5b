/*
 * Declares the object that owns the segment list's commands and decides which keys reach them.
 * Menu items and player keys are gathered in bindings_ while it is constructed, and both key
 * handlers search that one table, differing only in the flag for the running text.
 * AllowReplacingRows and SaveSegmentText are the entry points for the surrounding panel.
 */
#pragma once

#include <QObject>

#include <functional>
#include <vector>

#include "core/ini_store.h"
#include "platform/desktop/desktop.h"
#include "toolkit/keys.h"
#include "workflow/segments/segment_file_bar.h"
#include "workflow/segments/segment_player.h"
#include "workflow/segments/segment_views.h"
#include "workspace/export/exporter.h"
#include "workspace/export/transcript.h"

class QAction;
class QMenu;

namespace vormeli {

// The segment list's menu, and the keys of the list and of the running text.
class SegmentCommands : public QObject {
    Q_OBJECT

public:
    // Apart from ini these are references, so the objects behind them must outlive the commands.
    struct Needs {
        UserIni ini;
        const SegmentFileBar& bar;
        SegmentViews& views;
        SegmentPlayer& player;
        Exporter& exporter;
        Desktop& desktop;
    };

    explicit SegmentCommands(Needs needs);

    // The commands that take all rows away, which a run cannot do without.
    void AllowReplacingRows(bool allowed);
    void SaveSegmentText();

signals:
    void CorrectionRequested();
    void SearchRequested();
    void ProofreadingRequested();
    void ClearRequested();
    void TranscriptExportRequested(const vormeli::Transcript& transcript);

private:
    // List bindings are skipped while the running text has the key press; ListAndText bindings run
    // in both places.
    enum class Scope { List, ListAndText };

    // Several bindings may share a key, and HandleKey then runs them in the order they were added.
    struct Binding {
        Hotkey key;
        Scope scope;
        std::function<void()> run;
    };

    void AddPlayingItems(QMenu* menu);
    void AddFileItems(QMenu* menu);
    void AddTextItems(QMenu* menu);
    QAction* AddItem(QMenu* menu, const QString& caption, Hotkey key, const std::function<void()>& run);
    void BindPlayerKeys();
    bool HandleSegmentListKeys(Hotkey key) { return HandleKey(key, false); }
    bool HandleSegmentTextKeys(Hotkey key) { return HandleKey(key, true); }
    bool HandleKey(Hotkey key, bool inText);

    void ToggleLoopPlayback();
    void ToggleAutoNextSegment();
    void LocateSegmentAudio();
    void ImportSegmentList();
    void CopySegmentText() const;
    void ClearSegmentText();
    void ExportSegmentAudio();
    void ExportSegmentListXls();
    void ExportSegmentListText();
    void ExportSegmentListSrt();
    void ExportSegmentListDocument();
    QString FileName() const;

    // Must stay ahead of list_, which is initialised from it.
    Needs needs_;
    ListView& list_;
    std::vector<Binding> bindings_;
    // The four actions are null until the constructor has built the menu. They are kept because
    // their check marks or enabled state are read or changed later.
    QAction* loop_ = nullptr;
    QAction* continuous_ = nullptr;
    QAction* import_ = nullptr;
    QAction* clear_ = nullptr;
};

}  // namespace vormeli
