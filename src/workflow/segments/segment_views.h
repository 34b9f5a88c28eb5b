#pragma once

#include <QHash>
#include <QTabWidget>

#include "toolkit/list/list_view.h"
#include "toolkit/text_box.h"

namespace vormeli {

// The segment list and the running text, one of which shows.
class SegmentViews : public QTabWidget {
public:
    explicit SegmentViews(QWidget* parent);

    ListView& List() const { return *list_; }
    TextBox& Log() const { return *log_; }
    bool ShowsList() const { return currentIndex() == 0; }
    void ToggleSegmentViewPage();

    // Replaces every row, the file panel's too.
    void SetRows(const QList<ListRow>& rows);
    // Rows of the file panel's from a list saved by earlier versions keep their text in a column that
    // otherwise holds a short number.
    void FitColumnsToRows();
    void AddPieceRow(int key, const QStringList& cells);
    void SetPieceText(int key, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void MakeRoomForPieces(bool wanted);

    ListView* list_;
    TextBox* log_;
    QHash<int, RowId> pieceRows_;
    bool showsPieces_ = false;
};

}  // namespace vormeli
