#pragma once

#include <QTextFormat>

#include <array>

class QTextDocument;

namespace vormeli {

// What rich text needs and Qt's formats lack.
// Characters: twips above the baseline. On a document's root frame: the offset of text that has none of its
// own.
constexpr int kBaselineTwipsProperty = QTextFormat::UserProperty + 1;
constexpr int kProtectedProperty = QTextFormat::UserProperty + 2;
// Numbered paragraphs: twips from the number to the text.
constexpr int kNumberingTwipsProperty = QTextFormat::UserProperty + 3;

constexpr int kTwipsPerPoint = 20;
constexpr int kTwipsPerHalfPoint = 10;
constexpr int kTwipsPerPixel = 15;

int DefaultBaselineTwips(const QTextDocument& document);
// The format's own offset, else the document's.
int BaselineTwips(const QTextDocument& document, const QTextCharFormat& format);

struct NumberingStyle {
    QTextListFormat::Style style;
    int rtfNumberFormat;
    const char* rtfWord;
};

// In the order of their numbers, 1 to 6.
inline constexpr std::array kNumberingStyles{
    NumberingStyle{QTextListFormat::ListDisc, 23, "pnlvlblt"},
    NumberingStyle{QTextListFormat::ListDecimal, 0, "pndec"},
    NumberingStyle{QTextListFormat::ListLowerAlpha, 4, "pnlcltr"},
    NumberingStyle{QTextListFormat::ListUpperAlpha, 3, "pnucltr"},
    NumberingStyle{QTextListFormat::ListLowerRoman, 2, "pnlcrm"},
    NumberingStyle{QTextListFormat::ListUpperRoman, 1, "pnucrm"},
};

}  // namespace vormeli
