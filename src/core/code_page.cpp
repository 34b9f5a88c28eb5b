/*
 * Converts text between GBK, UTF-8, UTF-16 and other character sets through iconv, with UTF-8 as
 * the form in which Qt strings enter and leave. What iconv cannot convert goes to a callback that
 * supplies a substitute, and the callback is what sets the conversions apart. The functions on
 * byte strings pass through little-endian UTF-16 and stop at the first zero.
 */
#include "core/code_page.h"

#include <iconv.h>

#include <QStringDecoder>

#include <array>
#include <cerrno>
#include <cstdint>
#include <functional>

namespace vormeli {

namespace {

// Owns one iconv handle and closes it, hence no copies. The handle carries conversion state, so
// the functions here open one for each conversion.
class Iconv {
public:
    // Appends a substitute for what the rest of the input begins with and returns how many bytes it covers.
    using Recover = std::function<qsizetype(QByteArrayView rest, QByteArray& out)>;

    Iconv(const char* from, const char* to) : handle_(iconv_open(to, from)) {}
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    ~Iconv() {
        if (IsOpen()) {
            iconv_close(handle_);
        }
    }

    bool IsOpen() const { return reinterpret_cast<std::intptr_t>(handle_) != -1; }

    // Recover must cover at least one byte and no more than the rest, or the loop would never end
    // or would run past the input. A handle that did not open gives an empty result.
    QByteArray Convert(QByteArrayView input, const Recover& recover) {
        QByteArray out;
        char* in = const_cast<char*>(input.data());
        size_t inLeft = IsOpen() ? input.size() : 0;
        while (inLeft > 0) {
            if (!Step(&in, &inLeft, out) && inLeft > 0) {
                const qsizetype covered = recover(QByteArrayView(in, qsizetype(inLeft)), out);
                in += covered;
                inLeft -= covered;
            }
        }
        // Hebrew and Vietnamese hold each letter back until they know that no accent follows.
        if (IsOpen()) {
            Step(nullptr, nullptr, out);
        }
        return out;
    }

private:
    // False at a sequence that cannot be converted.
    bool Step(char** in, size_t* inLeft, QByteArray& out) {
        std::array<char, 4096> buffer;
        char* next = buffer.data();
        size_t room = buffer.size();
        // E2BIG only says that the buffer is full; the caller's loop comes back for the rest. At
        // any other error iconv has moved the input pointer up to the offending sequence, which is
        // where Recover takes over.
        const bool stuck = iconv(handle_, in, inLeft, &next, &room) == size_t(-1) && errno != E2BIG;
        out.append(buffer.data(), next - buffer.data());
        return !stuck;
    }

    iconv_t handle_;
};

// The C library unloads the tables of a character set soon after its last handle is closed, and would load
// these two again and again as reading and writing take turns.
const Iconv kGbkKeptLoaded("UTF-8", "GBK");
const Iconv kGb18030KeptLoaded("GB18030", "UTF-8");

constexpr const char* kReplacementUtf8 = "\xEF\xBF\xBD";

// Counts the continuation bytes (10xxxxxx) behind the first: the euro sign, E2 82 AC, gives 3.
// Never less than 1, as Convert needs.
qsizetype Utf8SequenceLength(QByteArrayView rest) {
    qsizetype length = 1;
    while (length < rest.size() && (uchar(rest[length]) & 0xC0) == 0x80) {
        ++length;
    }
    return length;
}

// Skips the whole character, so that it leaves one question mark and not one for each byte.
qsizetype WriteQuestionMark(QByteArrayView rest, QByteArray& out) {
    out += '?';
    return Utf8SequenceLength(rest);
}

qsizetype WriteReplacement(QByteArrayView, QByteArray& out) {
    out += kReplacementUtf8;
    return 1;
}

QByteArray CharsetOf(int codePage) {
    if (codePage == kSystemCodePage || codePage == kGbkCodePage) {
        return "GBK";
    }
    return codePage == kUtf8CodePage ? QByteArray("UTF-8") : "CP" + QByteArray::number(codePage);
}

QByteArrayView UpToZero(const QByteArray& text) {
    return {text.constData(), qsizetype(qstrnlen(text.constData(), text.size()))};
}

// Ends only where both bytes of a unit are zero, since one zero byte is common: "A" is 41 00. An
// odd byte at the end is ignored.
QString UnitsUpToZero(const QByteArray& utf16) {
    QString text;
    for (qsizetype i = 0; i + 1 < utf16.size() && (utf16[i] || utf16[i + 1]); i += 2) {
        text += QChar(uchar(utf16[i]), uchar(utf16[i + 1]));
    }
    return text;
}

// Unlike EncodeGbk, it has no GB18030 form to fall back on.
QByteArray EncodeLossy(const QString& text, int codePage) {
    return Iconv("UTF-8", CharsetOf(codePage)).Convert(text.toUtf8(), WriteQuestionMark);
}

}  // namespace

QByteArray EncodeGbk(QStringView text) {
    // The callback converts just the one character that GBK refused; a question mark remains only
    // if GB18030 refuses it too.
    return Iconv("UTF-8", "GBK").Convert(text.toUtf8(), [](QByteArrayView rest, QByteArray& out) {
        const qsizetype length = Utf8SequenceLength(rest);
        out += Iconv("UTF-8", "GB18030").Convert(rest.first(length), WriteQuestionMark);
        return length;
    });
}

QByteArray EncodeGbkFile(QStringView text) {
    // Lists are saved whole at every change, so the common text must cost no more than its conversion.
    if (!text.contains(u'€')) {
        return EncodeGbk(text);
    }
    // Empty pieces keep a euro sign at either end: "€5" splits into "" and "5", which join to A2
    // E3 35.
    QByteArrayList pieces;
    for (const QStringView piece : text.split(u'€')) {
        pieces << EncodeGbk(piece);
    }
    return pieces.join("\xA2\xE3");
}

QString DecodeGbk(QByteArrayView bytes) {
    return QString::fromUtf8(
        Iconv("GB18030", "UTF-8").Convert(bytes, [](QByteArrayView rest, QByteArray& out) {
            // The one GBK code that GB18030 did not take over.
            out += rest[0] == '\x80' ? "€" : kReplacementUtf8;
            // Only one byte is given up, so an ASCII character after a broken lead byte survives.
            return 1;
        }));
}

qsizetype GbkLength(QStringView text) {
    return EncodeGbk(text).size();
}

// Walks the encoded bytes character by character and cuts before the first that would pass the
// limit. "a中b" takes 1, 2 and 1 bytes, so a limit of 2 gives "a". A text that fits comes back as
// it is, without a round trip.
QString LeftGbkBytes(const QString& text, qsizetype limit) {
    const QByteArray bytes = EncodeGbk(text);
    qsizetype end = 0;
    while (end < bytes.size()) {
        qsizetype length = 1;
        if (uchar(bytes[end]) > 0x80) {
            // A digit as second byte marks a four-byte GB18030 code; in two-byte codes that byte
            // starts at 0x40. The byte 0x80 stands alone and counts as 1.
            length = uchar(bytes[end + 1]) <= '9' ? 4 : 2;
        }
        if (end + length > limit) {
            return DecodeGbk(bytes.first(end));
        }
        end += length;
    }
    return text;
}

QString DecodeForeignText(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end an error instead of keeping it for a next
    // call. The decoding happens on assignment to the string, so hasError must be asked after
    // that.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return bytes.startsWith("\xEF\xBB\xBF") || !utf8.hasError() ? text : DecodeGbk(bytes);
}

QString DecodeCharset(QByteArrayView bytes, const QByteArray& charset) {
    Iconv conversion(charset, "UTF-8");
    // What calls itself GB2312 is in practice GBK.
    if (charset.isEmpty() || charset.toLower() == "gb2312" || !conversion.IsOpen()) {
        return DecodeGbk(bytes);
    }
    return QString::fromUtf8(conversion.Convert(bytes, WriteReplacement));
}

// The two zero bytes at the end are there even for an empty text: "A" becomes 41 00 00 00.
// Characters beyond U+FFFF pass as two surrogate units.
QByteArray MultiByteToWide(const QByteArray& text, int codePage) {
    QByteArray utf16;
    for (const QChar unit : DecodeCharset(UpToZero(text), CharsetOf(codePage))) {
        utf16.append(char(unit.cell())).append(char(unit.row()));
    }
    return utf16.append(2, '\0');
}

QByteArray WideToMultiByte(const QByteArray& utf16, int codePage) {
    return EncodeLossy(UnitsUpToZero(utf16), codePage);
}

QByteArray MultiByteToUtf16(const QByteArray& text, int codePage) {
    return MultiByteToWide(text, codePage);
}

QByteArray GbkToUtf8Text(const QByteArray& gbk) {
    return WideToMultiByte(MultiByteToWide(gbk, kGbkCodePage), kUtf8CodePage);
}

QByteArray Utf8TextToGbk(const QByteArray& utf8) {
    return WideToMultiByte(MultiByteToWide(utf8), kGbkCodePage);
}

QByteArray Utf8ToGbk(const QByteArray& utf8) {
    return Utf8TextToGbk(utf8);
}

QByteArray GbkToUtf16(const QByteArray& gbk, bool dropTerminator) {
    // An empty text gives no bytes at all here, not even the terminator that MultiByteToWide would
    // add.
    if (UpToZero(gbk).isEmpty()) {
        return {};
    }
    return MultiByteToWide(gbk, kGbkCodePage).chopped(dropTerminator ? 2 : 0);
}

QByteArray Utf16ToUtf8(const QByteArray& utf16) {
    const QString text = UnitsUpToZero(utf16);
    // The text stopped either at a zero unit or at the end of the input; only the first leaves two
    // more bytes. 41 00 00 00 has 4 of the 4 needed, 41 00 has only 2.
    const bool terminated = utf16.size() >= text.size() * 2 + 2;
    return text.toUtf8().append(terminated ? 1 : 0, '\0');
}

QByteArray GbkToUtf8(const QByteArray& gbk) {
    return Utf16ToUtf8(GbkToUtf16(gbk));
}

QByteArray Utf16ToGbk(const QByteArray& utf16) {
    // An "e" followed by U+0301 becomes "é", which GBK holds; left apart, the accent would turn
    // into a question mark.
    return EncodeLossy(UnitsUpToZero(utf16).normalized(QString::NormalizationForm_C), kGbkCodePage);
}

}  // namespace vormeli
