#pragma once

#include <QString>

namespace vormeli {

// How the texts of a recording's pieces are joined, on the file panel and in the batch run.

constexpr const char* kIndent = "  ";
constexpr const char* kParagraphBreak = "\r\n  ";

// Pieces count from 1.
constexpr bool BreaksParagraph(qsizetype piece) {
    return piece % 3 == 0;
}

// A blank where the two texts would run together, for languages that put one between words.
QString BlankBetween(const QString& before, const QString& after);

}  // namespace vormeli
