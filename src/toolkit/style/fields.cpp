/*
 * Paints the controls that show or take a value and works out where the parts of a scroll bar lie.
 * Progress bars and sliders share DrawTrack() for a rounded groove that is coloured up to the
 * value. Combo box, spin box and slider ask the style passed in for the place of their parts, so
 * painting follows that style's geometry. DrawScrollBar() takes its thumb from ScrollBarRect(),
 * which depends on the option alone.
 */
#include "toolkit/style/fields.h"

#include <algorithm>

#include "toolkit/style/colors.h"
#include "toolkit/style/shapes.h"

namespace vormeli::style {
namespace {

constexpr int kShortestThumb = 28;

// The first match decides: disabled, then focus, then hovering; `atRest` is what remains, so a
// focused field does not change its border under the pointer.
QColor FieldBorder(const QStyleOption& option, const QColor& atRest) {
    if (!IsEnabled(option)) {
        return kBorderColor;
    }
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        return kAccentColor;
    }
    return IsHovered(option) ? kStrongBorder : atRest;
}

// The band of `thickness` along the middle of a rectangle.
QRectF Band(const QRectF& rect, bool horizontal, qreal thickness) {
    // Only the coordinate across the band is taken from the square: for 100 by 20 and a thickness
    // of 8 the band starts at 6 and measures 100 by 8.
    const QRectF middle = CenteredSquare(rect, thickness);
    return horizontal ? QRectF(rect.left(), middle.top(), rect.width(), thickness)
                      : QRectF(middle.left(), rect.top(), thickness, rect.height());
}

void DrawTrack(QPainter& painter, const QRectF& track, const QRectF& filled, const QColor& color) {
    const qreal radius = std::min(track.width(), track.height()) / 2;
    DrawBox(painter, track, radius, kBorderColor);
    // The whole track is painted again under a clip, so the coloured part keeps the track's
    // rounded end and stops with a straight edge at the value.
    painter.save();
    painter.setClipRect(filled, Qt::IntersectClip);
    DrawBox(painter, track, radius, color);
    painter.restore();
}

}  // namespace

void DrawFieldPanel(const QStyleOption& option, QPainter& painter) {
    const bool readOnly = option.state.testFlag(QStyle::State_ReadOnly);
    // A disabled field skips the read-only shade and takes the palette's base, which
    // FlatStyle::standardPalette() sets to kDisabledFill for the disabled group.
    const QColor fill = readOnly && IsEnabled(option) ? option.palette.alternateBase().color()
                                                      : option.palette.base().color();
    DrawBox(painter, option.rect, kControlRadius, fill, FieldBorder(option, kControlBorder));
}

void DrawDropZone(const QStyleOption& option, QPainter& painter) {
    QPen dashes(FieldBorder(option, kAccentSoft));
    dashes.setDashPattern({4, 4});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(dashes);
    painter.setBrush(IsEnabled(option) ? kAccentWash : kDisabledFill);
    // Half a pixel inwards, the one pixel pen covers whole pixels and stays inside the rectangle.
    painter.drawRoundedRect(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5), kControlRadius,
                            kControlRadius);
    painter.restore();
}

void DrawViewFrame(const QStyleOption& option, QPainter& painter) {
    const bool focused = option.state.testFlag(QStyle::State_HasFocus);
    DrawBox(painter, option.rect, kControlRadius, option.palette.base().color(),
            focused ? kAccentSoft : kBorderColor);
}

void DrawProgressBar(const QStyleOptionProgressBar& option, QPainter& painter) {
    const bool horizontal = option.state.testFlag(QStyle::State_Horizontal);
    QRect room = option.rect;
    if (option.textVisible && horizontal) {
        // Beside the bar, where it is legible at every value.
        const int width = std::max(option.fontMetrics.horizontalAdvance("100%"),
                                   option.fontMetrics.horizontalAdvance(option.text));
        painter.save();
        painter.setPen(IsEnabled(option) ? kMutedColor : kDisabledText);
        painter.drawText(room, Qt::AlignRight | Qt::AlignVCenter, option.text);
        painter.restore();
        room.setRight(room.right() - width - 6);
    }
    const QRectF track = Band(room, horizontal, std::min(8, horizontal ? room.height() : room.width()));
    // Converted before subtracting, since the difference of two int limits may not fit an int.
    const qreal range = static_cast<qreal>(option.maximum) - option.minimum;
    const qreal done = static_cast<qreal>(option.progress) - option.minimum;
    // The share still missing: 50 in 0 to 200 gives 0.75, so a track 100 wide is coloured for 25.
    // An empty range shows an empty bar, and the clamp catches a progress outside the limits, such
    // as the one that reset() leaves.
    const qreal left = range > 0 ? 1 - std::clamp(done / range, 0.0, 1.0) : 1;
    const QRectF filled = horizontal ? track.adjusted(0, 0, -left * track.width(), 0)
                                     : track.adjusted(0, left * track.height(), 0, 0);
    DrawTrack(painter, track, filled, IsEnabled(option) ? kAccentColor : kDisabledText);
}

void DrawComboBox(const QStyle& style, const QStyleOptionComplex& option, QPainter& painter,
                  const QWidget* widget) {
    DrawFieldPanel(option, painter);
    DrawChevron(painter, style.subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, widget),
                Qt::DownArrow, IsEnabled(option) ? kMutedColor : kDisabledText);
}

void DrawSpinBox(const QStyle& style, const QStyleOptionSpinBox& option, QPainter& painter,
                 const QWidget* widget) {
    if (option.frame) {
        DrawFieldPanel(option, painter);
    }
    if (option.buttonSymbols == QAbstractSpinBox::NoButtons) {
        return;
    }
    for (const bool up : {true, false}) {
        const QStyle::SubControl part = up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown;
        const auto step = up ? QAbstractSpinBox::StepUpEnabled : QAbstractSpinBox::StepDownEnabled;
        QColor color = IsHovered(option) && option.activeSubControls == part ? kAccentColor : kMutedColor;
        // Comes after the hover test, so an arrow that cannot step further stays pale under the
        // pointer.
        if (!IsEnabled(option) || !option.stepEnabled.testFlag(step)) {
            color = kControlBorder;
        }
        DrawChevron(
            painter,
            style.subControlRect(QStyle::CC_SpinBox, &option, part, widget).translated(-1, up ? 1 : -1),
            up ? Qt::UpArrow : Qt::DownArrow, color);
    }
}

void DrawSlider(const QStyle& style, const QStyleOptionSlider& option, QPainter& painter,
                const QWidget* widget) {
    const bool horizontal = option.orientation == Qt::Horizontal;
    const QRectF handle = style.subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, widget);
    const QRectF lane = horizontal ? QRectF(1, handle.top(), option.rect.width() - 2, handle.height())
                                   : QRectF(handle.left(), 1, handle.width(), option.rect.height() - 2);
    const QRectF track = Band(lane, horizontal, 4);
    const QPointF middle = handle.center();
    QRectF filled = track;
    // `upsideDown` puts the minimum at the right or bottom, so the colour runs from the handle to
    // that end; otherwise it starts at the left or top.
    if (option.upsideDown) {
        filled.setTopLeft(horizontal ? QPointF(middle.x(), track.top()) : QPointF(track.left(), middle.y()));
    } else {
        filled.setBottomRight(horizontal ? QPointF(middle.x(), track.bottom())
                                         : QPointF(track.right(), middle.y()));
    }
    const QColor color = IsEnabled(option) ? kAccentColor : kControlBorder;
    DrawTrack(painter, track, filled, color);
    if (horizontal && option.tickPosition == QSlider::TicksBelow && option.tickInterval > 0) {
        // The handle's left edge travels this span, so half its width is added to put a tick under
        // its centre: with 216 pixels, a handle of 16 and 50 in 0 to 100, x is 100 and the tick
        // stands at 108.
        const int span = option.rect.width() - int(handle.width());
        for (int value = option.minimum; value <= option.maximum; value += option.tickInterval) {
            const int x = QStyle::sliderPositionFromValue(option.minimum, option.maximum, value, span,
                                                          option.upsideDown);
            painter.fillRect(QRectF(x + handle.width() / 2, track.bottom() + 3, 1, 4), kStrongBorder);
        }
    }
    DrawBox(painter, CenteredSquare(handle, 16), 8, kCardColor,
            HasKeyboardFocus(option) ? kAccentColor : kControlBorder);
    const qreal dot = IsHovered(option) || HasKeyboardFocus(option) ? 10 : 8;
    DrawBox(painter, CenteredSquare(handle, dot), dot / 2, color);
}

void DrawScrollBar(const QStyleOptionSlider& option, QPainter& painter) {
    if (option.minimum == option.maximum) {
        return;
    }
    const bool active = IsHovered(option) || option.state.testFlag(QStyle::State_Sunken);
    const qreal thickness = active ? 8 : 6;
    const QRect thumb = ScrollBarRect(option, QStyle::SC_ScrollBarSlider).adjusted(1, 1, -1, -1);
    DrawBox(painter, Band(thumb, option.orientation == Qt::Horizontal, thickness), thickness / 2,
            active ? kStrongBorder : kControlBorder);
}

QRect ScrollBarRect(const QStyleOptionSlider& option, QStyle::SubControl part) {
    const bool horizontal = option.orientation == Qt::Horizontal;
    const int length = horizontal ? option.rect.width() : option.rect.height();
    // Counted in 64 bits, as the sum may exceed an int; at least 1, as it is a divisor.
    const qint64 whole = std::max<qint64>(1, qint64{option.maximum} - option.minimum + option.pageStep);
    const int share = static_cast<int>(qint64{option.pageStep} * length / whole);
    // A range of 0 to 900 with pages of 100 on 300 pixels gives a share and thumb of 30; up to
    // 9900 the share is 3 and the thumb 28. A bar shorter than that is filled by its thumb, so the
    // travel `length - thumb` does not turn negative.
    const int thumb = std::min(length, std::max(kShortestThumb, share));
    const int start = QStyle::sliderPositionFromValue(option.minimum, option.maximum, option.sliderPosition,
                                                      length - thumb, option.upsideDown);
    const auto span = [&](int from, int size) {
        return horizontal ? QRect(from, 0, size, option.rect.height())
                          : QRect(0, from, option.rect.width(), size);
    };
    // Page areas and thumb cover the groove without gap or overlap: with a thumb of 30 on 300
    // pixels, halfway through the range, they are 135, 30 and 135 long. Parts not listed get an
    // empty rectangle.
    switch (part) {
        case QStyle::SC_ScrollBarGroove:
            return span(0, length);
        case QStyle::SC_ScrollBarSlider:
            return span(start, thumb);
        case QStyle::SC_ScrollBarSubPage:
            return span(0, start);
        case QStyle::SC_ScrollBarAddPage:
            return span(start + thumb, length - start - thumb);
        default:
            return {};
    }
}

}  // namespace vormeli::style
