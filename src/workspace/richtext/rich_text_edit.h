#pragma once

#include <QColor>
#include <QTextEdit>

#include <functional>
#include <vector>

#include "workspace/richtext/picture_storage.h"
#include "workspace/rtf/rich_content.h"

namespace vormeli {

TextRun ColoredRun(const QString& text, const QColor& color);

// A rich-text box that holds pictures, speaks RTF and shows baseline offsets. Each change below is one undo
// step and one textChanged. QTextEdit's own setPlainText, setHtml and clear wipe the undo history: use
// Replace. Texts may break their lines with CR LF or LF.
class RichTextEdit : public QTextEdit {
    Q_OBJECT

public:
    explicit RichTextEdit(QWidget* parent = nullptr);

    // Each replaces the whole content and puts the caret at its start.
    void ReplaceWithText(const QString& text);
    void ReplaceWithRuns(const std::vector<TextRun>& runs);
    void ReplaceWithContent(const RichContent& content);
    // False, and nothing changes, when the bytes are not RTF.
    bool ReplaceWithRtf(QByteArrayView rtf);

    // Adds the text at the end, in the format found there with the run's laid over it. The caret follows; the
    // view does not.
    void Append(const TextRun& run);
    // These replace the selection.
    bool InsertRtf(QByteArrayView rtf);
    void InsertPicture(const RichPicture& picture);
    void InsertText(const QString& text);

    // Lays the format over the selection, or without one over what is typed next.
    void MergeFormat(const QTextCharFormat& format);
    // Raises all text that has no offset of its own, now and later, and opens the lines by as much.
    void SetDefaultBaselineOffset(int points);
    int DefaultBaselineOffset() const;

    // Lines end in LF and a picture is a space, so an index in the text is a position in the editor.
    QString PlainText() const;
    QByteArray Rtf() const;

    // Undo goes back at most this many steps. Call these, not QTextEdit's undo and redo, which keep no count.
    void SetUndoLimit(int steps);
    bool CanUndo() const;
    bool CanRedo() const;
    void Undo();
    void Redo();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    using Change = std::function<void(QTextCursor&)>;

    QTextCursor EditAsOneStep(QTextCursor cursor, const Change& change);
    void ReplaceAll(const Change& fill);
    void ReplaceSelection(const Change& fill);
    void PlacePicture(QTextCursor& cursor, RichPicture picture);

    PictureStorage pictures_;
    // Qt's history has no limit of its own.
    int undoLimit_ = 100;
    int undoSteps_ = 0;
};

}  // namespace vormeli
