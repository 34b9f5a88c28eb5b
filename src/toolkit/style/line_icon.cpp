/*
 * Makes icons from SVG files through an icon engine that renders when a pixmap is asked for.
 * LineIcon wraps the engine in a QIcon; painting goes through pixmap(), which looks in Qt's shared
 * pixmap cache before it renders and tints.
 */
#include "toolkit/style/line_icon.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <algorithm>
#include <utility>

#include "toolkit/style/colors.h"
#include "toolkit/style/shapes.h"

namespace vormeli::style {
namespace {

constexpr auto kEngineName = "vormeli-line-icon";

class LineIconEngine : public QIconEngine {
public:
    LineIconEngine(QString path, const QColor& color) : path_(std::move(path)), color_(color) {}

    [[nodiscard]] QIconEngine* clone() const override { return new LineIconEngine(path_, color_); }

    QString iconName() override { return kEngineName; }

    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        // The shorter side decides: 24 by 16 gives 16 by 16.
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QSize square = actualSize(size, mode, state);
        const QColor color = mode == QIcon::Disabled ? kDisabledText : color_;
        // The key holds all that changes the picture: file, colour with alpha, and side. Disabled
        // icons therefore have entries of their own.
        const QString key = QString("%1 %2 %3").arg(path_, color.name(QColor::HexArgb)).arg(square.width());
        QPixmap pixmap;
        if (!square.isEmpty() && !QPixmapCache::find(key, &pixmap)) {
            pixmap = Tinted(Render(square), color);
            QPixmapCache::insert(key, pixmap);
        }
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // A 16-unit icon at ratio 2 is rendered 32 pixels wide and stays sharp.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatioF(), mode, state));
    }

private:
    [[nodiscard]] QPixmap Render(const QSize& size) const {
        QPixmap pixmap(size);
        // A new pixmap's content is undefined, and Tinted relies on its alpha.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        QSvgRenderer(path_).render(&painter);
        painter.end();
        return pixmap;
    }

    QString path_;
    QColor color_;
};

}  // namespace

QIcon LineIcon(const QString& path, const QColor& color) {
    // A missing file gives a null icon, which callers can test with isNull().
    return QFile::exists(path) ? QIcon(new LineIconEngine(path, color)) : QIcon();
}

bool IsLineIcon(const QIcon& icon) {
    return icon.name() == kEngineName;
}

}  // namespace vormeli::style
