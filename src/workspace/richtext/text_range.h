#pragma once

#include <QRectF>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

class QPagedPaintDevice;
class QPainter;

namespace vormeli {

// The characters from `first` up to `last`, held to the text; a negative `last` is the end.
QTextCursor SelectRange(QTextDocument& document, int first, int last);
// A document of the selected text alone, with its formats and pictures.
std::unique_ptr<QTextDocument> CopySelection(const QTextCursor& selection);

// On as many pages as it takes, or on those of the printer's page ranges.
[[nodiscard]] bool PrintSelection(const QTextCursor& selection, QPagedPaintDevice& printer);
// Draws the lines that fit into the area and answers the position of the first character left over.
int DrawSelection(const QTextCursor& selection, QPainter& painter, const QRectF& area);

}  // namespace vormeli
