/*
 * Holds an INI file as a list of lines, each with its original bytes beside the section, key and
 * value parsed from them. Lookups use the parsed parts, while Bytes joins the stored bytes, so
 * comments, blank lines and odd spacing survive an edit. New lines go through the same parser as
 * loaded ones, so a value reads the same before and after saving.
 */
#include "core/ini_document.h"

#include <QStringList>

#include "core/code_page.h"

namespace vormeli {

namespace {

bool SameName(const QString& first, const QString& second) {
    return first.compare(second, Qt::CaseInsensitive) == 0;
}

// QString::trimmed would also take the full-width blanks that may belong to a value.
QString Trimmed(QStringView text) {
    // Everything up to U+0020 goes, control characters such as tabs included.
    while (!text.isEmpty() && text.front() <= u' ') {
        text = text.sliced(1);
    }
    while (!text.isEmpty() && text.back() <= u' ') {
        text.chop(1);
    }
    return text.toString();
}

QString Unquoted(const QString& value) {
    // Takes off one matching pair only. The size check keeps a value that is a single quote
    // character from counting as both ends of a pair.
    const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                        (value.front() == u'"' || value.front() == u'\'');
    return quoted ? value.mid(1, value.size() - 2) : value;
}

}  // namespace

IniDocument::IniDocument(const QByteArray& bytes, Encoding encoding) : encoding_(encoding) {
    QList<QByteArray> lines = bytes.split('\n');
    // A file that ends in a line break leaves an empty last piece, which Bytes would turn into an
    // extra blank line. `split` returns at least one piece, so `last` is valid even for empty
    // input.
    if (lines.last().isEmpty()) {
        lines.removeLast();
    }
    for (const QByteArray& line : lines) {
        // Each line starts from the section of the line before it, and a header replaces that with
        // its own. The CR is dropped because Bytes ends every line with CR LF, also in a file that
        // had bare LF.
        lines_ << Parse(line.endsWith('\r') ? line.chopped(1) : line,
                        lines_.isEmpty() ? QString() : lines_.last().section);
    }
}

QString IniDocument::Value(const QString& section, const QString& key) const {
    const std::optional<qsizetype> index = Find(section, key);
    return index ? lines_[*index].value : QString();
}

QStringList IniDocument::Keys(const QString& section) const {
    QStringList keys;
    for (const Line& line : lines_) {
        if (!line.key.isEmpty() && SameName(line.section, section)) {
            keys << line.key;
        }
    }
    return keys;
}

void IniDocument::SetValue(const QString& section, const QString& key, const QString& value) {
    const Line line = Compose(Trimmed(key) + '=' + value, Trimmed(section));
    // Find returns the first match, so when a key occurs twice the line replaced here is the one
    // that Value reads.
    if (const std::optional<qsizetype> index = Find(section, key)) {
        lines_[*index] = line;
        return;
    }
    // Looks from the end for the section's last line that is not blank, so the new key stays above
    // the blank lines before the next header. With "[A]", "x=1", "", "[B]", a new key of A goes
    // right after "x=1". A header counts as a line of its section, so a section without keys works
    // too.
    for (qsizetype i = lines_.size() - 1; i >= 0; --i) {
        if (SameName(lines_[i].section, line.section) && !lines_[i].bytes.trimmed().isEmpty()) {
            lines_.insert(i + 1, line);
            return;
        }
    }
    lines_ << Compose('[' + line.section + ']', {}) << line;
}

QByteArray IniDocument::Bytes() const {
    QByteArray bytes;
    for (const Line& line : lines_) {
        bytes += line.bytes + "\r\n";
    }
    return bytes;
}

IniDocument::Line IniDocument::Parse(const QByteArray& bytes, const QString& section) const {
    // A byte order mark would keep the first line from starting with "[". It is removed only from
    // the parsed text and stays in the stored bytes.
    const QString text =
        Trimmed(encoding_ == Encoding::Gbk ? DecodeGbk(bytes) : QString::fromUtf8(bytes).remove(u'\uFEFF'));
    if (text.startsWith('[')) {
        return {.bytes = bytes, .section = Trimmed(text.mid(1).section(']', 0, 0))};
    }
    const qsizetype equals = text.indexOf('=');
    if (equals < 0 || text.startsWith(';')) {
        // Comments and lines without "=" keep an empty key but still belong to their section,
        // which SetValue relies on when it picks a place.
        return {.bytes = bytes, .section = section};
    }
    // Only the first "=" divides the line, so "a=b=c" sets "a" to "b=c".
    return {bytes, section, Trimmed(text.left(equals)), Unquoted(Trimmed(text.mid(equals + 1)))};
}

IniDocument::Line IniDocument::Compose(QString text, const QString& section) const {
    // CR LF goes first, or it would become two blanks instead of one.
    text.replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
    return Parse(encoding_ == Encoding::Gbk ? EncodeGbkFile(text) : text.toUtf8(), section);
}

std::optional<qsizetype> IniDocument::Find(const QString& section, const QString& key) const {
    const QString sectionName = Trimmed(section);
    const QString keyName = Trimmed(key);
    // Lines that set nothing have an empty key, so an empty name would match them.
    if (sectionName.isEmpty() || keyName.isEmpty()) {
        return std::nullopt;
    }
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        if (SameName(lines_[i].key, keyName) && SameName(lines_[i].section, sectionName)) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace vormeli
