#include "workflow/file/piece_text_box.h"

#include "core/text.h"
#include "workflow/loading/paragraphs.h"

namespace vormeli {

void PieceTextBox::Restart(const QString& text) {
    gaps_.clear();
    SetText(text);
}

void PieceTextBox::ShowKeptTexts(const PieceTexts& texts, bool paragraphs, bool spaced) {
    QString all = paragraphs ? kIndent : "";
    QMap<int, qsizetype> gaps;
    const int last = texts.isEmpty() ? 0 : texts.lastKey();
    for (int number = 1; number <= last; ++number) {
        if (!texts.contains(number)) {
            gaps.insert(number, all.size());
        }
        const QString text = WithLf(texts.value(number));
        all += (spaced ? BlankBetween(all, text) : QString()) + text;
        if (paragraphs && BreaksParagraph(number)) {
            all += WithLf(kParagraphBreak);
        }
    }
    Restart(all);
    for (auto gap = gaps.cbegin(); gap != gaps.cend(); ++gap) {
        QTextCursor place(document());
        place.setPosition(static_cast<int>(gap.value()));
        gaps_.insert(gap.key(), place);
    }
}

void PieceTextBox::AddPiece(int number, const QString& text, bool spaced) {
    const auto padded = [&](int position) {
        return spaced ? BlankBetween(document()->characterAt(position - 1), text) + text +
                            BlankBetween(text, document()->characterAt(position))
                      : text;
    };
    if (gaps_.contains(number)) {
        // Later gaps at the same place move along behind the text.
        QTextCursor place = gaps_.take(number);
        place.insertText(WithLf(padded(place.position())));
        return;
    }
    if (BreaksParagraph(number)) {
        Append(kParagraphBreak);
    }
    Append(padded(document()->characterCount() - 1));
}

}  // namespace vormeli
