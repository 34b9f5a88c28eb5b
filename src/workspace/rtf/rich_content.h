#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QTextFormat>

#include <variant>
#include <vector>

namespace vormeli {

// Formatted text as a plain value, so that a worker can build it and the editor take it in one step.

struct RichPicture {
    // PNG or JPEG. Decoded only when it is shown.
    QByteArray encoded;
    // As shown, in pixels.
    QSizeF size;
};

// A text, or a picture when there is one.
struct TextRun {
    QString text;
    QTextCharFormat format;
    RichPicture picture;
};

struct RichParagraph {
    std::vector<TextRun> runs;
    QTextBlockFormat format;
    QTextListFormat::Style numbering = QTextListFormat::ListStyleUndefined;
    // Paragraphs with the same list and level are counted together.
    int list = 0;
    int level = 0;
};

using RichCell = std::vector<RichParagraph>;

struct RichTable {
    // In twips, one for each column; 0 where the width is free. No row has more cells.
    std::vector<int> widths;
    std::vector<std::vector<RichCell>> rows;
};

using RichContent = std::vector<std::variant<RichParagraph, RichTable>>;

}  // namespace vormeli
