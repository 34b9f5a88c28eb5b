#pragma once

#include <QImage>

#include "workspace/export/transcript.h"
#include "workspace/richtext/rich_edit_formatter.h"
#include "workspace/richtext/rich_text_edit.h"

namespace vormeli {

constexpr const char* kEditorFace = "微软雅黑";

// The box that the user proofreads in, with its formatter.
class ProofEdit : public RichTextEdit {
public:
    explicit ProofEdit(QWidget* parent);

    RichEditFormatter& Formatter() { return formatter_; }

    // Both leave the caret at the end, in view.
    void AppendColoredText(const QString& text, const QColor& colour);
    void ReplaceWithTranscript(const Transcript& transcript);

    // The caret goes to `to`.
    void Select(int from, int to);

protected:
    // With Ctrl the wheel magnifies the view; the text keeps its sizes.
    void wheelEvent(QWheelEvent* event) override;

private:
    void ShowEnd();

    // At this resolution a point stays a point in the exported file, whatever the screen.
    RichEditFormatter formatter_{96};
    double zoom_ = 1;
    // The text is laid out for this device, whose resolution is the screen's times the zoom.
    QImage zoomDevice_{1, 1, QImage::Format_RGB32};
};

}  // namespace vormeli
