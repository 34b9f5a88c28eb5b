/*
 * Turns a Qt tree view into a flat table with single-row selection. Edits go through the checked
 * methods here to the model, which announces them to Qt; images, colours and grid lines are not
 * announced, so their setters repaint the viewport themselves. Methods that remove or reorder rows
 * clear the selection first, and what they restore afterwards is found by position or by id.
 * Loading decodes bytes into rows, drops image numbers that the current image lists lack, and
 * replaces the whole content.
 */
#include "toolkit/list/list_view.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QScrollBar>

#include <algorithm>

#include "core/files.h"
#include "toolkit/list/list_delegate.h"
#include "toolkit/theme.h"

namespace vormeli {

namespace {

constexpr int kNarrowestColumn = 8;
// Below this width the list scrolls sideways instead of squeezing its stretching column.
constexpr int kNarrowestStretch = 120;
constexpr int kHintMargin = 16;

QStringList CaptionsOf(const QList<ListColumn>& columns) {
    QStringList captions;
    for (const ListColumn& column : columns) {
        captions << column.caption;
    }
    return captions;
}

// With 3 images, 0 to 2 stay and anything else becomes kNoImage.
void DropUnknownImage(int& image, const QList<QIcon>& images) {
    if (image < 0 || image >= images.size()) {
        image = kNoImage;
    }
}

}  // namespace

// The delegate takes the model and the colour table by reference, so both members must stay
// declared before it.
ListView::ListView(const QString& objectName, const QList<ListColumn>& columns, QWidget* parent)
    : QTreeView(parent),
      model_(new ListModel(CaptionsOf(columns), this)),
      delegate_(new ListDelegate(*model_, colours_, this)) {
    setObjectName(objectName);
    QTreeView::setModel(model_);
    setItemDelegate(delegate_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Qt then measures one row for all, which keeps long lists fast and suits the delegate's equal
    // heights.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    SetUpHeader(columns);
    // Must follow setModel, which gives the view a new selection model.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { emit SelectedRowChanged(SelectedRow()); });
}

void ListView::SetUpHeader(const QList<ListColumn>& columns) {
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    header()->setMinimumSectionSize(kNarrowestColumn);
    for (int index = 0; index < columns.size(); ++index) {
        const ListColumn& column = columns[index];
        setColumnWidth(index, column.width);
        setColumnHidden(index, column.width == 0);
        if (column.stretch) {
            stretchColumn_ = index;
            // The lower limit is never above the column's own width: a width of 80 gives 80, one
            // of 200 gives 120.
            narrowestStretch_ = std::min(column.width, kNarrowestStretch);
        }
    }
    connect(header(), &QHeaderView::sectionClicked, this, &ListView::HeaderClicked);
}

void ListView::SetImages(QList<QIcon> images) {
    model_->SetImages(std::move(images));
    viewport()->update();
}

void ListView::SetStateImages(QList<QIcon> images) {
    model_->SetStateImages(std::move(images));
    viewport()->update();
}

void ListView::SetHint(const QString& hint) {
    hint_ = hint;
    viewport()->update();
}

void ListView::SetGridLines(bool shown) {
    delegate_->gridLines = shown;
    viewport()->update();
}

ListRow ListView::Row(int row) const {
    return HasRow(row) ? model_->Rows()[row] : ListRow{QStringList(ColumnCount())};
}

QStringList ListView::ColumnTexts(int column) const {
    QStringList texts;
    for (const ListRow& row : model_->Rows()) {
        texts << row.texts.value(column);
    }
    return texts;
}

RowId ListView::InsertRow(int row, const ListRow& content) {
    // A negative position inserts at the top and one past the end appends; the id is then read at
    // the corrected position.
    row = std::clamp(row, 0, RowCount());
    model_->Insert(row, {content});
    return IdOf(row);
}

void ListView::AppendRows(const QList<ListRow>& rows) {
    model_->Insert(RowCount(), rows);
}

void ListView::SetRows(const QList<ListRow>& rows) {
    Clear();
    AppendRows(rows);
}

void ListView::SetRow(int row, const ListRow& content) {
    if (HasRow(row)) {
        model_->Replace(row, content);
    }
}

void ListView::SetCellText(int row, int column, const QString& text) {
    // The column is checked here because it indexes the texts directly; the row is left to SetRow.
    if (column >= 0 && column < ColumnCount()) {
        ListRow content = Row(row);
        content.texts[column] = text;
        SetRow(row, content);
    }
}

void ListView::SetRowImage(int row, int image) {
    ListRow content = Row(row);
    content.image = image;
    SetRow(row, content);
}

void ListView::RemoveRow(int row) {
    if (!HasRow(row)) {
        return;
    }
    // Qt would select the next row, and a held Delete key would then empty the list.
    const bool wasCurrent = row == currentIndex().row();
    if (wasCurrent) {
        selectionModel()->clear();
    }
    model_->Remove(row, 1);
    if (wasCurrent) {
        // NoUpdate gives the keyboard a starting point without selecting it. Removing row 4 of 5
        // makes row 3 current; an emptied list gets an invalid index.
        selectionModel()->setCurrentIndex(model_->index(std::min(row, RowCount() - 1), 0),
                                          QItemSelectionModel::NoUpdate);
    }
}

void ListView::Clear() {
    // The model cannot announce the removal of zero rows.
    if (RowCount() > 0) {
        selectionModel()->clear();
        model_->Remove(0, RowCount());
    }
}

void ListView::Rearrange(const QList<int>& order) {
    // Taken by id before anything moves. If the order leaves that row out, or none was selected,
    // IndexOf gives kNoRow and SelectRow selects nothing.
    const RowId selected = SelectedId();
    selectionModel()->clear();
    model_->Rearrange(order);
    SelectRow(IndexOf(selected));
}

// Selection covers whole single rows, so the top of the first range is the selected row.
int ListView::SelectedRow() const {
    const QItemSelection selection = selectionModel()->selection();
    return selection.isEmpty() ? kNoRow : selection.first().top();
}

void ListView::SelectRow(int row) {
    if (!HasRow(row)) {
        clearSelection();
        return;
    }
    selectionModel()->setCurrentIndex(model_->index(row, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ScrollToRow(row);
}

void ListView::ScrollToRow(int row) {
    // Scrolling to column 0 would also move the list sideways, so the horizontal position is put
    // back.
    const int sideways = horizontalScrollBar()->value();
    QTreeView::scrollTo(model_->index(row, 0));
    horizontalScrollBar()->setValue(sideways);
}

// Qt follows the current cell; here only its row matters.
void ListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // Qt asks for this when the current cell changes. Other requests keep Qt's full behaviour,
    // sideways movement included.
    if (index == currentIndex() && hint == EnsureVisible) {
        ScrollToRow(index.row());
    } else {
        QTreeView::scrollTo(index, hint);
    }
}

void ListView::LoadContent(const QByteArray& bytes) {
    QList<ListRow> rows = ListViewContentFile::Decode(bytes, ColumnCount());
    for (ListRow& row : rows) {
        DropUnknownImage(row.image, model_->Images());
        DropUnknownImage(row.stateImage, model_->StateImages());
        for (int& image : row.cellImages) {
            DropUnknownImage(image, model_->Images());
        }
    }
    // The raw bytes are kept, not the decoded rows, so that LoadListViewFromFile can put them
    // before a further file.
    lastLoadedContent_ = bytes;
    SetGridLines(true);
    // All rows get new ids, so ids held from before the load no longer find a row. Row colours
    // stay at their positions.
    SetRows(rows);
}

void ListView::SetListViewRowColours(int row, const RowColour& colour) {
    colours_.Set(row, colour);
    viewport()->update();
}

void ListView::UpdateRowColourTable(int row, int count) {
    colours_.UpdateRowColourTable(row, count);
    viewport()->update();
}

void ListView::ClearRowColours() {
    colours_.Clear();
    viewport()->update();
}

void ListView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex cell = indexAt(event->position().toPoint());
    // The press does not reach Qt's handler. The row is selected before the signal, so a menu
    // opened from it can act on SelectedRow; on empty space the selection stays as it was.
    if (event->button() == Qt::RightButton) {
        if (cell.isValid()) {
            SelectRow(cell.row());
        }
        emit RightClicked(event->globalPosition().toPoint());
        return;
    }
    if (!cell.isValid()) {
        clearSelection();
    }
    QTreeView::mousePressEvent(event);
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The point on a column's right edge still belongs to it.
    const QPoint point = event->position().toPoint();
    // A click at x 100, where the next column begins, is looked up at 99 and so counts for the
    // column on the left.
    const QModelIndex cell = indexAt({std::max(point.x() - 1, 0), point.y()});
    if (event->button() == Qt::LeftButton && cell.isValid()) {
        SelectRow(cell.row());
        emit CellDoubleClicked(cell.row(), cell.column());
    }
}

void ListView::contextMenuEvent(QContextMenuEvent* event) {
    // A mouse request is skipped because mousePressEvent has already sent the signal; otherwise it
    // would come twice.
    if (event->reason() != QContextMenuEvent::Mouse) {
        emit RightClicked(event->globalPos());
    }
}

void ListView::focusInEvent(QFocusEvent* event) {
    QTreeView::focusInEvent(event);
    emit FocusEntered();
}

void ListView::paintEvent(QPaintEvent* event) {
    // The base class paints first, so that the hint lies on top of the empty background.
    QTreeView::paintEvent(event);
    if (RowCount() == 0 && !hint_.isEmpty()) {
        QPainter painter(viewport());
        painter.setPen(kMutedColor);
        painter.drawText(viewport()->rect() - (QMargins() + kHintMargin), Qt::AlignCenter | Qt::TextWordWrap,
                         hint_);
    }
}

// Not QHeaderView::Stretch, which lets the column shrink to nothing and keeps the user from dragging it.
void ListView::FitStretchColumn() {
    if (stretchColumn_ >= 0) {
        // In a viewport of 500, other columns of 300 leave 200. If they take 450, the lower limit
        // applies instead of 50 and the list scrolls.
        const int others = header()->length() - columnWidth(stretchColumn_);
        setColumnWidth(stretchColumn_, std::max(viewport()->width() - others, narrowestStretch_));
    }
}

void ListView::resizeEvent(QResizeEvent* event) {
    // Done first, so that Qt's own handling already sees the new column width.
    FitStretchColumn();
    QTreeView::resizeEvent(event);
}

// Record by record, so that a long list is never held twice; the rows are those of the moment the save began.
bool SaveListViewToFile(const ListView& list, const QString& path) {
    // The steps stop at the first failure, and without a commit QSaveFile discards what was
    // written.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           ListViewContentFile::Write(file, list.Rows(), list.ColumnCount()) && file.flush() && file.commit();
}

void LoadListViewFromFile(ListView& list, const QString& path, bool append) {
    const QByteArray bytes = ReadWholeFile(path).value_or(QByteArray());
    // The joined bytes become the last loaded content, so repeated appends accumulate. Rows edited
    // since the last load are not in them and are replaced.
    list.LoadContent(append ? list.LastLoadedContent() + bytes : bytes);
}

}  // namespace vormeli
