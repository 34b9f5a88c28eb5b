#pragma once

#include <vector>

#include "workspace/rtf/rich_content.h"

namespace vormeli {

// Gathers runs into paragraphs, cells and tables. Qt slows down badly with very many cells or list items, so
// past a limit these become plain paragraphs; their text is kept.
class ContentBuilder {
public:
    void AddRun(TextRun run);
    // The paragraph's number as the file spells it, shown when the editor does not count it itself.
    void AddMarker(const QString& text) { marker_ += text; }
    // `paragraph` brings the formats; the runs are those added since the last end.
    void EndParagraph(RichParagraph paragraph, bool inTable);
    void EndCell(RichParagraph paragraph);
    void EndRow();

    void BeginRowDefinition();
    void SetRowLeft(int twips) { lastEdge_ = twips; }
    void AddCellEdge(int twips);

    RichContent Finish(RichParagraph last);

private:
    RichParagraph Complete(RichParagraph paragraph);
    void AddRowAsText(std::vector<RichCell> row);
    void CloseOpenRow();

    RichContent content_;
    std::vector<TextRun> runs_;
    QString marker_;
    RichCell cell_;
    std::vector<RichCell> row_;
    std::vector<int> widths_;
    int lastEdge_ = 0;
    size_t cells_ = 0;
    int listItems_ = 0;
};

}  // namespace vormeli
