#pragma once

#include <QMap>
#include <QTextCursor>

#include "toolkit/text_box.h"
#include "workflow/file/piece_store.h"

namespace vormeli {

// The result box. It keeps the place of every piece that a resumed run still owes, whatever the user types
// around it.
class PieceTextBox : public TextBox {
    Q_OBJECT

public:
    using TextBox::TextBox;

    void Restart(const QString& text);
    // With `spaced`, here and below, the words of neighbouring pieces are kept apart by a blank.
    void ShowKeptTexts(const PieceTexts& texts, bool paragraphs, bool spaced);
    void AddPiece(int number, const QString& text, bool spaced);

private:
    QMap<int, QTextCursor> gaps_;
};

}  // namespace vormeli
