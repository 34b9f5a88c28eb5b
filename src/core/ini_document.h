#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace vormeli {

// The lines of an INI file. Names ignore letter case, and lines that are not set keep their bytes.
class IniDocument {
public:
    enum class Encoding { Gbk, Utf8 };

    IniDocument(const QByteArray& bytes, Encoding encoding);

    // Without the blanks or the pair of quotes around it; empty when the key is missing.
    QString Value(const QString& section, const QString& key) const;
    QStringList Keys(const QString& section) const;
    // A line break in the value becomes a blank, so that it cannot start a line of its own.
    void SetValue(const QString& section, const QString& key, const QString& value);
    QByteArray Bytes() const;

private:
    struct Line {
        QByteArray bytes;
        QString section;
        // Empty for a line that sets nothing.
        QString key;
        QString value;
    };

    Line Parse(const QByteArray& bytes, const QString& section) const;
    Line Compose(QString text, const QString& section) const;
    std::optional<qsizetype> Find(const QString& section, const QString& key) const;

    Encoding encoding_;
    QList<Line> lines_;
};

}  // namespace vormeli
