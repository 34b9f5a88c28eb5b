#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QTextFormat>

#include <string_view>

namespace vormeli {

constexpr int kWesternCodePage = 1252;

// The tables at the head of an RTF file, filled from the words and texts of their groups.
class RtfHeader {
public:
    void SetCodePage(int codePage) { codePage_ = codePage; }

    void TakeFontWord(std::string_view word, int number);
    void TakeFontName(const QString& text);
    void TakeColorWord(std::string_view word, int number);
    void TakeColorText(const QString& text);
    void TakeListWord(std::string_view word, int number);
    void TakeOverrideWord(std::string_view word, int number);

    int FontBeingDefined() const { return font_; }
    QString FontName(int font) const { return fonts_.value(font).name.trimmed(); }
    // Text in the font's character set, or the file's when the font names none.
    QString Decode(const QByteArray& bytes, int font) const;
    // Invalid for the automatic colour.
    QColor Color(int index) const { return colors_.value(index); }
    // Undefined for a numbering that Qt cannot count.
    QTextListFormat::Style Numbering(int list, int level) const;

private:
    struct Font {
        QString name;
        int codePage = 0;
        bool named = false;
    };

    int codePage_ = kWesternCodePage;
    QHash<int, Font> fonts_;
    int font_ = 0;
    QList<QColor> colors_;
    QColor color_;
    QHash<int, QList<QTextListFormat::Style>> lists_;
    QList<QTextListFormat::Style> levels_;
    QHash<int, int> overrides_;
    int overridden_ = 0;
};

}  // namespace vormeli
