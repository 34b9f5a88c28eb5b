/*
 * Lets one line edit serve every cell of a list. A double-click loads the cell and places the box;
 * Commit or Close ends the edit. The row is held by its id, as its index may change while the box
 * is open, and RowId::None means that no edit is running. Closing moves the focus, which calls
 * back into the focus handler, so the order of steps in Commit and Close matters.
 */
#include "workspace/lists/cell_editor.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <limits>

#include "workspace/lists/result_columns.h"
#include "workspace/lists/segment_text_file.h"

namespace vormeli {

CellEditor::CellEditor(ListView* list, const CellEditorOptions& options)
    : QLineEdit(list), list_(list), options_(options) {
    setObjectName(options.objectName);
    // The default limit would cut a long text short without a word.
    setMaxLength(std::numeric_limits<int>::max());
    hide();
    connect(list, &ListView::CellDoubleClicked, this, &CellEditor::BeginEdit);
    connect(list, &ListView::FocusEntered, this, &CellEditor::Close);
    connect(list->header(), &QHeaderView::sectionResized, this, &CellEditor::Place);
    connect(list->horizontalScrollBar(), &QScrollBar::valueChanged, this, &CellEditor::Place);
}

void CellEditor::BeginEdit(int row, int column) {
    if (list_->IdOf(row) == RowId::None || column < options_.firstColumn) {
        return;
    }
    // Close leaves the text in the box, so this may be an open edit or the rest of a finished one.
    // Commit writes the first to its own cell and finds no row for the second.
    if (!text().isEmpty()) {
        Commit();
    }
    row_ = list_->IdOf(row);
    column_ = column;
    setText(list_->CellText(row, column));
    Place();
    show();
    raise();
    setFocus();
    if (options_.selectsAll) {
        selectAll();
    }
}

void CellEditor::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Commit();
    } else if (event->key() == Qt::Key_Escape) {
        Close();
    } else {
        QLineEdit::keyPressEvent(event);
    }
    // What the box has no use for must not act on the list below it.
    event->accept();
}

void CellEditor::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // The box's own menu takes the focus only for a moment.
    if (event->reason() == Qt::PopupFocusReason) {
        return;
    }
    if (!text().isEmpty()) {
        Commit();
    } else if (!options_.staysOpenWhenEmpty) {
        Close();
    }
}

void CellEditor::Place() {
    const QRect view = list_->viewport()->geometry();
    const int left = view.left() + list_->columnViewportPosition(column_);
    const int height = std::max(list_->header()->height(), sizeHint().height());
    const QRect overColumn(left, list_->frameWidth(), list_->columnWidth(column_), height);
    // The box is clipped to the visible part of the column: one that is 100 pixels wide and starts
    // 30 left of the view gets a box of 70.
    setGeometry(overColumn & QRect(view.left(), overColumn.top(), view.width(), height));
}

void CellEditor::Commit() {
    // Taken before Close, which resets row_. The column and the text survive it and are read
    // afterwards.
    const RowId id = row_;
    const int row = list_->IndexOf(id);
    Close();
    if (row == kNoRow) {
        return;
    }
    list_->SetCellText(row, column_, text());
    // The cell must be set first, because the mirror takes its text from the list's row. A failed
    // mirror does not hold back Committed.
    if (options_.mirrorsSegmentText && column_ == SegmentColumn::kText &&
        !MirrorSegmentText(list_->Row(row))) {
        emit MirrorFailed(SegmentTextFile(list_->CellText(row, SegmentColumn::kAudio)));
    }
    emit Committed(id, column_, text());
}

void CellEditor::Close() {
    // Forgotten first: giving up the focus comes back here as a commit.
    row_ = RowId::None;
    if (hasFocus()) {
        list_->setFocus();
    }
    hide();
}

}  // namespace vormeli
