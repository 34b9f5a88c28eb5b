#include "shell/contact_window.h"

#include "toolkit/controls.h"
#include "toolkit/layouts.h"

namespace vormeli {

ContactWindow::ContactWindow(const QString& contact, QWidget* owner) : ToolWindow("微信扫一扫", owner) {
    QLabel* picture = MakeLabel("图片框1", {});
    picture->setPixmap(Picture("contact").pixmap(QSize(220, 180), devicePixelRatio()));
    QLabel* line = MakeLabel("联系方式", contact.isEmpty() ? "尚未设置客服联系方式" : contact, Role::Heading);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QLabel* hint = MakeLabel({}, "微信、QQ、不在线时可留言", Role::Muted);
    for (QLabel* label : {picture, line, hint}) {
        label->setAlignment(Qt::AlignCenter);
    }
    SetContent(Column({{picture, 1}, line, hint}), {300, 290});
}

}  // namespace vormeli
