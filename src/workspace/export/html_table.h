#pragma once

#include <QString>

namespace vormeli {

class ListView;

// Writes every column, hidden ones too, as an HTML table, which spreadsheet programs open. False when the
// list has neither a column nor a row, or the file cannot be written.
[[nodiscard]] bool ExportListViewAsHtmlTable(const ListView& list, const QString& path,
                                             bool withHeader = true);

}  // namespace vormeli
