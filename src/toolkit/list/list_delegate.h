/*
 * Draws and measures list cells by adjusting the style option that Qt's own delegate then uses.
 * Painting and sizeHint both pass through initStyleOption in the base class, so the indent and
 * state image count in the width that helpEvent compares with the cell before it shows a tip.
 */
#pragma once

#include <QStyledItemDelegate>

#include "toolkit/list/list_model.h"
#include "toolkit/list/row_colours.h"

namespace vormeli {

// Draws the cells of a ListView: one line of text, grid lines, indent and state image, the row's colours.
class ListDelegate : public QStyledItemDelegate {
public:
    ListDelegate(const ListModel& model, const RowColourTable& colours, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QString displayText(const QVariant& value, const QLocale& locale) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    bool gridLines = true;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    void AddIndentAndStateImage(QStyleOptionViewItem& option, const ListRow& row, QSize iconSize) const;

    // Held by reference, like the colours, so both must be alive whenever a cell is drawn.
    const ListModel& model_;
    const RowColourTable& colours_;
};

}  // namespace vormeli
