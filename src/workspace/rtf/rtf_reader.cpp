/*
 * Reads RTF in one pass and hands its text, pictures and tables to a ContentBuilder. Each token
 * goes through Take, which opens or closes a group, collects text or acts on a control word; the
 * destination of the current group decides who receives words and text. Text gathers in bytes_ and
 * text_ until Flush delivers it with the formats then in force, so Flush has to run before a
 * format, a destination or a group changes. The header tables fill on the way and serve the text
 * that follows.
 */
#include "workspace/rtf/rtf_reader.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "workspace/rtf/content_builder.h"
#include "workspace/rtf/rtf_formats.h"
#include "workspace/rtf/rtf_header.h"
#include "workspace/rtf/rtf_tokenizer.h"

namespace vormeli {

namespace {

using Kind = RtfToken::Kind;

// Groups below this depth share their formats with the one around them.
constexpr size_t kDeepestGroup = 512;
// The most substitute units that "uc" may ask to be dropped after each Unicode character.
constexpr int kLongestFallback = 8;

// Where the words and the text of a group go.
enum class Destination { Body, Fonts, Colors, Lists, Overrides, Marker, Numbering, Shape, Picture };

// These words redirect the group they stand in. Text in a shape is dropped, but "shptxt" inside it
// leads back to the body, so the words of a text box are kept.
const std::map<std::string_view, Destination> kDestinations{
    {"fonttbl", Destination::Fonts},   {"colortbl", Destination::Colors},
    {"listtable", Destination::Lists}, {"listoverridetable", Destination::Overrides},
    {"listtext", Destination::Marker}, {"pntext", Destination::Marker},
    {"pn", Destination::Numbering},    {"shppict", Destination::Shape},
    {"shpinst", Destination::Shape},   {"shptxt", Destination::Body},
    {"pict", Destination::Picture},
};

// Groups that are not part of the text although they may lack the mark that says so.
const std::set<std::string_view> kSkippedGroups{
    "annotation", "filetbl", "fldinst",    "footer",       "footerf", "footerl",   "footerr",      "footnote",
    "header",     "headerf", "headerl",    "headerr",      "info",    "leveltext", "levelnumbers", "objdata",
    "revtbl",     "shprslt", "nonshppict", "nonesttables", "tc",      "xe",        "stylesheet",
};

// Words that stand for one character. They join the pending text without a Flush, so they do not
// split a run.
const std::map<std::string_view, char16_t> kCharacters{
    {"tab", u'\t'},      {"line", u'\u2028'},    {"emdash", u'—'},       {"endash", u'–'},
    {"bullet", u'•'},    {"lquote", u'‘'},       {"rquote", u'’'},       {"ldblquote", u'“'},
    {"rdblquote", u'”'}, {"emspace", u'\u2003'}, {"enspace", u'\u2002'}, {"qmspace", u'\u2005'},
    {"~", u'\u00A0'},    {"_", u'\u2011'},       {"zwj", u'\u200D'},     {"zwnj", u'\u200C'},
    {"nestcell", u'\t'},
};

// Control characters, and those with which Qt marks its own structure.
bool IsUnprintable(QChar c) {
    const char16_t code = c.unicode();
    return (code < u' ' && code != u'\t' && code != u'\n') || code == 0xFDD0 || code == 0xFDD1 ||
           code == 0xFFFC;
}

class RtfReader {
public:
    explicit RtfReader(QByteArrayView bytes) : tokens_(bytes) {}

    std::optional<RichContent> Read(const std::stop_token& abort) {
        // Passes over the opening brace of the file. outer_ therefore stays empty at the top
        // level, and the brace that closes the file is the one that sets closed_.
        tokens_.Next();
        for (RtfToken token = tokens_.Next(); token.kind != Kind::End && !closed_; token = tokens_.Next()) {
            if (abort.stop_requested()) {
                return std::nullopt;
            }
            Take(token);
        }
        // A file that breaks off still gives what was read so far, with its pending text included.
        Flush();
        return builder_.Finish(Paragraph());
    }

private:
    // What a group inherits from the one around it and gives up at its end: OpenGroup saves a copy
    // and CloseGroup brings it back.
    struct Group {
        Destination destination = Destination::Body;
        RtfCharacterState character;
        RtfParagraphState paragraph;
        int fallbackLength = 1;
    };

    RichParagraph Paragraph() const { return group_.paragraph.Paragraph(header_); }

    void Take(const RtfToken& token) {
        // The mark "*" holds for the very next token only.
        const bool optional = std::exchange(optional_, false);
        if (token.kind == Kind::Open) {
            OpenGroup();
        } else if (token.kind == Kind::Close) {
            CloseGroup();
        } else if (token.kind == Kind::Text) {
            TakeText(token.text);
        } else if (fallbackLeft_ > 0) {
            --fallbackLeft_;
        } else if (token.kind == Kind::Byte) {
            bytes_ += char(token.number.value_or(0));
        } else if (token.kind == Kind::Word) {
            TakeWord(token.text, token.number, optional);
        } else if (group_.destination == Destination::Picture) {
            picture_.binary += QByteArrayView(token.text);
        }
    }

    void OpenGroup() {
        Flush();
        // A substitute does not reach across a brace, so what is left of it lapses.
        fallbackLeft_ = 0;
        if (outer_.size() < kDeepestGroup) {
            outer_.push_back(group_);
        } else {
            // Groups too deep to save are only counted, so that their closing braces do not end an
            // outer group early.
            ++excessDepth_;
        }
    }

    void CloseGroup() {
        Flush();
        fallbackLeft_ = 0;
        if (excessDepth_ > 0) {
            --excessDepth_;
            return;
        }
        if (outer_.empty()) {
            closed_ = true;
            return;
        }
        const Group inner = std::exchange(group_, std::move(outer_.back()));
        outer_.pop_back();
        if (inner.destination == Destination::Numbering) {
            // The numbering words stand in a group of their own but describe the paragraph around
            // it, so they have to outlive the group.
            group_.paragraph = inner.paragraph;
        } else if (inner.destination == Destination::Picture && group_.destination != Destination::Picture) {
            if (const std::optional<RichPicture> picture = std::exchange(picture_, {}).Finish()) {
                builder_.AddRun({.format = group_.character.FormatOf({}, header_), .picture = *picture});
            }
        }
    }

    void TakeText(std::string_view text) {
        // With one unit left, "?abc" loses its "?" and adds "abc". Plain text joins bytes_
        // undecoded because it may hold the second half of a character: in code page 932, "\'83A"
        // is a single katakana.
        const size_t skipped = std::min<size_t>(fallbackLeft_, text.size());
        fallbackLeft_ -= int(skipped);
        (group_.destination == Destination::Picture ? picture_.hex : bytes_) +=
            QByteArrayView(text.substr(skipped));
    }

    void TakeWord(std::string_view word, std::optional<int> number, bool optional) {
        if (word == "*") {
            optional_ = true;
        } else if (word == "u") {
            // Numbers above 32,767 are written as negative ones, and the conversion wraps them
            // back: -4064 becomes 0xF020. Characters beyond 16 bits come as two such words whose
            // halves meet in text_.
            AddCharacter(char16_t(number.value_or(0)));
            fallbackLeft_ = group_.fallbackLength;
        } else if (word == "uc") {
            group_.fallbackLength = std::clamp(number.value_or(1), 0, kLongestFallback);
        } else if (const auto character = kCharacters.find(word); character != kCharacters.end()) {
            AddCharacter(character->second);
        } else if (const auto destination = kDestinations.find(word); destination != kDestinations.end()) {
            // The text so far still belongs to the old destination.
            Flush();
            // Known destinations are tested before the "*" mark, so a marked "shppict" is read
            // while a marked unknown word has its group skipped.
            group_.destination = destination->second;
        } else if (optional || kSkippedGroups.contains(word)) {
            SkipGroup(word);
        } else {
            Flush();
            Dispatch(word, number);
        }
    }

    void SkipGroup(std::string_view word) {
        // A table inside a cell becomes lines of tabbed text.
        if (word == "nesttableprops") {
            Flush();
            // Ends a line within the outer cell for each nested row; "nestcell" has already put
            // tabs between its texts.
            builder_.EndParagraph(Paragraph(), true);
        }
        tokens_.SkipGroup();
        // Stands in for the closing brace, which Take does not get to see for a skipped group.
        CloseGroup();
    }

    void Dispatch(std::string_view word, std::optional<int> number) {
        const int value = number.value_or(0);
        switch (group_.destination) {
            case Destination::Body:
                return TakeBodyWord(word, number);
            case Destination::Fonts:
                return header_.TakeFontWord(word, value);
            case Destination::Colors:
                return header_.TakeColorWord(word, value);
            case Destination::Lists:
                return header_.TakeListWord(word, value);
            case Destination::Overrides:
                return header_.TakeOverrideWord(word, value);
            case Destination::Picture:
                return picture_.Take(word, value);
            case Destination::Marker:
                // Only the text of a marker is passed on; its character words matter for choosing
                // the font that decodes it.
                group_.character.Take(word, number, header_);
                return;
            case Destination::Numbering:
                group_.paragraph.Take(word, value);
                return;
            case Destination::Shape:
                return;
        }
    }

    void TakeBodyWord(std::string_view word, std::optional<int> number) {
        const int value = number.value_or(0);
        if (word == "par" || word == "sect") {
            builder_.EndParagraph(Paragraph(), group_.paragraph.inTable);
        } else if (word == "plain") {
            // Resets everything about the characters, hidden text included, but leaves the
            // paragraph alone.
            group_.character = {.font = defaultFont_};
        } else if (word == "cell") {
            builder_.EndCell(Paragraph());
        } else if (word == "row") {
            builder_.EndRow();
        } else if (word == "trowd") {
            // Has to come before the row's left edge and cell edges, since it clears both.
            builder_.BeginRowDefinition();
        } else if (word == "trleft") {
            builder_.SetRowLeft(BoundedTwips(value));
        } else if (word == "cellx") {
            builder_.AddCellEdge(BoundedTwips(value));
        } else if (word == "ansicpg") {
            header_.SetCodePage(value);
        } else if (word == "deff") {
            group_.character.font = defaultFont_ = value;
        } else if (!group_.character.Take(word, number, header_)) {
            // Words that the character state does not know are offered to the paragraph; those
            // that neither knows have no effect.
            group_.paragraph.Take(word, value);
        }
    }

    void AddCharacter(char16_t character) {
        // Bytes read earlier have to be decoded first, or the character would end up in front of
        // them.
        DecodeBytes();
        text_ += QChar(character);
    }

    // Bytes wait until something else comes, because a character may take two of them.
    void DecodeBytes() {
        if (!bytes_.isEmpty()) {
            const bool fontName = group_.destination == Destination::Fonts;
            // A name in the font table is decoded with the character set of the font it names,
            // other text with that of its current font.
            text_ += header_.Decode(std::exchange(bytes_, {}),
                                    fontName ? header_.FontBeingDefined() : group_.character.EncodingFont());
        }
    }

    void Flush() {
        DecodeBytes();
        QString text = std::exchange(text_, {});
        text.removeIf(IsUnprintable);
        if (text.isEmpty()) {
            return;
        }
        if (group_.destination == Destination::Fonts) {
            header_.TakeFontName(text);
        } else if (group_.destination == Destination::Colors) {
            header_.TakeColorText(text);
        } else if (group_.destination == Destination::Marker) {
            // Kept apart from the runs, because the builder shows it only when the paragraph has
            // no list style.
            builder_.AddMarker(text);
        } else if (group_.destination == Destination::Body && !group_.character.hidden) {
            // Only the builder may start paragraphs: it keeps count of them.
            text.replace(u'\n', QChar::LineSeparator)
                .replace(QChar::ParagraphSeparator, QChar::LineSeparator);
            // Text of a destination not handled here, such as a shape, is dropped, and so is
            // hidden body text.
            builder_.AddRun({text, group_.character.FormatOf(text, header_)});
        }
    }

    RtfTokenizer tokens_;
    RtfHeader header_;
    ContentBuilder builder_;
    Group group_;
    std::vector<Group> outer_;
    // Counts the open groups that were not saved in outer_; it grows only while outer_ is full.
    qsizetype excessDepth_ = 0;
    RtfPictureState picture_;
    // These bytes come after text_ in the file, so they are decoded before anything else is
    // appended to it.
    QByteArray bytes_;
    QString text_;
    int defaultFont_ = 0;
    // What is still to come of the substitute that follows a Unicode character.
    int fallbackLeft_ = 0;
    bool optional_ = false;
    bool closed_ = false;
};

}  // namespace

bool IsRtf(QByteArrayView bytes) {
    return bytes.startsWith("{\\rtf");
}

std::optional<RichContent> ReadRtf(QByteArrayView bytes, std::stop_token abort) {
    // The check also ensures that the first token, which Read passes over, is the opening brace.
    // Other input gives nothing, as does an aborted read.
    return IsRtf(bytes) ? RtfReader(bytes).Read(abort) : std::nullopt;
}

}  // namespace vormeli
