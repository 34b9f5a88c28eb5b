#pragma once

#include <QPlainTextEdit>

namespace vormeli {

// A multi-line edit box that results are appended to.
class TextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TextBox(const QString& name, QWidget* parent = nullptr);

    // Lines end with CR LF, as in files.
    QString Text() const;
    void SetText(const QString& text) { setPlainText(text); }
    // Leaves the user's caret and selection alone, and follows the end only when it was in view.
    void Append(const QString& text);
};

}  // namespace vormeli
