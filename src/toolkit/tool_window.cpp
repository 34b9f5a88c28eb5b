#include "toolkit/tool_window.h"

#include <QLayout>

namespace vormeli {

ToolWindow::ToolWindow(const QString& title, QWidget* owner) : QDialog(owner) {
    setObjectName(title);
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
}

void ToolWindow::SetContent(QLayout* content, QSize size) {
    constexpr int kMargin = 12;
    content->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    setLayout(content);
    size = size.expandedTo(minimumSizeHint());
    resize(size.width(), std::max(size.height(), content->totalHeightForWidth(size.width())));
}

}  // namespace vormeli
