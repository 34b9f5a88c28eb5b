/*
 * Answers the questions that Qt's widgets put to a style: how large a part is, where it lies and
 * how it is painted. Sizes and rectangles are asked for during layout and the draw methods run
 * during painting, so a measure changed in one group has to be matched in the other. The three
 * private helpers serve drawControl: they adjust a label's option and let QProxyStyle draw the
 * text.
 */
#pragma once

#include <QProxyStyle>
#include <QStyleOption>

namespace vormeli::style {

// The program's look. It is drawn in code because a style sheet is matched against every widget at start
// and overrides the palettes and fonts that pages set.
class FlatStyle : public QProxyStyle {
public:
    FlatStyle();

    // flat_style.cpp: colours, sizes and behaviour
    [[nodiscard]] QPalette standardPalette() const override;
    using QProxyStyle::polish;
    // QStyle also has polish overloads for the palette and the application. Declaring this one
    // alone would hide them, which is why the using line stands above it.
    void polish(QWidget* widget) override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                const QStyleOption* option) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;

    // flat_style_drawing.cpp
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

private:
    // These three take the option by value because they change its icon, colours or rectangle,
    // while the option that Qt hands in is const.
    void DrawPushButtonLabel(QStyleOptionButton label, QPainter* painter, const QWidget* widget) const;
    void DrawToolButtonLabel(QStyleOptionToolButton label, QPainter* painter, const QWidget* widget) const;
    void DrawTabLabel(QStyleOptionTab label, QPainter* painter, const QWidget* widget) const;
};

}  // namespace vormeli::style
