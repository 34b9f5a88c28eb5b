#pragma once

#include <QByteArray>
#include <QString>

namespace vormeli {

QByteArray Base64Encode(const QByteArray& bytes);
// Blanks and CR LF are skipped, missing padding reads as zero bits, and any other character ends its group.
QByteArray Base64Decode(const QByteArray& text, bool trimZeros = false);
QByteArray TrimTrailingZeros(QByteArray bytes);

QByteArray HexToBytes(const QByteArray& digits);
// The value of the last 16 digits.
quint64 ParseHexNumber(const QByteArray& digits);

// Percent-encodes the text's GBK or UTF-8 bytes. Only letters, digits, "-" and "." count as unreserved.
QByteArray UrlEncode(const QString& text, bool keepUnreserved = false, bool utf8First = false);
// Percent-encodes every byte of the text's UTF-8 form.
QByteArray UrlEncodeUtf8(const QString& text);
// Decodes the escapes of a script string literal, then "%uXXXX" and "%XX". Empty when the text is no literal.
QString UnescapeUnicodeText(QString text);

}  // namespace vormeli
