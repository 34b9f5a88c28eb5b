#include "workspace/export/html_table.h"

#include "core/files.h"
#include "toolkit/list/list_view.h"

namespace vormeli {

namespace {

// GB18030 is GBK and also covers the four-byte form in which other characters are written.
constexpr const char* kCharacterSet =
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb18030\">\n";

// Spreadsheets take a cell that begins with "=" for a formula and run it; a heard text must stay a text.
QString CellStart(const QString& tag, const QString& cell, bool text) {
    const bool asText = text || cell.trimmed().startsWith('=');
    return '<' + tag + (asText ? R"( sdnum="2052;0;@" style="mso-number-format:'\@'">)" : ">");
}

QString TableRow(const QStringList& cells, const QString& tag, const QList<int>& textColumns = {}) {
    QString row = "  <tr>\n";
    for (int column = 0; column < cells.size(); ++column) {
        const QString& cell = cells[column];
        row += "    " + CellStart(tag, cell, textColumns.contains(column)) + cell.toHtmlEscaped() + "</" +
               tag + ">\n";
    }
    return row + "  </tr>\n";
}

}  // namespace

bool ExportListViewAsHtmlTable(const ListView& list, const QString& path, const QList<int>& textColumns,
                               bool withHeader) {
    if (list.ColumnCount() == 0 && list.RowCount() == 0) {
        return false;
    }
    QString table = QString(kCharacterSet) + "<table border=\"1\">\n";
    if (withHeader && list.ColumnCount() > 0) {
        table += TableRow(list.Captions(), "th");
    }
    for (const ListRow& row : list.Rows()) {
        table += TableRow(row.texts, "td", textColumns);
    }
    return WriteTextFile(path, table + "</table>\n");
}

}  // namespace vormeli
