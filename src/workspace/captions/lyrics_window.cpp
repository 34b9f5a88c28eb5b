#include "workspace/captions/lyrics_window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace vormeli {

namespace {

constexpr const char* kTitle = "QuorinLyricsWindow";
constexpr const char* kHitMove = "Quorin_HitMove";
constexpr const char* kNoClose = "Quorin_NoClose";
constexpr const char* kDefaultFaces = ";微软雅黑;楷体;黑体;宋体;Tahoma;Noto Sans CJK SC";
constexpr int kDefaultHeight = 150;

// Window managers hide a tool window while its program is minimised or inactive, which is just when captions
// are wanted.
constexpr Qt::WindowFlags kTopmost = Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint;

std::optional<QColor> WithAlpha(QColor color, int alpha) {
    color.setAlpha(std::clamp(alpha, 0, 255));
    return alpha > 0 ? std::optional(color) : std::nullopt;
}

}  // namespace

bool QuorinLyricsWindow::Create(std::optional<int> width, std::optional<int> height) {
    if (Exists()) {
        return false;
    }
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size(width.value_or(area.width()), height.value_or(kDefaultHeight));
    auto* window =
        new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | kTopmost);
    window->setObjectName(kTitle);
    window->setWindowTitle(kTitle);
    for (const auto attribute :
         {Qt::WA_TranslucentBackground, Qt::WA_ShowWithoutActivating, Qt::WA_DeleteOnClose}) {
        window->setAttribute(attribute);
    }
    window->setGeometry(area.left() + (area.width() - size.width()) / 2, area.bottom() + 1 - size.height(),
                        size.width(), size.height());
    AttachWindow(window);
    SetHitMove(true);
    Show();
    return true;
}

bool QuorinLyricsWindow::AttachWindow(QWidget* window) {
    if (!window || Exists()) {
        return false;
    }
    window_ = window;
    size_ = window->size();
    picture_ = {};
    // The application's filter sees the window's events and the request to quit alike.
    qGuiApp->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::commitDataRequest, window, [this] { SetNoClose(false); });
    InitDrawing();
    return true;
}

bool QuorinLyricsWindow::Destroy() {
    if (!Exists()) {
        return false;
    }
    qGuiApp->removeEventFilter(this);
    delete window_;
    return true;
}

void QuorinLyricsWindow::InitDrawing() {
    if (std::exchange(drawingReady_, true)) {
        return;
    }
    SetFont({}, 50, true);
    SetBackground(Qt::black, 0, false);
    SetShadow(Qt::black, 150, 2, false);
    SetTextColors({{227, 254, 0}, {51, 177, 0}, Qt::black, GradientMode::TwoColors});
    SetHighlightColors({{254, 131, 20}, {255, 255, 0}, Qt::black, GradientMode::TwoColors});
}

void QuorinLyricsWindow::SetFont(const QString& face, int pixelSize, bool bold, bool italic, bool underline) {
    caption_.font = CreateFontFromFaceList(face + kDefaultFaces, pixelSize);
    caption_.font.setBold(bold);
    caption_.font.setItalic(italic);
    caption_.font.setUnderline(underline);
}

void QuorinLyricsWindow::SetBackground(const QColor& color, int alpha, bool repaint) {
    caption_.background = WithAlpha(color, alpha);
    if (repaint) {
        Render();
    }
}

void QuorinLyricsWindow::SetShadow(const QColor& color, int alpha, int offset, bool repaint) {
    caption_.shadowOffset = std::max(offset, 0);
    caption_.shadow = WithAlpha(color, offset > 0 ? alpha : 0);
    if (repaint) {
        Render();
    }
}

void QuorinLyricsWindow::SetText(const QString& text, int highlightPercent) {
    QMetaObject::invokeMethod(this, [this, text, highlightPercent] {
        caption_.text = text;
        caption_.highlightPercent = std::clamp(highlightPercent, 0, 100);
        Render();
    });
}

void QuorinLyricsWindow::Render() {
    if (!Exists() || size_.isEmpty()) {
        return;
    }
    const QRect area({}, size_);
    picture_ = QImage(size_ * window_->devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(window_->devicePixelRatio());
    picture_.fill(Qt::transparent);
    QPainter painter(&picture_);
    FillBackground(painter, area, caption_);
    const QRect text = DrawText(painter, area, caption_);
    painter.end();
    // Clear pixels would still catch the clicks meant for the windows below. An empty mask means none at all.
    // Without a compositor they show black, and the margin keeps the glyphs off the edges of that box.
    constexpr int kMaskMargin = 6;
    window_->setMask(caption_.background ? area
                     : text.isEmpty()
                         ? QRect(0, 0, 1, 1)
                         : text.adjusted(-kMaskMargin, -kMaskMargin, kMaskMargin, kMaskMargin) & area);
    window_->update();
}

void QuorinLyricsWindow::Show() const {
    if (window_) {
        window_->show();
    }
}

void QuorinLyricsWindow::Hide() const {
    if (window_) {
        window_->hide();
    }
}

void QuorinLyricsWindow::Move(const WindowPlace& place) const {
    if (!window_) {
        return;
    }
    window_->setGeometry(place.left.value_or(Left()), place.top.value_or(Top()),
                         place.width.value_or(Width()), place.height.value_or(Height()));
    if (!place.noRepaint) {
        window_->update();
    }
}

bool QuorinLyricsWindow::SetTopmost(bool on) const {
    if (!window_) {
        return false;
    }
    // New flags hide a window.
    const bool visible = window_->isVisible();
    window_->setWindowFlags(on ? window_->windowFlags() | kTopmost : window_->windowFlags() & ~kTopmost);
    window_->setVisible(visible);
    return true;
}

void QuorinLyricsWindow::SetHitMove(bool on) const {
    if (window_) {
        window_->setProperty(kHitMove, on);
    }
}

void QuorinLyricsWindow::SetNoClose(bool on) const {
    if (window_) {
        window_->setProperty(kNoClose, on);
    }
}

bool QuorinLyricsWindow::eventFilter(QObject* watched, QEvent* event) {
    // A window that refuses to close would keep the program from quitting.
    if (event->type() == QEvent::Quit) {
        SetNoClose(false);
    }
    return watched == window_ && LyricsWindowProc(event);
}

bool QuorinLyricsWindow::LyricsWindowProc(QEvent* event) {
    switch (event->type()) {
        case QEvent::Paint:
            QPainter(window_).drawImage(0, 0, picture_);
            return true;
        case QEvent::Close:
            event->setAccepted(!window_->property(kNoClose).toBool());
            return !event->isAccepted();
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            Drag(*static_cast<QMouseEvent*>(event));
            return false;
        default:
            return false;
    }
}

void QuorinLyricsWindow::Drag(const QMouseEvent& mouse) {
    const QPoint pointer = mouse.globalPosition().toPoint();
    if (!mouse.buttons().testFlag(Qt::LeftButton) || !window_->property(kHitMove).toBool()) {
        grip_.reset();
    } else if (mouse.button() != Qt::LeftButton) {
        if (grip_) {
            window_->move(pointer - *grip_);
        }
    } else if (QGuiApplication::platformName().startsWith("wayland")) {
        // There a program cannot place its own windows.
        window_->window()->windowHandle()->startSystemMove();
    } else {
        grip_ = pointer - window_->pos();
    }
}

}  // namespace vormeli
