/*
 * Keeps text with LF inside the edit box and hands it out with CR LF.
 */
#include "toolkit/text_box.h"

#include <QScrollBar>

#include "core/text.h"

namespace vormeli {

TextBox::TextBox(const QString& name, QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(name);
    setTabChangesFocus(true);
}

QString TextBox::Text() const {
    return WithCrLf(toPlainText());
}

void TextBox::Append(const QString& text) {
    QScrollBar* bar = verticalScrollBar();
    // This has to be read before the insertion, which raises the maximum and would make a view at
    // the end look scrolled up.
    const bool following = bar->value() == bar->maximum();
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(WithLf(text));
    if (following) {
        bar->setValue(bar->maximum());
    }
}

}  // namespace vormeli
