/*
 * Writes rich content, paragraphs and tables in order, into a document at the cursor. One inserter
 * serves the whole call and carries over the lists that later paragraphs may join and the last
 * character format. Each step must leave the cursor where the next one starts. A paragraph opens a
 * new block only after another paragraph, because Qt keeps a block behind a table that the next
 * text can use.
 */
#include "workspace/richtext/content_inserter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>

#include <limits>
#include <map>
#include <utility>

#include "workspace/rtf/text_properties.h"

namespace vormeli {

namespace {

QTextTableFormat FormatOf(const RichTable& table) {
    QList<QTextLength> widths;
    for (const int twips : table.widths) {
        // A width of zero or less becomes a variable length, which leaves the column's width to
        // Qt.
        widths +=
            twips > 0 ? QTextLength(QTextLength::FixedLength, qreal(twips) / kTwipsPerPixel) : QTextLength();
    }
    QTextTableFormat format;
    format.setColumnWidthConstraints(widths);
    format.setBorderCollapse(true);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setCellSpacing(0);
    format.setCellPadding(4);
    return format;
}

class ContentInserter {
public:
    explicit ContentInserter(PictureStorage& pictures) : pictures_(pictures) {}

    void InsertParagraph(QTextCursor& cursor, const RichParagraph& paragraph, bool startsBlock) {
        if (startsBlock) {
            // A paragraph without runs has no character format of its own, so its block takes that
            // of the last run inserted.
            cursor.insertBlock(paragraph.format,
                               paragraph.runs.empty() ? lastFormat_ : paragraph.runs[0].format);
            Number(cursor, paragraph);
        } else if (cursor.block().length() == 1 && !cursor.currentList()) {
            // A paragraph that is pasted into takes the text and keeps its own format.
            cursor.setBlockFormat(paragraph.format);
            Number(cursor, paragraph);
        }
        for (const TextRun& run : paragraph.runs) {
            // A run with a picture is inserted as the picture alone; its text is not used.
            if (run.picture.encoded.isEmpty()) {
                cursor.insertText(run.text, run.format);
            } else {
                cursor.insertImage(pictures_.Add(*cursor.document(), run.picture, run.format));
            }
            lastFormat_ = run.format;
        }
    }

    void InsertTable(QTextCursor& cursor, const RichTable& table) {
        // Qt leaves the cursor at the start of the first cell, where the walk begins.
        QTextTable* inserted =
            cursor.insertTable(int(table.rows.size()), int(table.widths.size()), FormatOf(table));
        // One cursor walks the cells: looking each one up would make Qt rebuild its grid again and again.
        for (const std::vector<RichCell>& row : table.rows) {
            for (size_t column = 0; column < table.widths.size(); ++column) {
                // The widths decide the number of columns: a shorter row leaves its last cells
                // empty, and cells beyond the widths are left out.
                for (size_t i = 0; column < row.size() && i < row[column].size(); ++i) {
                    InsertParagraph(cursor, row[column][i], i > 0);
                }
                // The cursor stands at the end of the cell's content, so one step leads into the
                // next cell, across row ends too. It is needed for empty cells as well.
                cursor.setPosition(cursor.position() + 1);
            }
        }
        cursor.setPosition(inserted->lastPosition() + 1);
    }

private:
    void Number(QTextCursor& cursor, const RichParagraph& paragraph) {
        const bool numbered = paragraph.numbering != QTextListFormat::ListStyleUndefined;
        // Deeper levels count from the start again, and so does numbering without a list after any break.
        lists_.erase(lists_.upper_bound({paragraph.list, numbered ? paragraph.level : -1}),
                     lists_.upper_bound({paragraph.list, std::numeric_limits<int>::max()}));
        if (!numbered) {
            return;
        }
        // A new key yields a null pointer. The reference lets the list created below take that
        // place, also when a change of style replaces an earlier list.
        QTextList*& list = lists_[{paragraph.list, paragraph.level}];
        if (list && list->format().style() == paragraph.numbering) {
            list->add(cursor.block());
            return;
        }
        QTextListFormat format;
        format.setStyle(paragraph.numbering);
        format.setIndent(paragraph.level + 1);
        list = cursor.createList(format);
    }

    PictureStorage& pictures_;
    // By list and level. The order of the pairs keeps the levels of one list together, deepest
    // last, which Number needs to erase them as a range. The document owns the lists.
    std::map<std::pair<int, int>, QTextList*> lists_;
    QTextCharFormat lastFormat_;
};

}  // namespace

void InsertContent(QTextCursor& cursor, const RichContent& content, PictureStorage& pictures) {
    ContentInserter inserter(pictures);
    bool afterParagraph = false;
    for (const auto& item : content) {
        if (const auto* paragraph = std::get_if<RichParagraph>(&item)) {
            inserter.InsertParagraph(cursor, *paragraph, afterParagraph);
        } else {
            inserter.InsertTable(cursor, std::get<RichTable>(item));
        }
        afterParagraph = std::holds_alternative<RichParagraph>(item);
    }
}

}  // namespace vormeli
