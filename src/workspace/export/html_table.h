#pragma once

#include <QList>
#include <QString>

namespace vormeli {

class ListView;

// Writes every column, hidden ones too, as an HTML table, which spreadsheet programs open. The cells of
// `textColumns` (heard texts, names, paths) are marked as texts, which a spreadsheet would otherwise read as
// numbers where they look like one: "0012345" as 12345. False when the list has neither a column nor a row,
// or the file cannot be written.
[[nodiscard]] bool ExportListViewAsHtmlTable(const ListView& list, const QString& path,
                                             const QList<int>& textColumns = {}, bool withHeader = true);

}  // namespace vormeli
