#pragma once

#include <QString>
#include <QTextFormat>

#include <optional>
#include <string_view>

#include "workspace/rtf/rich_content.h"
#include "workspace/rtf/rtf_header.h"

namespace vormeli {

// A length from a file, held to what a page can measure.
int BoundedTwips(int twips);

// The formats that control words set. Each Take answers whether the word was one of its own.

struct RtfCharacterState {
    bool Take(std::string_view word, std::optional<int> number, const RtfHeader& header);
    // The font whose character set the bytes of the text are in.
    int EncodingFont() const { return doubleByte ? eastAsianFont.value_or(-1) : font; }
    QTextCharFormat FormatOf(const QString& text, const RtfHeader& header) const;

    QTextCharFormat format;
    // Size, weight and slant where they differ for Chinese, Japanese and Korean text.
    QTextCharFormat eastAsianFormat;
    int font = 0;
    std::optional<int> eastAsianFont;
    bool doubleByte = false;
    bool hidden = false;
};

struct RtfParagraphState {
    bool Take(std::string_view word, int number);
    // A paragraph in these formats, without runs.
    RichParagraph Paragraph(const RtfHeader& header) const;

    Qt::Alignment alignment;
    int left = 0;
    int right = 0;
    int firstLine = 0;
    int before = 0;
    int after = 0;
    int list = 0;
    int level = 0;
    // Numbering given in the paragraph itself instead of the list table.
    QTextListFormat::Style numbering = QTextListFormat::ListStyleUndefined;
    bool inTable = false;
};

struct RtfPictureState {
    void Take(std::string_view word, int number);
    std::optional<RichPicture> Finish() const;

    std::optional<RichPicture> (*decode)(const QByteArray&) = nullptr;
    QByteArray hex;
    QByteArray binary;
    int width = 0;
    int height = 0;
    int widthPercent = 100;
    int heightPercent = 100;
};

}  // namespace vormeli
