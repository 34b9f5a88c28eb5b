#pragma once

#include <QByteArray>
#include <QString>

namespace vormeli {

// The form of a text at the program's edges: GBK, with the GB18030 form for a character that GBK cannot hold.
// The speech libraries and the services read it as code page 936, which writes the euro sign as 0x80.
QByteArray EncodeGbk(QStringView text);
// The same for the files that the program writes for people and other programs, except that the euro sign
// takes its GB18030 form: readers of GB18030 drop the byte 0x80, and whole subtitle cues with it.
QByteArray EncodeGbkFile(QStringView text);
// Takes both forms of the euro sign.
QString DecodeGbk(QByteArrayView bytes);

// For limits that count bytes. LeftGbkBytes never splits a character.
qsizetype GbkLength(QStringView text);
QString LeftGbkBytes(const QString& text, qsizetype limit);

// A text that another program wrote: UTF-8 by its byte-order mark or when it is valid as such, else GBK.
QString DecodeForeignText(const QByteArray& bytes);
// Text in the character set that iconv knows by this name; GBK when it knows none.
QString DecodeCharset(QByteArrayView bytes, const QByteArray& charset);

// Conversions between byte strings. They never fail: an invalid sequence becomes U+FFFD, and a character that
// the target cannot hold becomes "?". A text ends at its first zero byte; UTF-16 is little-endian.
constexpr int kSystemCodePage = 0;
constexpr int kGbkCodePage = 936;
constexpr int kUtf8CodePage = 65001;

QByteArray MultiByteToWide(const QByteArray& text, int codePage = kUtf8CodePage);
QByteArray WideToMultiByte(const QByteArray& utf16, int codePage = kSystemCodePage);
QByteArray MultiByteToUtf16(const QByteArray& text, int codePage);
QByteArray GbkToUtf8Text(const QByteArray& gbk);
QByteArray Utf8TextToGbk(const QByteArray& utf8);
QByteArray Utf8ToGbk(const QByteArray& utf8);
QByteArray GbkToUtf16(const QByteArray& gbk, bool dropTerminator = false);
// The result ends in a zero byte when the input carries a terminator.
QByteArray Utf16ToUtf8(const QByteArray& utf16);
// The result ends in a zero byte unless the text is empty.
QByteArray GbkToUtf8(const QByteArray& gbk);
// Joins combining marks with their base characters first.
QByteArray Utf16ToGbk(const QByteArray& utf16);

}  // namespace vormeli
