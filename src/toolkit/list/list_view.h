#pragma once

#include <QIcon>
#include <QList>
#include <QTreeView>

#include "core/list_file.h"
#include "toolkit/list/list_model.h"
#include "toolkit/list/row_colours.h"

namespace vormeli {

class ListDelegate;

struct ListColumn {
    QString caption;
    // 0 hides the column.
    int width = 100;
    // One column may take the room that the others leave.
    bool stretch = false;
};

// A table of text rows with one selected row at most. Rows and columns count from 0. A row that does not
// exist reads as empty and ignores changes, so `SetCellText(IndexOf(id), ...)` needs no check.
class ListView : public QTreeView {
    Q_OBJECT

public:
    ListView(const QString& objectName, const QList<ListColumn>& columns, QWidget* parent = nullptr);

    // What the rows' image numbers refer to. Set them before a list file is loaded.
    void SetImages(QList<QIcon> images);
    void SetStateImages(QList<QIcon> images);
    // Shown while the list is empty.
    void SetHint(const QString& hint);
    void SetGridLines(bool shown);
    // After another column's width was set.
    void FitStretchColumn();

    int RowCount() const { return model_->rowCount(); }
    int ColumnCount() const { return model_->columnCount(); }
    QStringList Captions() const { return model_->Captions(); }
    // A cheap snapshot that a worker may keep. Each row has one text for each column.
    QList<ListRow> Rows() const { return model_->Rows(); }
    ListRow Row(int row) const;
    QString CellText(int row, int column) const { return Row(row).texts.value(column); }
    QStringList ColumnTexts(int column) const;

    // RowId::None and kNoRow when there is no such row.
    RowId IdOf(int row) const { return model_->IdOf(row); }
    int IndexOf(RowId id) const { return model_->IndexOf(id); }

    RowId AppendRow(const ListRow& content) { return InsertRow(RowCount(), content); }
    RowId InsertRow(int row, const ListRow& content);
    void AppendRows(const QList<ListRow>& rows);
    // Replaces every row; the new ones get new ids.
    void SetRows(const QList<ListRow>& rows);
    // The row keeps its id.
    void SetRow(int row, const ListRow& content);
    void SetCellText(int row, int column, const QString& text);
    void SetRowImage(int row, int image);
    // The selection does not pass to a neighbour.
    void RemoveRow(int row);
    void Clear();
    // Keeps the rows at these distinct positions, in this order. The selected one stays selected and in view.
    void Rearrange(const QList<int>& order);

    // kNoRow when none is selected.
    int SelectedRow() const;
    RowId SelectedId() const { return IdOf(SelectedRow()); }
    QString SelectedText(int column) const { return CellText(SelectedRow(), column); }
    // Selects the row and scrolls it into view; kNoRow selects none.
    void SelectRow(int row);
    void ScrollToRow(int row);
    void scrollTo(const QModelIndex& index, ScrollHint hint) override;

    // Replaces the rows with those of a list file. Image numbers beyond the image lists count as none.
    void LoadContent(const QByteArray& bytes);
    QByteArray LastLoadedContent() const { return lastLoadedContent_; }
    QByteArray Content() const { return ListViewContentFile::Encode(Rows(), ColumnCount()); }

    void SetListViewRowColours(int row, const RowColour& colour);
    void UpdateRowColourTable(int row, int count);
    void ClearRowColours();
    const RowColourTable& RowColours() const { return colours_; }

signals:
    // The row is the selected one by then.
    void CellDoubleClicked(int row, int column);
    // The right button went down, and the row under the pointer is selected; or the menu key was pressed.
    void RightClicked(const QPoint& globalPosition);
    void HeaderClicked(int column);
    void FocusEntered();
    void SelectedRowChanged(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetUpHeader(const QList<ListColumn>& columns);
    bool HasRow(int row) const { return row >= 0 && row < RowCount(); }

    ListModel* model_;
    RowColourTable colours_;
    ListDelegate* delegate_;
    QString hint_;
    QByteArray lastLoadedContent_;
    int stretchColumn_ = -1;
    int narrowestStretch_ = 0;
};

// Replaces the file whole or leaves the old one.
[[nodiscard]] bool SaveListViewToFile(const ListView& list, const QString& path);
// A missing file loads as an empty list. With `append`, the content that was last loaded comes first.
void LoadListViewFromFile(ListView& list, const QString& path, bool append = false);

}  // namespace vormeli
