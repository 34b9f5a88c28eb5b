/*
 * A tool button that paints its icon alone, without a button frame, and can be reached by the Tab
 * key.
 */
#include "toolkit/picture_box.h"

#include <QPainter>

#include "toolkit/theme.h"

namespace vormeli {

PictureBox::PictureBox(const QString& name, const QIcon& picture, QSize size, const QString& hint) {
    setObjectName(name);
    setIcon(picture);
    setIconSize(size);
    setToolTip(hint);
    setAccessibleName(hint);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    icon().paint(&painter, rect(), Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    // The frame appears only once the window has seen keyboard navigation, so a mouse user does
    // not get it.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        painter.setPen(kAccentColor);
        // A one-pixel outline extends one pixel beyond the rectangle's size, so the right and
        // lower edges move in to stay visible.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace vormeli
