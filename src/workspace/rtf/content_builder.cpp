/*
 * Folds a stream of text runs into paragraphs, cells, rows and tables. Runs and markers wait until
 * a paragraph ends; paragraphs inside a table then wait in cell_ and row_ until the row ends and
 * joins the table at the back of content_. A paragraph outside a table first closes any row still
 * open, which keeps the order of the text. Finish comes last, since it moves the content out.
 */
#include "workspace/rtf/content_builder.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace vormeli {

namespace {

constexpr size_t kMostColumns = 64;
constexpr size_t kMostCells = 16'000;
// A table costs Qt about as much as this many cells.
constexpr size_t kCellsPerTable = 40;
constexpr int kMostListItems = 3000;

}  // namespace

void ContentBuilder::AddRun(TextRun run) {
    if (!runs_.empty() && !run.text.isEmpty() && !runs_.back().text.isEmpty() &&
        runs_.back().format == run.format) {
        runs_.back().text += run.text;
    } else {
        runs_.push_back(std::move(run));
    }
}

RichParagraph ContentBuilder::Complete(RichParagraph paragraph) {
    paragraph.runs = std::exchange(runs_, {});
    const QString marker = std::exchange(marker_, {});
    if (paragraph.numbering != QTextListFormat::ListStyleUndefined && ++listItems_ > kMostListItems) {
        paragraph.numbering = QTextListFormat::ListStyleUndefined;
    }
    // With no style left to count by, the marker becomes text: "3." and a tab turn into "3. "
    // before the first run, in that run's format.
    if (paragraph.numbering == QTextListFormat::ListStyleUndefined && !marker.trimmed().isEmpty()) {
        const QTextCharFormat format = paragraph.runs.empty() ? QTextCharFormat() : paragraph.runs[0].format;
        paragraph.runs.insert(paragraph.runs.begin(), {marker.trimmed() + ' ', format});
    }
    return paragraph;
}

void ContentBuilder::EndParagraph(RichParagraph paragraph, bool inTable) {
    // Takes the runs before CloseOpenRow, which could otherwise put them into the last cell of the
    // row it ends.
    RichParagraph complete = Complete(std::move(paragraph));
    if (inTable) {
        cell_.push_back(std::move(complete));
    } else {
        CloseOpenRow();
        content_.emplace_back(std::move(complete));
    }
}

void ContentBuilder::EndCell(RichParagraph paragraph) {
    EndParagraph(std::move(paragraph), true);
    row_.push_back(std::exchange(cell_, {}));
}

void ContentBuilder::CloseOpenRow() {
    if (!row_.empty()) {
        EndRow();
    }
    // Something is left here only when no cell had ended; such paragraphs become plain ones.
    std::ranges::move(std::exchange(cell_, {}), std::back_inserter(content_));
}

void ContentBuilder::EndRow() {
    if (!runs_.empty()) {
        cell_.push_back(Complete({}));
    }
    if (!cell_.empty()) {
        row_.push_back(std::exchange(cell_, {}));
    }
    std::vector<RichCell> row = std::exchange(row_, {});
    RichTable* table = content_.empty() ? nullptr : std::get_if<RichTable>(&content_.back());
    const size_t oldColumns = table ? table->widths.size() : 0;
    const size_t columns = std::max({row.size(), widths_.size(), oldColumns});
    // A new table of 3 columns costs 3 + 40 = 43. A row of 5 cells added to a table of 3 columns
    // and 10 rows costs 5 + 2 * 10 = 25, as the older rows count two more columns each.
    const size_t cost = columns + (table ? (columns - oldColumns) * table->rows.size() : kCellsPerTable);
    if (columns == 0 || columns > kMostColumns || cells_ + cost > kMostCells) {
        AddRowAsText(std::move(row));
        return;
    }
    cells_ += cost;
    if (!table) {
        table = &std::get<RichTable>(content_.emplace_back(RichTable()));
    }
    if (columns > oldColumns) {
        table->widths = widths_;
        table->widths.resize(columns);
    }
    table->rows.push_back(std::move(row));
}

void ContentBuilder::AddRowAsText(std::vector<RichCell> row) {
    if (row.empty()) {
        return;
    }
    for (RichCell& cell : row) {
        for (RichParagraph& paragraph : cell) {
            std::ranges::move(paragraph.runs, std::back_inserter(runs_));
            AddRun({"\t"});
        }
    }
    content_.emplace_back(Complete({}));
}

void ContentBuilder::BeginRowDefinition() {
    widths_.clear();
    lastEdge_ = 0;
}

void ContentBuilder::AddCellEdge(int twips) {
    if (widths_.size() < kMostColumns) {
        // Edges share one origin, so a width is the distance from the edge before: a left of -100
        // with edges at 1000 and 3000 gives 1100 and 2000. An edge that steps back gives 0.
        widths_.push_back(std::max(twips - std::exchange(lastEdge_, twips), 0));
    }
}

RichContent ContentBuilder::Finish(RichParagraph last) {
    if (!runs_.empty()) {
        EndParagraph(std::move(last), !row_.empty());
    }
    CloseOpenRow();
    return std::move(content_);
}

}  // namespace vormeli
