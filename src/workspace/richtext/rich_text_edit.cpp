/*
 * Wraps QTextEdit so that programmed edits, pasting and undo follow one set of rules. Changes to
 * the text come as a function on a cursor, which ReplaceAll, ReplaceSelection or a direct call
 * hands to EditAsOneStep; that closes them into one undo step and refreshes the baselines. RTF is
 * parsed before any of this starts, so bad input touches nothing. Pictures get their names from
 * the shared PictureStorage. The undo count grows by a signal of the document and is lowered in
 * Undo, so undo and redo have to pass through this class.
 */
#include "workspace/richtext/rich_text_edit.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <optional>

#include "core/files.h"
#include "workspace/richtext/baseline_offset.h"
#include "workspace/richtext/content_inserter.h"
#include "workspace/richtext/text_range.h"
#include "workspace/rtf/pictures.h"
#include "workspace/rtf/rtf_reader.h"
#include "workspace/rtf/rtf_writer.h"
#include "workspace/rtf/text_properties.h"

namespace vormeli {

namespace {

const QStringList kRtfTypes{"text/rtf", "text/richtext", "application/rtf"};
// Further than this, a line would be taller than the screen.
constexpr int kLargestOffsetPoints = 720;
// What the text width of a page holds.
constexpr qreal kWidestPicture = 550;

QString Printable(QString text) {
    return text.remove(QChar::Null);
}

// The label of a format is not enough: the first entry whose bytes pass IsRtf wins, and without
// one the result is empty.
QByteArray RtfIn(const QMimeData& source) {
    for (const QString& type : kRtfTypes) {
        if (const QByteArray bytes = source.data(type); IsRtf(bytes)) {
            return bytes;
        }
    }
    return {};
}

std::vector<RichPicture> PicturesIn(const QMimeData& source) {
    std::vector<RichPicture> pictures;
    const auto add = [&](const std::optional<RichPicture>& picture) {
        if (picture) {
            pictures.push_back(*picture);
        }
    };
    for (const QUrl& url : source.urls()) {
        const QString path = url.toLocalFile();
        // A URL that is not a local file gives an empty path and drops out here. The image format
        // is read from the file, so one that Qt cannot recognise is skipped too.
        if (QFileInfo(path).isFile() && !QImageReader::imageFormat(path).isEmpty()) {
            add(PictureFromFileBytes(ReadWholeFile(path).value_or(QByteArray())));
        }
    }
    // The bitmap counts only when no file gave a picture; otherwise a copied file that also offers
    // its image would be inserted twice.
    if (pictures.empty() && source.hasImage()) {
        add(PictureFromImage(source.imageData().value<QImage>()));
    }
    return pictures;
}

// Swaps one character for one and never changes the length: "a", a picture and "b" become "a b",
// with the b still at index 2.
QString PlainTextOf(QString raw) {
    for (QChar& c : raw) {
        const char16_t code = c.unicode();
        // The last two mark the cells and the end of a table.
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || code == 0xFDD0 || code == 0xFDD1) {
            c = u'\n';
        } else if (c == QChar::ObjectReplacementCharacter) {
            c = u' ';
        }
    }
    return raw;
}

// X11 asks for this with every change of the selection, so its RTF is written only when somebody pastes.
class SelectionMimeData : public QMimeData {
public:
    // The selection is copied at once, since the editor's text may change or vanish before the
    // paste; only the conversion to RTF waits.
    explicit SelectionMimeData(const QTextCursor& selection) : copy_(CopySelection(selection)) {
        setText(PlainTextOf(selection.selectedText()));
    }

    // No data is stored under the RTF types, so they have to be announced here for a program to
    // ask for them and reach retrieveData.
    QStringList formats() const override { return QMimeData::formats() + kRtfTypes; }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override {
        return kRtfTypes.contains(mimeType) ? WriteRtf(*copy_) : QMimeData::retrieveData(mimeType, type);
    }

private:
    std::unique_ptr<QTextDocument> copy_;
};

}  // namespace

TextRun ColoredRun(const QString& text, const QColor& color) {
    TextRun run{text};
    run.format.setForeground(color);
    return run;
}

RichTextEdit::RichTextEdit(QWidget* parent) : QTextEdit(parent) {
    // Counts each new level of undo, whether from typing or from the methods here, and stops at
    // the limit.
    connect(document(), &QTextDocument::undoCommandAdded, this,
            [this] { undoSteps_ = std::min(undoSteps_ + 1, undoLimit_); });
}

QTextCursor RichTextEdit::EditAsOneStep(QTextCursor cursor, const Change& change) {
    // Qt joins an insertion to the typing before and after it, unless the document counts as unmodified.
    document()->setModified(false);
    // Noted before the change, which usually leaves the cursor behind what it inserted; from there
    // alone the new text would be missed.
    const int start = cursor.selectionStart();
    cursor.beginEditBlock();
    change(cursor);
    // Still inside the edit block, so that undo takes back the shown baselines along with the
    // change.
    ShowBaselines(*document(), std::min(start, cursor.selectionStart()), cursor.selectionEnd());
    cursor.endEditBlock();
    // Cleared again so that typing afterwards starts a step of its own. The flag is used up by
    // this and cannot tell whether the text has been saved.
    document()->setModified(false);
    return cursor;
}

void RichTextEdit::ReplaceAll(const Change& fill) {
    // Qt would lay the whole text out at once, and once more when that brings the scroll bar.
    document()->setLayoutEnabled(false);
    EditAsOneStep(SelectRange(*document(), 0, -1), [&](QTextCursor& cursor) {
        cursor.removeSelectedText();
        // Deleting all text leaves one paragraph with its old format, and the new content would
        // inherit its alignment, margins or list.
        if (cursor.blockFormat() != QTextBlockFormat() || cursor.blockCharFormat() != QTextCharFormat()) {
            cursor.setBlockFormat({});
            cursor.setBlockCharFormat({});
        }
        fill(cursor);
    });
    setTextCursor(QTextCursor(document()));
    document()->setLayoutEnabled(true);
    // Settles the scroll bar, and with it the width of a line, while only the first lines are laid out.
    emit document()->documentLayout()->documentSizeChanged({});
    verticalScrollBar()->setValue(0);
}

void RichTextEdit::ReplaceSelection(const Change& fill) {
    setTextCursor(EditAsOneStep(textCursor(), [&](QTextCursor& cursor) {
        // Read before the removal, which makes the cursor forget it and take the format of the
        // text in front of the gap. New text thus looks like the text it replaces.
        const QTextCharFormat format = cursor.charFormat();
        cursor.removeSelectedText();
        cursor.setCharFormat(format);
        fill(cursor);
    }));
}

void RichTextEdit::ReplaceWithText(const QString& text) {
    ReplaceWithRuns({{text}});
}

void RichTextEdit::ReplaceWithRuns(const std::vector<TextRun>& runs) {
    ReplaceAll([&](QTextCursor& cursor) {
        bool afterReturn = false;
        for (const TextRun& run : runs) {
            // CR LF is one break even when two runs share it.
            const bool splitBreak = afterReturn && run.text.startsWith(u'\n');
            // The runs "a\r" and "\nb" give two lines: the first sets the flag, and the second
            // loses its leading LF. An empty run between them leaves the flag as it is.
            afterReturn = run.text.isEmpty() ? afterReturn : run.text.endsWith(u'\r');
            cursor.insertText(Printable(splitBreak ? run.text.mid(1) : run.text), run.format);
        }
    });
}

void RichTextEdit::ReplaceWithContent(const RichContent& content) {
    ReplaceAll([&](QTextCursor& cursor) { InsertContent(cursor, content, pictures_); });
}

bool RichTextEdit::ReplaceWithRtf(QByteArrayView rtf) {
    const std::optional<RichContent> content = ReadRtf(rtf);
    if (content) {
        ReplaceWithContent(*content);
    }
    return content.has_value();
}

void RichTextEdit::Append(const TextRun& run) {
    // Otherwise an empty run would still move the caret to the end.
    if (run.text.isEmpty()) {
        return;
    }
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end = EditAsOneStep(end, [&](QTextCursor& cursor) {
        cursor.mergeCharFormat(run.format);
        cursor.insertText(Printable(run.text));
    });
    // Taken before setTextCursor, which scrolls to the caret, and put back after it.
    const QPoint view(horizontalScrollBar()->value(), verticalScrollBar()->value());
    setTextCursor(end);
    horizontalScrollBar()->setValue(view.x());
    verticalScrollBar()->setValue(view.y());
}

bool RichTextEdit::InsertRtf(QByteArrayView rtf) {
    const std::optional<RichContent> content = ReadRtf(rtf);
    if (content) {
        ReplaceSelection([&](QTextCursor& cursor) { InsertContent(cursor, *content, pictures_); });
    }
    return content.has_value();
}

void RichTextEdit::InsertPicture(const RichPicture& picture) {
    ReplaceSelection([&](QTextCursor& cursor) { PlacePicture(cursor, picture); });
}

void RichTextEdit::InsertText(const QString& text) {
    ReplaceSelection([&](QTextCursor& cursor) { cursor.insertText(Printable(text)); });
}

void RichTextEdit::PlacePicture(QTextCursor& cursor, RichPicture picture) {
    // Shrinks, never enlarges, and keeps the proportions: 1100 by 400 becomes 550 by 200, while a
    // width of 300 stays. Only the shown size changes; the encoded picture is stored as it came.
    picture.size *= std::min(kWidestPicture / picture.size.width(), 1.0);
    cursor.insertImage(pictures_.Add(*document(), picture, cursor.charFormat()));
}

void RichTextEdit::MergeFormat(const QTextCharFormat& format) {
    if (textCursor().hasSelection()) {
        // The returned cursor is dropped, so the user's selection stays as it is.
        EditAsOneStep(textCursor(), [&](QTextCursor& cursor) { cursor.mergeCharFormat(format); });
        return;
    }
    // No text changes here, so there is no undo step, and the baseline that EditAsOneStep would
    // otherwise refresh has to be worked out for the typing format itself.
    QTextCharFormat typing = currentCharFormat();
    typing.merge(format);
    setCurrentCharFormat(WithShownBaseline(*document(), typing));
}

void RichTextEdit::SetDefaultBaselineOffset(int points) {
    // Clamped before it is multiplied, so a huge value cannot overflow.
    const int twips = std::clamp(points, -kLargestOffsetPoints, kLargestOffsetPoints) * kTwipsPerPoint;
    // An unchanged offset must not cost the user an undo step.
    if (twips == DefaultBaselineTwips(*document())) {
        return;
    }
    // Kept in the document, the offset goes back with the text on undo.
    EditAsOneStep(SelectRange(*document(), 0, -1), [&](QTextCursor&) {
        QTextFrameFormat format = document()->rootFrame()->frameFormat();
        format.setProperty(kBaselineTwipsProperty, twips);
        document()->rootFrame()->setFrameFormat(format);
    });
    if (!textCursor().hasSelection()) {
        // An empty format changes nothing by itself but makes the typing format take up the new
        // offset.
        MergeFormat({});
    }
}

int RichTextEdit::DefaultBaselineOffset() const {
    return DefaultBaselineTwips(*document()) / kTwipsPerPoint;
}

QString RichTextEdit::PlainText() const {
    return PlainTextOf(document()->toRawText());
}

QByteArray RichTextEdit::Rtf() const {
    return WriteRtf(*document());
}

void RichTextEdit::SetUndoLimit(int steps) {
    undoLimit_ = std::max(steps, 0);
    // Lowering the limit gives up steps for good: with 30 counted, a limit of 10 leaves 10, and
    // raising it to 50 later does not bring back the rest.
    undoSteps_ = std::min(undoSteps_, undoLimit_);
}

bool RichTextEdit::CanUndo() const {
    // The count is not reset when Qt drops its history, so the document is asked as well.
    return undoSteps_ > 0 && document()->isUndoAvailable();
}

bool RichTextEdit::CanRedo() const {
    return document()->isRedoAvailable();
}

void RichTextEdit::Undo() {
    if (CanUndo()) {
        --undoSteps_;
        undo();
    }
}

void RichTextEdit::Redo() {
    if (CanRedo()) {
        // Redoing adds no new command to the history, so the signal does not count it and it has
        // to be counted here.
        undoSteps_ = std::min(undoSteps_ + 1, undoLimit_);
        redo();
    }
}

void RichTextEdit::keyPressEvent(QKeyEvent* event) {
    // Caught before QTextEdit sees the key, whose own undo would leave the count untouched. With
    // nothing to undo, the key is still used up.
    if (event->matches(QKeySequence::Undo) && !isReadOnly()) {
        Undo();
    } else if (event->matches(QKeySequence::Redo) && !isReadOnly()) {
        Redo();
    } else {
        QTextEdit::keyPressEvent(event);
    }
}

void RichTextEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // popup returns while the menu is still open, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Qt's own two commands would go past the count of steps.
    const auto reroute = [&](const char* name, void (RichTextEdit::*command)(), bool enabled) {
        if (auto* action = menu->findChild<QAction*>(name)) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, command);
            action->setEnabled(enabled);
        }
    };
    reroute("edit-undo", &RichTextEdit::Undo, CanUndo());
    reroute("edit-redo", &RichTextEdit::Redo, CanRedo());
    menu->popup(event->globalPos());
}

bool RichTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    const bool rtf =
        std::ranges::any_of(kRtfTypes, [&](const QString& type) { return source->hasFormat(type); });
    // Goes by the names of the formats alone; whether the bytes are usable shows only on
    // insertion.
    return (acceptRichText() && (rtf || source->hasImage())) || QTextEdit::canInsertFromMimeData(source);
}

void RichTextEdit::insertFromMimeData(const QMimeData* source) {
    // InsertRtf does the pasting inside this condition. When it answers false, the other formats
    // get their turn: pictures, then HTML, then plain text. An editor without rich text goes
    // straight to the last.
    if (isReadOnly() || !source || (acceptRichText() && InsertRtf(RtfIn(*source)))) {
        return;
    }
    // Office programs offer a picture of copied text as well; the text is what the user means.
    const bool formatted = source->hasHtml() && source->hasText() && !source->hasUrls();
    const auto pictures = acceptRichText() && !formatted ? PicturesIn(*source) : std::vector<RichPicture>();
    if (!pictures.empty()) {
        ReplaceSelection([&](QTextCursor& cursor) {
            for (const RichPicture& picture : pictures) {
                PlacePicture(cursor, picture);
            }
        });
    } else if (acceptRichText() && source->hasHtml()) {
        ReplaceSelection([&](QTextCursor& cursor) {
            const int start = cursor.position();
            cursor.insertFragment(QTextDocumentFragment::fromHtml(source->html(), document()));
            // Part of the same step, so undo never stops at pictures without data. The start was
            // taken after the selection was removed and so marks the pasted text exactly.
            pictures_.Adopt(*document(), start, cursor.position());
        });
    } else if (source->hasText()) {
        InsertText(source->text());
    }
}

QMimeData* RichTextEdit::createMimeDataFromSelection() const {
    return new SelectionMimeData(textCursor());
}

}  // namespace vormeli
