/*
 * Translates control words into Qt formats, with one state each for characters, paragraphs and
 * pictures. Words are looked up in constant tables that lead to a format value, a member to set or
 * a function to decode with. The states only collect values while words are read; FormatOf,
 * Paragraph and Finish turn them into results later, with the header supplying fonts, colours and
 * list styles. Lengths stay in twips until they become pixels in those results.
 */
#include "workspace/rtf/rtf_formats.h"

#include <algorithm>
#include <array>
#include <utility>

#include "workspace/rtf/pictures.h"
#include "workspace/rtf/text_properties.h"

namespace vormeli {

namespace {

// 22 inches, at 1,440 twips to the inch.
constexpr int kLongestTwips = 31'680;
constexpr int kMostHalfPoints = 3276;
constexpr int kDefaultShiftHalfPoints = 6;
// Levels count from 0, so there are nine.
constexpr int kDeepestListLevel = 8;
constexpr char16_t kFirstEastAsian = 0x2E80;

template <typename Value>
using Row = std::pair<std::string_view, Value>;

// Gives null for a word that the table lacks. The tables are constants of this namespace, so the
// pointer stays valid.
template <typename Value, size_t Size>
const Value* Find(const std::array<Row<Value>, Size>& table, std::string_view word) {
    const auto found = std::ranges::find(table, word, &Row<Value>::first);
    return found == table.end() ? nullptr : &found->second;
}

constexpr auto kUnderlines = std::to_array<std::string_view>(
    {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth", "ulthd", "ulthdash",
     "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"});

constexpr auto kScripts =
    std::to_array<Row<QTextCharFormat::VerticalAlignment>>({{"super", QTextCharFormat::AlignSuperScript},
                                                            {"sub", QTextCharFormat::AlignSubScript},
                                                            {"nosupersub", QTextCharFormat::AlignNormal}});

// Three of the words set the same background property, so the last one read wins.
constexpr auto kColors = std::to_array<Row<int>>({{"cf", QTextFormat::ForegroundBrush},
                                                  {"highlight", QTextFormat::BackgroundBrush},
                                                  {"cb", QTextFormat::BackgroundBrush},
                                                  {"chcbpat", QTextFormat::BackgroundBrush}});

constexpr auto kAlignments = std::to_array<Row<Qt::AlignmentFlag>>(
    {{"ql", Qt::AlignLeft}, {"qc", Qt::AlignHCenter}, {"qr", Qt::AlignRight}, {"qj", Qt::AlignJustify}});

// Pointers to members let a single branch of Take set whichever field the word names.
constexpr auto kParagraphLengths =
    std::to_array<Row<int RtfParagraphState::*>>({{"li", &RtfParagraphState::left},
                                                  {"ri", &RtfParagraphState::right},
                                                  {"fi", &RtfParagraphState::firstLine},
                                                  {"sb", &RtfParagraphState::before},
                                                  {"sa", &RtfParagraphState::after}});

constexpr auto kPictureSizes =
    std::to_array<Row<int RtfPictureState::*>>({{"picwgoal", &RtfPictureState::width},
                                                {"pichgoal", &RtfPictureState::height},
                                                {"picscalex", &RtfPictureState::widthPercent},
                                                {"picscaley", &RtfPictureState::heightPercent}});

// Other formats than these two would have to be decoded at once, at a cost that the file dictates.
std::optional<RichPicture> PngOrJpeg(const QByteArray& bytes) {
    // The first bytes decide, not the control word: a JPEG announced as pngblip is still read.
    return bytes.startsWith("\x89PNG") || bytes.startsWith("\xFF\xD8") ? PictureFromFileBytes(bytes)
                                                                       : std::nullopt;
}

constexpr auto kPictureKinds =
    std::to_array<Row<decltype(RtfPictureState::decode)>>({{"pngblip", PngOrJpeg},
                                                           {"jpegblip", PngOrJpeg},
                                                           {"dibitmap", PictureFromDib},
                                                           {"wmetafile", PictureFromMetafile}});

bool TakeEffect(QTextCharFormat& format, std::string_view word, std::optional<int> number) {
    // A missing number also compares unequal to 0, so "b" and "b1" switch on and "b0" switches
    // off.
    const bool on = number != 0;
    if (word == "b") {
        format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    } else if (word == "i") {
        format.setFontItalic(on);
    } else if (word == "ulnone" || std::ranges::count(kUnderlines, word) > 0) {
        format.setFontUnderline(on && word != "ulnone");
    } else if (word == "strike" || word == "striked") {
        format.setFontStrikeOut(on);
    } else if (word == "protect") {
        format.setProperty(kProtectedProperty, on);
    } else if (word == "fs" && number > 0) {
        // Half points become points: 25 gives 12.5. Sizes are held between 1 and 1,638 points; a
        // missing, zero or negative number does not get here and leaves the size as it was.
        format.setFontPointSize(std::clamp(*number, 2, kMostHalfPoints) / 2.0);
    } else if (word == "up" || word == "dn") {
        // A negative number turns the direction round, so "up-6" equals "dn6". A shift of 0 yields
        // an invalid QVariant, which removes the property from the format.
        const int shift =
            std::clamp(number.value_or(kDefaultShiftHalfPoints), -kMostHalfPoints, kMostHalfPoints);
        format.setProperty(kBaselineTwipsProperty,
                           shift == 0 ? QVariant() : (word == "up" ? shift : -shift) * kTwipsPerHalfPoint);
    } else if (const auto* script = Find(kScripts, word)) {
        format.setVerticalAlignment(*script);
    } else {
        return false;
    }
    return true;
}

}  // namespace

int BoundedTwips(int twips) {
    return std::clamp(twips, -kLongestTwips, kLongestTwips);
}

bool RtfCharacterState::Take(std::string_view word, std::optional<int> number, const RtfHeader& header) {
    if (word == "f") {
        font = number.value_or(0);
        // After "dbch" the font counts for East Asian text as well; otherwise that choice stays as
        // it was.
        eastAsianFont = doubleByte ? font : eastAsianFont;
    } else if (word == "af") {
        // Heeded only after "dbch". In "loch af3 dbch af5" the 3 is passed over and 5 becomes the
        // East Asian font.
        eastAsianFont = doubleByte ? number : eastAsianFont;
    } else if (word == "dbch" || word == "loch" || word == "hich" || word == "rtlch" || word == "ltrch") {
        doubleByte = word == "dbch";
    } else if (doubleByte && (word == "afs" || word == "ab" || word == "ai")) {
        // Dropping the leading "a" gives the plain word, "afs" becoming "fs", so TakeEffect can
        // serve both formats.
        TakeEffect(eastAsianFormat, word.substr(1), number);
    } else if (word == "v" || word == "deleted") {
        hidden = number != 0;
    } else if (const int* property = Find(kColors, word)) {
        // Highlight 0 means no highlight, whatever the colour table holds at index 0. The other
        // colour words do look that entry up.
        const bool none = word == "highlight" && number == 0;
        const QColor color = none ? QColor() : header.Color(number.value_or(0));
        // An invalid colour clears the property, so the text returns to the default colour.
        format.setProperty(*property, color.isValid() ? QVariant(QBrush(color)) : QVariant());
    } else {
        return TakeEffect(format, word, number);
    }
    return true;
}

QTextCharFormat RtfCharacterState::FormatOf(const QString& text, const RtfHeader& header) const {
    // One such character puts the whole text into the East Asian font and format. Both halves of a
    // surrogate pair lie above the limit too, so they count as well.
    const bool eastAsian = std::ranges::any_of(text, [](QChar c) { return c.unicode() >= kFirstEastAsian; });
    QTextCharFormat result = format;
    if (eastAsian) {
        // Merging overrides only what eastAsianFormat sets; the rest of the general format stays.
        result.merge(eastAsianFormat);
    }
    // Without an East Asian font the general one serves. A font with no name leaves the family
    // unset.
    if (const QString name = header.FontName(eastAsian ? eastAsianFont.value_or(font) : font);
        !name.isEmpty()) {
        result.setFontFamilies({name});
    }
    return result;
}

bool RtfParagraphState::Take(std::string_view word, int number) {
    const auto style = std::ranges::find(kNumberingStyles, word, &NumberingStyle::rtfWord);
    // Resets the whole state, table membership included, so "intbl" has to be given again after
    // it.
    if (word == "pard") {
        *this = {};
    } else if (word == "intbl") {
        inTable = true;
    } else if (word == "ls") {
        list = number;
    } else if (word == "ilvl") {
        level = std::clamp(number, 0, kDeepestListLevel);
    } else if (style != kNumberingStyles.end()) {
        numbering = style->style;
    } else if (word == "pnlvlcont" || (word == "pnstart" && number > 1)) {
        // Qt counts a list from 1 without a break. Level -1 makes Paragraph leave the style
        // undefined, so that a marker from the file, such as "5.", can be shown as text.
        level = -1;
    } else if (const auto* flag = Find(kAlignments, word)) {
        alignment = *flag;
    } else if (const auto* length = Find(kParagraphLengths, word)) {
        this->** length = BoundedTwips(number);
    } else {
        return false;
    }
    return true;
}

RichParagraph RtfParagraphState::Paragraph(const RtfHeader& header) const {
    RichParagraph paragraph{.list = list, .level = level};
    if (level >= 0) {
        // A list number takes precedence over numbering given in the paragraph itself.
        paragraph.numbering = list != 0 ? header.Numbering(list, level) : numbering;
    }
    const auto setLength = [&](int property, int twips) {
        // A length of 0 leaves the property unset instead of storing a zero.
        if (twips != 0) {
            paragraph.format.setProperty(property, qreal(twips) / kTwipsPerPixel);
        }
    };
    if (paragraph.numbering == QTextListFormat::ListStyleUndefined) {
        setLength(QTextFormat::BlockLeftMargin, std::max(left, 0));
        // The first line may hang back no further than the left margin: left 360 with first line
        // -720 gives an indent of -360.
        setLength(QTextFormat::TextIndent, std::max(firstLine, -std::max(left, 0)));
    } else if (firstLine < 0) {
        // A numbered paragraph does not pass on its left margin. Only the hanging indent is kept,
        // as a positive number: -360 is stored as 360.
        paragraph.format.setProperty(kNumberingTwipsProperty, -firstLine);
    }
    setLength(QTextFormat::BlockRightMargin, std::max(right, 0));
    setLength(QTextFormat::BlockTopMargin, std::max(before, 0));
    setLength(QTextFormat::BlockBottomMargin, std::max(after, 0));
    if (alignment) {
        paragraph.format.setAlignment(alignment);
    }
    return paragraph;
}

void RtfPictureState::Take(std::string_view word, int number) {
    if (const auto* kind = Find(kPictureKinds, word)) {
        // A later kind word replaces an earlier one. While none has come, Finish gives no picture.
        decode = *kind;
    } else if (const auto* size = Find(kPictureSizes, word); size && number > 0) {
        // Zero and negative numbers are passed over, so a scale of 0 leaves the default of 100
        // percent.
        this->** size = number;
    }
}

std::optional<RichPicture> RtfPictureState::Finish() const {
    std::optional<RichPicture> picture;
    if (decode) {
        // Binary data wins over hex digits when a group brought both.
        picture = decode(binary.isEmpty() ? QByteArray::fromHex(hex) : binary);
    }
    if (picture) {
        const auto shown = [](qreal pixels, int twips, int percent) {
            // The goal size comes first, the picture's own size second. A goal of 3,000 twips at
            // 50 percent gives 1,500. The arithmetic is in qreal, so large numbers from the file
            // do not overflow an int.
            const qreal scaled = (twips > 0 ? twips : pixels * kTwipsPerPixel) * percent / 100;
            // Held to at least one pixel and at most the longest length, so a picture cannot
            // vanish or outgrow every page.
            return std::clamp<qreal>(scaled, kTwipsPerPixel, kLongestTwips) / kTwipsPerPixel;
        };
        picture->size = {shown(picture->size.width(), width, widthPercent),
                         shown(picture->size.height(), height, heightPercent)};
    }
    return picture;
}

}  // namespace vormeli
