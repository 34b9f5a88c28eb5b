#include "workspace/editor/manuscript.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "core/code_page.h"
#include "core/files.h"
#include "workspace/rtf/rtf_reader.h"

namespace vormeli {

namespace {

constexpr qint64 kHeadBytes = 4096;
// Far beyond any transcript; laying out more would hang the window. RTF is mostly pictures and markup.
constexpr qint64 kLargestText = 8 << 20;
constexpr qint64 kLargestRtf = 128 << 20;

Manuscript Refusal(const QString& reason, const QString& path) {
    return {.problem = "导入失败，" + reason + "：\r\n" + path};
}

// A recording chosen by mistake is told by its first bytes, without reading it all.
QByteArray HeadOf(const QString& path) {
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) ? file.read(kHeadBytes) : QByteArray();
}

// Some programs end a text with zeros.
bool IsBinary(QByteArray head) {
    while (head.endsWith('\0')) {
        head.chop(1);
    }
    return head.contains('\0');
}

// A text saved as "Unicode" is UTF-16, and the mark at its start says so; without one, zeros mean binary.
std::optional<QStringConverter::Encoding> WideEncodingOf(QByteArrayView head) {
    const std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(head);
    return encoding == QStringConverter::Utf8 ? std::nullopt : encoding;
}

QString DecodeText(const QByteArray& bytes) {
    if (const std::optional<QStringConverter::Encoding> wide = WideEncodingOf(bytes)) {
        return QStringDecoder(*wide).decode(bytes);
    }
    return DecodeForeignText(bytes);
}

template <typename Decode>
Manuscript Read(const QString& path, qint64 largest, Decode decode) {
    const QFileInfo file(path);
    if (file.size() > largest) {
        return Refusal("文件太大", path);
    }
    const std::optional<QByteArray> bytes = file.isFile() ? ReadWholeFile(path) : std::nullopt;
    return bytes ? decode(*bytes) : Refusal("无法读取文件", path);
}

}  // namespace

Manuscript ReadManuscript(const QString& path, std::stop_token abort) {
    if (!IsRtf(HeadOf(path))) {
        return ReadPlainManuscript(path);
    }
    return Read(path, kLargestRtf, [&](const QByteArray& bytes) {
        std::optional<RichContent> content = ReadRtf(bytes, abort);
        return content ? Manuscript{.rich = std::move(content)} : Refusal("无法读取文件", path);
    });
}

Manuscript ReadPlainManuscript(const QString& path) {
    if (const QByteArray head = HeadOf(path); !WideEncodingOf(head) && IsBinary(head)) {
        return Refusal("不支持这种文件格式，请先另存为文本文件", path);
    }
    return Read(path, kLargestText,
                [](const QByteArray& bytes) { return Manuscript{.text = DecodeText(bytes)}; });
}

}  // namespace vormeli
