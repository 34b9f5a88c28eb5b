#include "workflow/segments/segment_views.h"

#include <QPainter>
#include <QTabBar>

#include <algorithm>
#include <utility>

#include "toolkit/style/shapes.h"
#include "toolkit/theme.h"
#include "workflow/segments/segment_rows.h"
#include "workspace/lists/result_columns.h"

namespace vormeli {

namespace {

// Where lists saved by earlier versions keep the text of the file panel's rows.
constexpr int kPieceTextColumn = SegmentColumn::kLastBlock;
constexpr int kBlockWidth = 72;
constexpr int kPieceTextWidth = 420;

// The main window gives the view its size.
QWidget* PageAround(QFrame* view) {
    auto* page = new QWidget;
    view->setParent(page);
    view->setFrameShape(QFrame::NoFrame);
    view->move(3, 3);
    return page;
}

}  // namespace

SegmentViews::SegmentViews(QWidget* parent)
    : QTabWidget(parent),
      list_(new ListView("超级列表框4", {{"序号", 68},
                                         {"开始位置", kBlockWidth},
                                         {"结束位置", kBlockWidth},
                                         {"开始时间", 94},
                                         {"结束时间", 94},
                                         {"持续时间", 72},
                                         {"识别文本", 400, true},
                                         {"文件位置", 96}})),
      log_(new TextBox("编辑框23")) {
    setObjectName("高级选择夹6");
    list_->SetImages({Picture("row-pending"), Picture("row-done")});
    list_->SetHint("添加录音后，会按说话的停顿自动分段\n双击文字可以修改，按空格键试听，更多操作请点右键");
    log_->setPlaceholderText("识别出的文字会连续显示在这里");
    addTab(PageAround(list_), "列表显示");
    addTab(PageAround(log_), "文本显示");
    tabBar()->hide();
}

void SegmentViews::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    style::DrawBox(painter, rect(), style::kCardRadius, kCardColor, kBorderColor);
}

void SegmentViews::ToggleSegmentViewPage() {
    setCurrentIndex(ShowsList() ? 1 : 0);
    (ShowsList() ? static_cast<QWidget*>(list_) : log_)->setFocus();
}

void SegmentViews::SetRows(const QList<ListRow>& rows) {
    pieceRows_.clear();
    list_->SetRows(rows);
    MakeRoomForPieces(false);
}

void SegmentViews::FitColumnsToRows() {
    MakeRoomForPieces(std::ranges::any_of(list_->Rows(), [](const ListRow& row) {
        return !SpanOfRow(row) && !row.texts.value(kPieceTextColumn).isEmpty();
    }));
}

void SegmentViews::AddPieceRow(int key, const QStringList& cells) {
    pieceRows_.insert(key, list_->AppendRow({cells}));
}

void SegmentViews::SetPieceText(int key, const QString& text) {
    list_->SetCellText(list_->IndexOf(pieceRows_.value(key)), SegmentColumn::kText, text);
}

void SegmentViews::MakeRoomForPieces(bool wanted) {
    if (std::exchange(showsPieces_, wanted) == wanted) {
        return;
    }
    list_->setColumnWidth(kPieceTextColumn, wanted ? kPieceTextWidth : kBlockWidth);
    list_->FitStretchColumn();
}

}  // namespace vormeli
