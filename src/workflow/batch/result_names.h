#pragma once

// A row's results are named after its name column. Once a row has claimed a name, which its item value
// records, the files of that name are its own to replace; no other file is ever written over. Rows of one
// source share its name, and results that note the source as theirs are its own too, after the list has
// forgotten them. A source is one recording at one path: a recorder names its recordings anew once its card
// is emptied, so a later recording at the path is another source of that name, even for the row that claimed
// it.

#include <QHash>
#include <QList>
#include <QString>

#include "core/list_file.h"

namespace vormeli {

constexpr const char* kTextResult = ".txt";
constexpr const char* kDocResult = ".doc";
constexpr const char* kSubtitleResult = ".srt";

// The source file at `path` as it is now: the path, its size, the time of its last change and a digest of its
// first and last blocks. Empty when it cannot be read.
QString SourceIdentity(const QString& path);

// A result file on a drive that took no note of its source, as it was written for the source `identity`.
// While the program runs, it is that source's own as long as it is unchanged.
struct UnnotedResult {
    QString identity;
    qint64 size = -1;
    qint64 modified = 0;
};
// By the result file's path.
using UnnotedResults = QHash<QString, UnnotedResult>;

// The row with a name that no other source's results have, in the queue or in the folder. `identity` is its
// source's, as the results will be noted; with none, the row stays as it is.
ListRow ClaimResultName(const QList<ListRow>& rows, int row, const QString& resultFolder,
                        const QString& identity, const UnnotedResults& unnoted);

// Whether there are any under `stem`, a path without an extension.
bool HasResults(const QString& stem);
// For each result file once it is written; false where its drive takes no note.
bool NoteResultSource(const QString& path, const QString& identity);
// The file at `path` as it is now, written for `identity`.
UnnotedResult UnnotedResultOf(const QString& path, const QString& identity);

// The name under which to look for the row's results, which holds no other recording's; empty when a run of
// the row's source would not know which recording it is.
QString ResultName(const QList<ListRow>& rows, int row, const QString& resultFolder,
                   const UnnotedResults& unnoted);

// For rows read from a file: a finished row owns its name, and nobody one that leads out of the folder.
void RestoreClaims(QList<ListRow>& rows);

}  // namespace vormeli
