#include "workspace/captions/color_picker.h"

#include <QPainter>
#include <QPointer>

#include "toolkit/theme.h"

namespace vormeli {

ColorPicker::ColorPicker(const QString& name, const QColor& color, Dialogs& dialogs) {
    setObjectName(name);
    setAutoDefault(false);
    setMinimumWidth(48);
    SetColor(color);
    connect(this, &QPushButton::clicked, this, [this, &dialogs] {
        const QPointer alive(this);
        const std::optional<QColor> chosen = dialogs.ChooseColor(color_);
        if (alive && chosen) {
            SetColor(*chosen);
            emit ColorChosen();
        }
    });
}

void ColorPicker::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(kBorderColor);
    painter.setBrush(color_);
    painter.drawRoundedRect(QRectF(rect()).adjusted(5.5, 5.5, -5.5, -5.5), 3, 3);
}

void ColorPicker::SetColor(const QColor& color) {
    color_ = color;
    setToolTip(color.name().toUpper());
    update();
}

}  // namespace vormeli
