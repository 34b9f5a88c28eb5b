#pragma once

#include <QString>
#include <QStringList>

namespace vormeli {

// Replaces the "#引号" that stands for a double quote in markers and patterns.
QString ExpandQuoteMarker(QString text);

// The text between the first start marker and the end marker after it; empty when either is missing.
// The start position counts GBK bytes from 1.
QString GetTextBetween(const QString& text, const QString& startMarker, const QString& endMarker,
                       qsizetype startPosition = 0, bool ignoreCase = false);

// One item for each character; a CR LF pair is one item.
QStringList SplitCharactersAndLineBreaks(const QString& text);
// Items `first` to `last`, counted from 1.
QString JoinCharacters(const QStringList& characters, qsizetype first, qsizetype last);

// The pieces between the separators. An empty piece at the very end is dropped; other empty pieces stay.
QStringList SplitText(const QString& text, const QString& separator);

// The number that a typed or stored text begins with, full-width digits included; 0 when there is none.
int IntegerValue(const QString& text);
double NumberValue(const QString& text);

// A number rounded to at most this many decimals, without trailing zeros.
QString DecimalText(double value, int decimals);

// Files and peers break lines with CR LF, Qt's controls with LF.
QString WithCrLf(const QString& text);
QString WithLf(QString text);

}  // namespace vormeli
