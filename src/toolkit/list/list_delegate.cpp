#include "toolkit/list/list_delegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

#include "core/text.h"

namespace vormeli {

namespace {

constexpr int kRowPadding = 8;
constexpr int kGridAlpha = 22;
// A damaged list file can hold any number.
constexpr int kDeepestIndent = 32;

}  // namespace

ListDelegate::ListDelegate(const ListModel& model, const RowColourTable& colours, QObject* parent)
    : QStyledItemDelegate(parent), model_(model), colours_(colours) {}

void ListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    // The whole row is selected, so a frame around one cell would mislead.
    cell.state &= ~QStyle::State_HasFocus;
    const std::optional<RowColour> colour = colours_.At(index.row());
    if (colour && !cell.state.testFlag(QStyle::State_Selected)) {
        // Filled here because a style sheet ignores the background that a model asks for.
        painter->fillRect(cell.rect, colour->background);
        cell.palette.setColor(QPalette::Text, colour->text);
    }
    QStyledItemDelegate::paint(painter, cell, index);
    if (gridLines) {
        QColor line = option.palette.color(QPalette::Text);
        line.setAlpha(kGridAlpha);
        const QRect& box = option.rect;
        painter->fillRect(box.left(), box.bottom(), box.width(), 1, line);
        painter->fillRect(box.right(), box.top(), 1, box.height() - 1, line);
    }
}

QSize ListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The first row sets the height of all, whether or not it has an image.
    const int content = std::max(option.fontMetrics.height(), option.decorationSize.height());
    return QStyledItemDelegate::sizeHint(option, index).expandedTo({0, content + kRowPadding});
}

QString ListDelegate::displayText(const QVariant& value, const QLocale&) const {
    return WithLf(value.toString()).replace('\n', ' ');
}

bool ListDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                             const QModelIndex& index) {
    const QString text = index.data().toString();
    if (event->type() != QEvent::ToolTip || text.isEmpty() ||
        sizeHint(option, index).width() <= option.rect.width()) {
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    // As a paragraph of rich text, a long tip wraps.
    QToolTip::showText(event->globalPos(), "<p>" + text.toHtmlEscaped() + "</p>", view->viewport(),
                       option.rect);
    return true;
}

void ListDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    const QSize iconSize = option->decorationSize;
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.isValid() && index.column() == 0) {
        AddIndentAndStateImage(*option, model_.Rows()[index.row()], iconSize);
    }
}

// A cell has room for one picture, so the indent and both images become one.
void ListDelegate::AddIndentAndStateImage(QStyleOptionViewItem& option, const ListRow& row,
                                          QSize iconSize) const {
    QList<QIcon> places(std::clamp(row.indent, 0, kDeepestIndent));
    if (row.stateImage >= 0 && row.stateImage < model_.StateImages().size()) {
        places << model_.StateImages()[row.stateImage];
    }
    if (places.isEmpty()) {
        return;
    }
    if (!option.icon.isNull()) {
        places << option.icon;
    }
    option.decorationSize = QSize(iconSize.width() * int(places.size()), iconSize.height());
    const qreal ratio = option.widget != nullptr ? option.widget->devicePixelRatio() : 1;
    QPixmap strip(option.decorationSize * ratio);
    strip.setDevicePixelRatio(ratio);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    for (int place = 0; place < places.size(); ++place) {
        places[place].paint(&painter, QRect(QPoint(place * iconSize.width(), 0), iconSize));
    }
    painter.end();
    option.icon = strip;
    option.features |= QStyleOptionViewItem::HasDecoration;
}

}  // namespace vormeli
