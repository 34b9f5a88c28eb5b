/*
 * Collects the font, colour, list and override tables and answers lookups in them. Words and texts
 * arrive in file order and fill the entry being defined, which a new "f", a semicolon or a
 * "listid" completes or replaces. Lookups of unknown numbers give defaults and add no entries, so
 * text may name fonts, colours or lists that the file does not define.
 */
#include "workspace/rtf/rtf_header.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/code_page.h"
#include "workspace/rtf/text_properties.h"

namespace vormeli {

namespace {

constexpr qsizetype kLongestFontName = 128;

// 0 when the character set names no code page.
int CodePageOf(int charset) {
    // Pairs of a font's character set and the Windows code page for it.
    constexpr auto kPages = std::to_array<std::pair<int, int>>({{0, 1252},
                                                                {2, 1252},
                                                                {128, 932},
                                                                {129, 949},
                                                                {134, 936},
                                                                {136, 950},
                                                                {161, 1253},
                                                                {162, 1254},
                                                                {163, 1258},
                                                                {177, 1255},
                                                                {178, 1256},
                                                                {186, 1257},
                                                                {204, 1251},
                                                                {222, 874},
                                                                {238, 1250}});
    const auto found = std::ranges::find(kPages, charset, &std::pair<int, int>::first);
    return found == kPages.end() ? 0 : found->second;
}

}  // namespace

void RtfHeader::TakeFontWord(std::string_view word, int number) {
    if (word == "f") {
        font_ = number;
        // Starts the entry afresh, so a number defined twice keeps only the later definition.
        fonts_[font_] = {};
    } else if (word == "fcharset") {
        fonts_[font_].codePage = CodePageOf(number);
    } else if (word == "cpg") {
        // Overwrites the page that "fcharset" gave, and the other way round: the later word wins.
        fonts_[font_].codePage = number;
    }
}

void RtfHeader::TakeFontName(const QString& text) {
    if (Font& font = fonts_[font_]; !font.named) {
        // A name can come in pieces: "Ari" and then "al;" give "Arial". Without a semicolon
        // indexOf is -1, for which left() returns the whole piece. Text after the semicolon is
        // ignored.
        font.name = (font.name + text.left(text.indexOf(';'))).left(kLongestFontName);
        font.named = text.contains(';');
    }
}

void RtfHeader::TakeColorWord(std::string_view word, int number) {
    const int value = std::clamp(number, 0, 255);
    if (word == "red" || word == "green" || word == "blue") {
        // The parts not named keep their value, which is 0 in a new colour, so "red255" alone
        // gives pure red.
        color_ = QColor(word == "red" ? value : color_.red(), word == "green" ? value : color_.green(),
                        word == "blue" ? value : color_.blue());
    }
}

void RtfHeader::TakeColorText(const QString& text) {
    for (qsizetype ends = text.count(';'); ends > 0; --ends) {
        // Each semicolon closes an entry. One that had no colour words stays invalid, which is how
        // a leading ";" makes index 0 the automatic colour.
        colors_ += std::exchange(color_, {});
    }
}

void RtfHeader::TakeListWord(std::string_view word, int number) {
    if (word == "listlevel") {
        levels_ += QTextListFormat::ListDecimal;
    } else if (word == "listid") {
        // The levels are gathered before the list's number is known, so "listid" files them and
        // empties the collection for the next list.
        lists_[number] = std::exchange(levels_, {});
    } else if (word == "levelnfc" && !levels_.isEmpty()) {
        const auto found = std::ranges::find(kNumberingStyles, number, &NumberingStyle::rtfNumberFormat);
        levels_.last() = found == kNumberingStyles.end() ? QTextListFormat::ListStyleUndefined : found->style;
    } else if (word == "levelstartat" && number != 1 && !levels_.isEmpty() &&
               levels_.last() != QTextListFormat::ListDisc) {
        // Qt counts from 1, so another start cannot be kept; discs have no count to lose.
        // "levelnfc" has to come before this, because it sets the style anew.
        levels_.last() = QTextListFormat::ListStyleUndefined;
    }
}

void RtfHeader::TakeOverrideWord(std::string_view word, int number) {
    if (word == "listid") {
        overridden_ = number;
    } else if (word == "ls") {
        // With "listid77" and then "ls3", paragraphs of list 3 use the levels of list 77.
        overrides_[number] = overridden_;
    }
}

QString RtfHeader::Decode(const QByteArray& bytes, int font) const {
    // Pure ASCII needs no code page and takes the short way.
    if (std::ranges::all_of(bytes, [](char byte) { return uchar(byte) < 0x80; })) {
        return QString::fromLatin1(bytes);
    }
    // An unknown font, such as -1, has page 0 and so falls back to the file's page.
    const int fontPage = fonts_.value(font).codePage;
    const int page = fontPage != 0 ? fontPage : codePage_;
    if (page == kGbkCodePage) {
        return DecodeGbk(bytes);
    }
    return page == kUtf8CodePage ? QString::fromUtf8(bytes)
                                 : DecodeCharset(bytes, "CP" + QByteArray::number(page));
}

QTextListFormat::Style RtfHeader::Numbering(int list, int level) const {
    // Without this check an unknown number would read as list id 0, which the file may well
    // define.
    if (!overrides_.contains(list)) {
        return QTextListFormat::ListStyleUndefined;
    }
    return lists_.value(overrides_[list]).value(level, QTextListFormat::ListStyleUndefined);
}

}  // namespace vormeli
