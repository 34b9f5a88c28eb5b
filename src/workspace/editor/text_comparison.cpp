/*
 * Compares two texts position by position and returns the result as formatted runs. Both texts
 * become UTF-32 with CR LF breaks, and the shorter one is padded to the length of the longer. The
 * loop then cuts the pair into stretches that are equal throughout or different throughout, and
 * the padding is dropped again as a stretch becomes a run.
 */
#include "workspace/editor/text_comparison.h"

#include <algorithm>
#include <string>

#include "core/text.h"
#include "workspace/editor/proof_edit.h"

namespace vormeli {

namespace {

constexpr int kDiffPoints = 9;
// No character has this code.
constexpr char32_t kEmpty = 0xFFFFFFFF;

QTextCharFormat DiffFormat(DiffKind kind) {
    QTextCharFormat format;
    format.setFontFamilies({kEditorFace});
    format.setFontPointSize(kDiffPoints);
    format.setFontStrikeOut(kind == DiffKind::TextB);
    if (kind != DiffKind::Equal) {
        format.setForeground(kind == DiffKind::TextA ? Qt::blue : Qt::red);
    }
    return format;
}

// UTF-32 gives a character outside the BMP one position, so no surrogate pair is split between two
// runs.
std::u32string SplitCharacters(const QString& text) {
    return WithCrLf(text).toStdU32String();
}

void PadWithEmpty(std::u32string& characters, size_t count) {
    characters.resize(std::max(characters.size(), count), kEmpty);
}

void AppendDiffText(std::vector<TextRun>& runs, std::u32string_view characters,
                    const QTextCharFormat& format) {
    // Padding stands only at the end, so the cut loses no text; without padding, find gives npos
    // and substr keeps everything.
    characters = characters.substr(0, characters.find(kEmpty));
    if (!characters.empty()) {
        runs.push_back({QString::fromUcs4(characters.data(), qsizetype(characters.size())), format});
    }
}

}  // namespace

TextRun DiffRun(const QString& text, DiffKind kind) {
    return {text, DiffFormat(kind)};
}

std::vector<TextRun> CompareTexts(const QString& textA, const QString& textB) {
    std::u32string a = SplitCharacters(textA);
    std::u32string b = SplitCharacters(textB);
    PadWithEmpty(a, b.size());
    PadWithEmpty(b, a.size());

    const QTextCharFormat equalFormat = DiffFormat(DiffKind::Equal);
    const QTextCharFormat formatA = DiffFormat(DiffKind::TextA);
    const QTextCharFormat formatB = DiffFormat(DiffKind::TextB);
    std::vector<TextRun> runs;
    // At worst three runs for two characters. Growing would copy every format several times.
    runs.reserve(a.size() * 3 / 2 + 1);
    for (size_t start = 0, end = 0; start < a.size(); start = end) {
        const bool equal = a[start] == b[start];
        // The first test always holds, as end equals start, so each stretch advances. "abcd"
        // against "abX" gives "ab" as equal, then "cd" for A and "X" for B.
        while (end < a.size() && (a[end] == b[end]) == equal) {
            ++end;
        }
        AppendDiffText(runs, {&a[start], end - start}, equal ? equalFormat : formatA);
        if (!equal) {
            AppendDiffText(runs, {&b[start], end - start}, formatB);
        }
    }
    return runs;
}

}  // namespace vormeli
