#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>

#include <optional>

namespace vormeli {

// One colour; the first at the top and the second at the bottom; the first at both and the second between.
enum class GradientMode { None, TwoColors, ThreeBands };

struct CaptionColors {
    QColor first;
    QColor second;
    std::optional<QColor> outline;
    GradientMode mode = GradientMode::None;
};

// All that a caption's picture is made from.
struct Caption {
    QString text;
    // This share of the text's width, from the left, takes the highlight colours.
    int highlightPercent = 0;
    QFont font;
    CaptionColors textColors;
    CaptionColors highlightColors;
    std::optional<QColor> background;
    std::optional<QColor> shadow;
    int shadowOffset = 0;
};

// A colour given as 0x00BBGGRR.
QRgb ColorRefToArgb(quint32 colorRef, int alpha = 255);
// The first installed face of a list joined with ";", else the program's own.
QFont CreateFontFromFaceList(const QString& faceList, int pixelSize);
QBrush CreateGradientBrush(const CaptionColors& colors, const QRectF& text);

void FillBackground(QPainter& painter, const QRect& area, const Caption& caption);
// Centres the text in the area and returns the part that it painted on. Only a line that is too wide is
// broken, and made smaller until it fits.
QRect DrawText(QPainter& painter, const QRect& area, const Caption& caption);

}  // namespace vormeli
