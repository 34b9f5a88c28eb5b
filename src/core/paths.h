#pragma once

#include <QString>

namespace vormeli {

// The last component of the path; empty when the path ends with "/".
QString GetFileName(const QString& path, bool keepExtension = false);
// From the last dot that no "/" or blank follows, dot included; empty when there is none.
QString GetFileExtension(const QString& path);
// From the last "/" to the first dot after it; empty when either is missing.
QString GetBaseName(const QString& path);
// Up to and including the last "/"; empty when there is none.
QString FolderOfPath(const QString& path);

}  // namespace vormeli
