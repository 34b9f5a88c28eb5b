#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

#include "core/workers.h"

namespace vormeli {

class Desktop;
class Dialogs;
class ListView;

enum class ExportKind {
    Text,
    Table,
    Subtitles,
    // The proofreading editor's content and the lists' transcripts.
    Document,
    // A result box or a translation as a document. Its dialog remembers a folder of its own.
    BoxDocument,
    List,
    Audio,
};

// What becomes of a file once it is written.
enum class AfterExport { Reveal, Open };

// The steps that all exports share: ask for a name, append the extension, ask before replacing a file, write
// it whole, then show it in the file manager or say that it failed.
class Exporter {
public:
    Exporter(Dialogs& dialogs, Desktop& desktop) : dialogs_(dialogs), desktop_(desktop) {}

    // As GBK with CR LF: plain text and subtitles.
    void ExportText(ExportKind kind, const QString& text, const QString& proposedName = {});
    void ExportBytes(ExportKind kind, const QByteArray& bytes, const QString& proposedName = {},
                     AfterExport after = AfterExport::Reveal);
    // ".xls", with the cells of `textColumns` marked as texts.
    void ExportTable(const ListView& list, const QList<int>& textColumns, const QString& proposedName = {});
    // ".dat", and the way back. A file that holds no row leaves the list as it is; true when it was replaced.
    void ExportList(const ListView& list, const QString& proposedName = {});
    bool ImportList(ListView& list);

    // Returns once the name is chosen; the copy runs on a worker.
    void ExportAudio(const QString& source);
    // Asks nothing when the file is missing, as it is for the empty path of no selected row.
    void ExportExistingAudio(const QString& source);
    bool IsCopying() const { return workers_.IsBusy(); }

private:
    void Export(ExportKind kind, const QString& proposedName,
                const std::function<bool(const QString&)>& write, AfterExport after = AfterExport::Reveal);
    // Empty when the user gives up.
    QString AskForTarget(ExportKind kind, const QString& proposedName);
    void Finish(const QString& target, bool written, AfterExport after = AfterExport::Reveal);

    Dialogs& dialogs_;
    Desktop& desktop_;
    // By target, which does not exist until its copy is complete.
    QHash<QString, Job> copies_;
    Workers workers_;
};

}  // namespace vormeli
