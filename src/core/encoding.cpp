/*
 * Converts between raw bytes and their text forms: Base64, hexadecimal, percent-encoding and the
 * escapes of script string literals. The byte decoders are lenient: they report no error and make
 * what they can of bad input. Script text takes two passes, first the backslash escapes, then the
 * percent escapes, and only the first pass can reject it. Nothing is kept between calls.
 */
#include "core/encoding.h"

#include <algorithm>
#include <optional>

#include "core/code_page.h"

namespace vormeli {

namespace {

int Base64Value(char digit) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const size_t index = kAlphabet.find(digit);
    return index == std::string_view::npos ? -1 : int(index);
}

// QStringView::mid clips at the end of the text, so the size check is what turns down an escape
// that is cut short.
std::optional<QChar> HexCode(QStringView text, qsizetype at, qsizetype digits) {
    const QStringView code = text.mid(at, digits);
    const bool valid = code.size() == digits && std::all_of(code.begin(), code.end(), [](QChar digit) {
                           return QStringView(u"0123456789abcdefABCDEF").contains(digit);
                       });
    return valid ? std::optional(QChar(code.toUShort(nullptr, 16))) : std::nullopt;
}

// Reads the escape whose backslash stands before `at`, and moves `at` past it.
QChar ReadEscape(QStringView text, qsizetype& at) {
    const auto isOctal = [&] { return at < text.size() && text[at] >= u'0' && text[at] <= u'7'; };
    if (isOctal()) {
        int code = 0;
        // Stopping once the code reaches 32 keeps it within one byte: "\377" gives 3, 31, 255,
        // while "\400" stops at 32, a blank, and leaves the last "0" as plain text.
        for (int digits = 0; digits < 3 && isOctal() && code < 32; ++digits) {
            code = code * 8 + text[at++].digitValue();
        }
        return QChar(code);
    }
    // There must be a character here; ReadLiteralBody makes sure of it by refusing a text that
    // ends in a lone backslash.
    const QChar letter = text[at++];
    if (const auto code = letter == u'x' ? HexCode(text, at, 2) : std::nullopt) {
        at += 2;
        return *code;
    }
    // A letter without a meaning of its own stands for itself, which also covers quotes and the
    // backslash. An "x" without two hex digits after it lands here too and stays an "x".
    const qsizetype control = QStringView(u"btnfr").indexOf(letter);
    return control < 0 ? letter : QStringView(u"\b\t\n\f\r")[control];
}

std::optional<QString> ReadLiteralBody(QStringView text) {
    if (text.contains(u'\r') || text.contains(u'\n')) {
        return std::nullopt;
    }
    QString value;
    for (qsizetype at = 0; at < text.size();) {
        const QChar character = text[at++];
        if (character == u'\\' && at == text.size()) {
            return std::nullopt;
        }
        value += character == u'\\' ? ReadEscape(text, at) : character;
    }
    return value;
}

QString DecodePercentEscapes(QStringView text) {
    QString value;
    for (qsizetype at = 0; at < text.size();) {
        const bool wide = text.sliced(at).startsWith(u"%u");
        // The code is a UTF-16 unit, not a byte of UTF-8, so "%E9" is one character, and two "%u"
        // escapes in a row can form a surrogate pair. A malformed escape keeps its "%" and moves
        // on by one character.
        const auto code = text[at] == u'%' ? HexCode(text, at + (wide ? 2 : 1), wide ? 4 : 2) : std::nullopt;
        value += code.value_or(text[at]);
        at += !code ? 1 : wide ? 6 : 3;
    }
    return value;
}

}  // namespace

QByteArray Base64Encode(const QByteArray& bytes) {
    return bytes.toBase64();
}

QByteArray Base64Decode(const QByteArray& text, bool trimZeros) {
    // These go before the text is cut into groups of four, or they would shift each later group.
    // The bytes A1 A1 are the full-width blank in GBK.
    const QByteArray digits = QByteArray(text).replace(" ", "").replace("\xA1\xA1", "").replace("\r\n", "");
    QByteArray bytes;
    for (qsizetype group = 0; group < digits.size(); group += 4) {
        quint32 bits = 0;
        int read = 0;
        for (; read < 4; ++read) {
            // Digits past the end count as zero and as read, so "QUI" yields 41 42 00, where
            // "QUI=" stops at the "=" with three digits read and yields 41 42. `trimZeros` removes
            // such an extra zero, along with any zeros that belong to the data.
            const int value = group + read < digits.size() ? Base64Value(digits[group + read]) : 0;
            if (value < 0) {
                break;
            }
            bits |= quint32(value) << (18 - 6 * read);
        }
        // Three digits fill two bytes and two fill one; a single digit holds too few bits for a
        // byte and is dropped.
        for (int i = 0; i < read - 1; ++i) {
            bytes += char(bits >> (16 - 8 * i));
        }
    }
    return trimZeros ? TrimTrailingZeros(bytes) : bytes;
}

QByteArray TrimTrailingZeros(QByteArray bytes) {
    while (bytes.endsWith('\0')) {
        bytes.chop(1);
    }
    return bytes;
}

QByteArray HexToBytes(const QByteArray& digits) {
    QByteArray bytes;
    // With an odd number of digits the last one makes a byte by itself: "ABC" becomes AB 0C.
    for (qsizetype i = 0; i < digits.size(); i += 2) {
        bytes += char(ParseHexNumber(digits.mid(i, 2)));
    }
    return bytes;
}

quint64 ParseHexNumber(const QByteArray& digits) {
    const auto half = [](const QByteArray& eight) {
        quint32 value = 0;
        for (const uchar digit : eight) {
            value = value * 16 + digit - (digit < 'A' ? '0' : digit < 'a' ? 'A' - 10 : 'a' - 10);
        }
        return quint64(value);
    };
    // Shorter input is padded with zeros on the left. Each half is summed in 32 bits, so nothing
    // can carry from the low half into the high one.
    const QByteArray padded = digits.rightJustified(16, '0').right(16);
    return half(padded.left(8)) << 32 | half(padded.right(8));
}

QByteArray UrlEncode(const QString& text, bool keepUnreserved, bool utf8First) {
    const QByteArray bytes = utf8First ? text.toUtf8() : EncodeGbk(text);
    // Without this, an empty text would come out as a lone "%" from the line below.
    if (bytes.isEmpty()) {
        return {};
    }
    // toPercentEncoding would leave "_" and "~" alone, so they are named for encoding. The other
    // branch writes every byte: "A b" becomes "%41%20%62".
    return keepUnreserved ? bytes.toPercentEncoding({}, "_~") : '%' + bytes.toHex('%').toUpper();
}

QByteArray UrlEncodeUtf8(const QString& text) {
    return UrlEncode(text, false, true);
}

QString UnescapeUnicodeText(QString text) {
    // ReadLiteralBody refuses line breaks, so each CR LF is parked as "{$}" and restored at the
    // end. One leading CR is dropped; any other lone CR or LF makes the result empty.
    text.replace("\r\n", "{$}");
    if (text.startsWith('\r')) {
        text.remove(0, 1);
    }
    const std::optional<QString> value = ReadLiteralBody(text.replace("\\u", "%u").replace("'", "’"));
    return value ? DecodePercentEscapes(*value).replace("’", "'").replace("{$}", "\r\n") : QString();
}

}  // namespace vormeli
