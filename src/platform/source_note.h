#pragma once

#include <QString>

namespace vormeli {

// Which file another was made from, noted beside the file's content rather than in it, so that its format
// stays as it is. The note goes with the file when it is renamed and is lost when it is replaced; a file
// system that takes no notes gives false, and the empty text.
bool NoteSource(const QString& path, const QString& source);
QString NotedSource(const QString& path);

}  // namespace vormeli
