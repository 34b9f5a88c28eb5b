#pragma once

#include <QTextFormat>

class QTextDocument;

namespace vormeli {

// Offsets are kept in twips. Qt draws one as a share of the font's height and leaves no room for it, so that
// share and the line height are worked out anew whenever an offset or a font changes.

QTextCharFormat WithShownBaseline(const QTextDocument& document, QTextCharFormat format);
// For the paragraphs that the range touches. Edits the document, so it belongs inside an edit block.
void ShowBaselines(QTextDocument& document, int from, int to);

}  // namespace vormeli
