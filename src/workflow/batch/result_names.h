#pragma once

// A row's results are named after its name column. Once a row has claimed a name, which its item value
// records, the files of that name are its own to replace; no other file is ever written over.

#include <QList>
#include <QString>

#include "core/list_file.h"

namespace vormeli {

constexpr const char* kTextResult = ".txt";
constexpr const char* kDocResult = ".doc";
constexpr const char* kSubtitleResult = ".srt";

// The row with a name that no other results have, in the queue or in the folder.
ListRow ClaimResultName(const QList<ListRow>& rows, int row, const QString& resultFolder);

// The name under which to look for the row's results; empty when what is there belongs to another row.
QString ResultName(const QList<ListRow>& rows, int row);

// For rows read from a file: a finished row owns its name, and nobody one that leads out of the folder.
void RestoreClaims(QList<ListRow>& rows);

}  // namespace vormeli
