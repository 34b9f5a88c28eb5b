#pragma once

#include <QLineEdit>

#include "toolkit/list/list_view.h"

namespace vormeli {

struct CellEditorOptions {
    const char* objectName;
    // A double-click on a column before this one is left to the page.
    int firstColumn = 0;
    bool selectsAll = false;
    // Leaving the box without a text keeps it open, until the list takes the focus.
    bool staysOpenWhenEmpty = false;
    // An edit of the text column also goes into the segment's text file.
    bool mirrorsSegmentText = false;
};

constexpr CellEditorOptions kSegmentCellEditor{.objectName = "列表编辑框", .mirrorsSegmentText = true};
constexpr CellEditorOptions kRecordingCellEditor{
    .objectName = "编辑框", .firstColumn = 1, .selectsAll = true, .staysOpenWhenEmpty = true};

// The box that a double-click on a cell lays over that column's header. Enter writes its text into the cell;
// so does leaving it, unless it is empty; Escape gives up. The list owns it.
class CellEditor : public QLineEdit {
    Q_OBJECT

public:
    CellEditor(ListView* list, const CellEditorOptions& options);

    void BeginEdit(int row, int column);

signals:
    // The cell holds the text by then. Not sent when the row has gone meanwhile.
    void Committed(vormeli::RowId row, int column, const QString& text);
    // The cell was changed, but this text file still holds the old text.
    void MirrorFailed(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Place();
    void Commit();
    void Close();

    ListView* list_;
    CellEditorOptions options_;
    RowId row_ = RowId::None;
    int column_ = 0;
};

}  // namespace vormeli
