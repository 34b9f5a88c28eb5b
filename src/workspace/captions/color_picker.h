#pragma once

#include <QColor>
#include <QPushButton>

#include "toolkit/dialogs.h"

namespace vormeli {

// A button that shows a colour and asks for another when it is clicked.
class ColorPicker : public QPushButton {
    Q_OBJECT

public:
    ColorPicker(const QString& name, const QColor& color, Dialogs& dialogs);

    QColor Color() const { return color_; }

signals:
    void ColorChosen();

private:
    void paintEvent(QPaintEvent* event) override;
    void SetColor(const QColor& color);

    QColor color_;
};

}  // namespace vormeli
