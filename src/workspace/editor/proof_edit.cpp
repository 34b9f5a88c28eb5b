#include "workspace/editor/proof_edit.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace vormeli {

namespace {

constexpr int kStartPoints = 15;
constexpr int kUndoLimit = 100;
constexpr int kTextMargin = 10;
constexpr double kZoomPerNotch = 1.1;
constexpr double kSmallestZoom = 0.3;
constexpr double kLargestZoom = 5;
constexpr double kInchesPerMetre = 39.37;

QFont EditorFont() {
    // Exports name the face; where it is not installed, the program's own shows the text.
    QFont::insertSubstitution(kEditorFace, QApplication::font().family());
    return {kEditorFace, kStartPoints};
}

}  // namespace

ProofEdit::ProofEdit(QWidget* parent) : RichTextEdit(parent) {
    setObjectName("超级编辑框1");
    setAccessibleName("文稿");
    setFont(EditorFont());
    setPlaceholderText("在这里边听边校对。点击右键，可以导入文稿和音频。");
    document()->setDocumentMargin(kTextMargin);
    document()->clearUndoRedoStacks();
    formatter_.Attach(*this);
    formatter_.SetUndoLimit(kUndoLimit);
}

void ProofEdit::AppendColoredText(const QString& text, const QColor& colour) {
    if (!text.isEmpty()) {
        Append(ColoredRun(text, colour));
        ShowEnd();
    }
}

void ProofEdit::ReplaceWithTranscript(const Transcript& transcript) {
    std::vector<TextRun> runs;
    runs.reserve(transcript.size());
    for (const TranscriptRun& run : transcript) {
        runs.push_back(ColoredRun(run.text, run.colour));
    }
    ReplaceWithRuns(runs);
    ShowEnd();
}

void ProofEdit::Select(int from, int to) {
    QTextCursor cursor(document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void ProofEdit::ShowEnd() {
    moveCursor(QTextCursor::End);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void ProofEdit::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() != Qt::ControlModifier) {
        RichTextEdit::wheelEvent(event);
        return;
    }
    const double notches = double(event->angleDelta().y()) / int(QWheelEvent::DefaultDeltasPerStep);
    zoom_ = std::clamp(zoom_ * std::pow(kZoomPerNotch, notches), kSmallestZoom, kLargestZoom);
    const QTextCursor firstShown = cursorForPosition({0, 0});
    const int dotsPerMetre = qRound(logicalDpiY() * zoom_ * kInchesPerMetre);
    zoomDevice_.setDotsPerMeterX(dotsPerMetre);
    zoomDevice_.setDotsPerMeterY(dotsPerMetre);
    document()->documentLayout()->setPaintDevice(&zoomDevice_);
    // Lays everything out again without counting as an edit.
    document()->setDefaultFont(document()->defaultFont());
    if (!firstShown.atStart()) {
        const int drift = cursorRect(firstShown).top();
        verticalScrollBar()->setValue(verticalScrollBar()->value() + drift);
    }
}

}  // namespace vormeli
