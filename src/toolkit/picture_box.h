#pragma once

#include <QAbstractButton>
#include <QIcon>

namespace vormeli {

// A picture, as large as the box allows, that can be clicked or reached with the keyboard like a button.
class PictureBox : public QAbstractButton {
    Q_OBJECT

public:
    // `hint` is the tool tip, and the name that a screen reader speaks.
    PictureBox(const QString& name, const QIcon& picture, QSize size, const QString& hint = {});

    QSize sizeHint() const override { return iconSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vormeli
