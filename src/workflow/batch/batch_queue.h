#pragma once

#include <QListWidget>
#include <QStringList>

#include "core/workers.h"
#include "toolkit/file_drop_target.h"
#include "toolkit/list/column_sorter.h"
#include "toolkit/list/list_view.h"
#include "workflow/batch/result_names.h"

namespace vormeli {

// The files that wait for the batch run, kept in pl.ini. Every change made through it is saved at once.
class BatchQueue : public ListView {
    Q_OBJECT

public:
    explicit BatchQueue(const QString& runDirectory);

    // Not while a run has a row in hand: unfinished rows are queued again, and all get new ids. Does nothing
    // while the list knows more than the file.
    void Reload();
    void Save();

    // The rows appear at once; their sizes and durations follow.
    void AddFiles(const QStringList& paths) { Add(paths, "/"); }
    void AddDroppedFileToQueue(const DroppedFile& file);
    void AddFolder(const QString& folder);
    // A folder's files are still to come.
    bool IsSearching() const { return searches_ > 0; }
    bool IsAdding() const { return workers_.IsBusy(); }
    void StopAdding() { workers_.AbandonAll(); }

    // RowId::None when no row is queued.
    RowId FirstQueued() const;
    // Marks the row as converting, and returns the name of its results. `identity` is its source's now.
    QString Take(RowId id, const QString& resultFolder, const QString& identity);
    // Where the row's results are or would go; never another recording's.
    QString ResultNameOf(int row, const QString& resultFolder) const;
    // Results on a drive that keeps no notes: the queue knows them while the program runs.
    void RememberUnnotedResults(const UnnotedResults& results);
    void SetStatus(RowId id, const QString& status);
    void SetRemark(RowId id, const QString& remark);

    void RemoveDuplicateQueueRows();
    void DeleteQueueRow();

signals:
    void FilesAdded();

private:
    struct Details {
        RowId id;
        QString path;
        QString size;
        QString duration;
    };

    void Add(const QStringList& paths, const QString& mark);
    void AddDropped();
    void AddFound(const QStringList& paths);
    void FillInDetails(int firstRow);
    void MeasureFiles(const QList<Details>& files, const Job& job);
    void ShowDetails(const QList<Details>& files);

    QString file_;
    bool unsaved_ = false;
    QStringList dropped_;
    QListWidget* found_;
    int searches_ = 0;
    ColumnSorter sorter_;
    // Not in pl.ini, whose form stays as it is: known only while the program runs.
    UnnotedResults unnoted_;
    Workers workers_;
};

}  // namespace vormeli
