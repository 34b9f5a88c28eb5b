#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <optional>

#include "workspace/captions/caption_painter.h"

namespace vormeli {

// What is left out keeps its present value.
struct WindowPlace {
    std::optional<int> left;
    std::optional<int> top;
    std::optional<int> width;
    std::optional<int> height;
    bool noRepaint = false;
};

// The caption that floats over the screen: glyphs without a frame or a background. Font and colours outlive
// the window. SetText is safe on any thread; the rest belongs to the GUI thread.
class QuorinLyricsWindow : public QObject {
    Q_OBJECT

public:
    ~QuorinLyricsWindow() override { Destroy(); }

    // Across the bottom of the work area. False when there is a window already.
    bool Create(std::optional<int> width = {}, std::optional<int> height = {});
    // Takes the window over. False when there is one already.
    bool AttachWindow(QWidget* window);
    bool Destroy();
    // The first call sets the default font and colours; later ones do nothing.
    void InitDrawing();

    // These three show at the next Render.
    void SetFont(const QString& face, int pixelSize, bool bold = false, bool italic = false,
                 bool underline = false);
    void SetTextColors(const CaptionColors& colors) { caption_.textColors = colors; }
    void SetHighlightColors(const CaptionColors& colors) { caption_.highlightColors = colors; }
    // An alpha of 0 removes the background or the shadow, and so does an offset of 0.
    void SetBackground(const QColor& color, int alpha, bool repaint);
    void SetShadow(const QColor& color, int alpha, int offset, bool repaint);

    void SetText(const QString& text, int highlightPercent = 0);
    void Render();
    const Caption& Content() const { return caption_; }

    void Show() const;
    void Hide() const;
    // The picture keeps the size that the window was created with.
    void Move(const WindowPlace& place) const;
    int Width() const { return Geometry().width(); }
    int Height() const { return Geometry().height(); }
    int Top() const { return Geometry().top(); }
    int Left() const { return Geometry().left(); }
    QWidget* Handle() const { return window_; }
    bool Exists() const { return !window_.isNull(); }

    bool SetTopmost(bool on) const;
    // Lets the user drag the caption.
    void SetHitMove(bool on) const;
    // Close requests are ignored, until the program or the user's session ends.
    void SetNoClose(bool on) const;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool LyricsWindowProc(QEvent* event);
    void Drag(const QMouseEvent& mouse);
    QRect Geometry() const { return window_ ? window_->geometry() : QRect(); }

    QPointer<QWidget> window_;
    QSize size_;
    bool drawingReady_ = false;
    Caption caption_;
    QImage picture_;
    // Where the window is held while it is dragged.
    std::optional<QPoint> grip_;
};

}  // namespace vormeli
