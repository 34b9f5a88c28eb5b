/*
 * Selects, copies, prints and draws parts of a document. Output never touches the source:
 * CopySelection makes a separate document, Paginate lays it out for the target device, and
 * DrawPage paints single pages of it. PrintSelection runs through the chosen pages, while
 * DrawSelection paints the first one and reports how far it got, so that a caller can go on from
 * there.
 */
#include "workspace/richtext/text_range.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>

#include <algorithm>
#include <vector>

#include "workspace/rtf/pictures.h"

namespace vormeli {

namespace {

// Qt also draws the line before a page and the line after it, clipped but still text in a PDF. With the
// paper's top and bottom margins inside the pages, those two lie off the sheet.
std::unique_ptr<QTextDocument> Paginate(const QTextCursor& selection, QPaintDevice* device, QSizeF page,
                                        const QPageLayout& paper = {}) {
    std::unique_ptr<QTextDocument> document = CopySelection(selection);
    // Qt's default margin around a document would come on top of those set below.
    document->setDocumentMargin(0);
    // A frame's margins count screen pixels on any device.
    const QMargins margins =
        paper.marginsPixels(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY()));
    QTextFrameFormat frame = document->rootFrame()->frameFormat();
    frame.setTopMargin(margins.top());
    frame.setBottomMargin(margins.bottom());
    document->rootFrame()->setFrameFormat(frame);
    // Text is measured at the device's density, so line breaks fit the output and not the screen.
    document->documentLayout()->setPaintDevice(device);
    document->setPageSize(page);
    return document;
}

// The print dialog leaves it to the program to keep to the pages that the user named, counted from 1.
std::vector<int> ChosenPages(int count, const QPageRanges& named) {
    std::vector<int> pages;
    for (int page = 0; page < count; ++page) {
        if (named.isEmpty() || named.contains(page + 1)) {
            pages.push_back(page);
        }
    }
    return pages;
}

void DrawPage(const QTextDocument& document, int page, QPainter& painter, QPointF origin) {
    QAbstractTextDocumentLayout::PaintContext context;
    // The layout stacks its pages downwards: with a height of 1000, page index 2 covers 2000 to
    // 3000, and the translation below brings its top to the origin.
    context.clip = QRectF(QPointF(0, page * document.pageSize().height()), document.pageSize());
    // Paper is white whatever the desktop's theme.
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.save();
    painter.translate(origin - context.clip.topLeft());
    // Set after the translation, because the clip is in document coordinates; intersecting keeps a
    // clip that the caller had set.
    painter.setClipRect(context.clip, Qt::IntersectClip);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

int FirstPageLength(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const qreal top = document.documentLayout()->blockBoundingRect(block).top();
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            // The first line whose middle lies below the page was not drawn, so its start equals
            // the number of characters that were. Using the middle keeps a slight overhang from
            // counting.
            if (top + line.rect().center().y() > document.pageSize().height()) {
                return block.position() + line.textStart();
            }
        }
    }
    return document.characterCount() - 1;
}

}  // namespace

QTextCursor SelectRange(QTextDocument& document, int first, int last) {
    // The count includes the final paragraph mark, behind which no cursor can stand.
    const int length = document.characterCount() - 1;
    QTextCursor cursor(&document);
    cursor.setPosition(std::clamp(first, 0, length));
    // An end before the start gives an empty selection: in a text of 10, 8 to 3 becomes 8 to 8,
    // and 4 to -1 becomes 4 to 10.
    cursor.setPosition(last < 0 ? length : std::clamp(last, cursor.position(), length),
                       QTextCursor::KeepAnchor);
    return cursor;
}

std::unique_ptr<QTextDocument> CopySelection(const QTextCursor& selection) {
    const QTextDocument& source = *selection.document();
    auto copy = std::make_unique<QTextDocument>();
    copy->setUndoRedoEnabled(false);
    // The fragment carries only what its formats state, so the defaults have to be set separately
    // for the copy to look the same.
    copy->setDefaultFont(source.defaultFont());
    copy->setDefaultTextOption(source.defaultTextOption());
    QTextCursor(copy.get()).insertFragment(selection.selection());
    for (const QTextFormat& format : copy->allFormats()) {
        if (!format.isImageFormat()) {
            continue;
        }
        // The formats come over with the fragment; the picture data is stored again under the same
        // name. A picture that the source cannot supply is passed over.
        if (const std::optional<RichPicture> picture = StoredPicture(source, format.toImageFormat())) {
            StorePicture(*copy, format.toImageFormat().name(), picture->encoded);
        }
    }
    return copy;
}

bool PrintSelection(const QTextCursor& selection, QPagedPaintDevice& printer) {
    const QMargins margins = printer.pageLayout().marginsPixels(printer.logicalDpiY());
    // The printer's height is only the area inside the margins, so both are added back: 6000 with
    // margins of 300 makes a sheet of 6600. The width stays that of the printable area.
    const QSize sheet(printer.width(), margins.top() + printer.height() + margins.bottom());
    const auto document = Paginate(selection, &printer, sheet, printer.pageLayout());
    const std::vector<int> pages = ChosenPages(document->pageCount(), printer.pageRanges());
    QPainter painter;
    // Checked before the painter begins, so that a choice without pages starts no print job.
    if (pages.empty() || !painter.begin(&printer)) {
        return false;
    }
    for (const int page : pages) {
        if (page != pages.front() && !printer.newPage()) {
            return false;
        }
        // Moved up by the top margin, since the painter's origin is already below it and the page
        // holds the margin too.
        DrawPage(*document, page, painter, QPointF(0, -margins.top()));
    }
    return painter.end();
}

int DrawSelection(const QTextCursor& selection, QPainter& painter, const QRectF& area) {
    // Nothing fits, so the answer is the start and no character counts as drawn.
    if (area.isEmpty()) {
        return selection.selectionStart();
    }
    const auto document = Paginate(selection, painter.device(), area.size());
    DrawPage(*document, 0, painter, area.topLeft());
    // Positions in the copy start at 0: with 100 to 400 selected and 120 characters on the page,
    // the answer is 220, where the next call can begin.
    return std::min(selection.selectionStart() + FirstPageLength(*document), selection.selectionEnd());
}

}  // namespace vormeli
