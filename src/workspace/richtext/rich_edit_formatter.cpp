/*
 * Translates points, pixels and style numbers into Qt formats, RTF and pictures for one attached
 * editor. The character setters go through SetProperty to the editor's MergeFormat, and the
 * getters read back through SelectionFormat. Font sizes pass through whole pixels in both
 * directions, by PointsToTwips and TwipsToPoints. Attach has to come first; before it, or once the
 * editor is destroyed, the pointer is null and whatever needs the editor does nothing.
 */
#include "workspace/richtext/rich_edit_formatter.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextList>

#include <algorithm>

#include "workspace/richtext/text_range.h"
#include "workspace/rtf/pictures.h"
#include "workspace/rtf/text_properties.h"

namespace vormeli {

namespace {

constexpr int kPointsPerInch = 72;
constexpr int kTwipsPerInch = 1440;
constexpr int kLargestFontPoints = 1638;

// Multiplies as double, so that a large product does not overflow an int, and rounds to the
// nearest whole number.
int MulDiv(int value, int factor, int divisor) {
    return qRound(double(value) * factor / divisor);
}

}  // namespace

bool RichEditFormatter::Attach(RichTextEdit& editor) {
    if (bound_) {
        return false;
    }
    // Kept apart from the pointer, which turns null when the editor is destroyed: even then a
    // second Attach is refused.
    bound_ = true;
    editor_ = &editor;
    return true;
}

bool RichEditFormatter::SetProperty(int property, const QVariant& value) {
    if (!editor_) {
        return false;
    }
    // The format holds this one property, so merging it over a mixed selection leaves the other
    // attributes of each character as they were.
    QTextCharFormat format;
    format.setProperty(property, value);
    editor_->MergeFormat(format);
    return true;
}

bool RichEditFormatter::SetBold(bool on) {
    return SetProperty(QTextFormat::FontWeight, int(on ? QFont::Bold : QFont::Normal));
}

bool RichEditFormatter::SetItalic(bool on) {
    return SetProperty(QTextFormat::FontItalic, on);
}

bool RichEditFormatter::SetUnderline(bool on) {
    return SetProperty(QTextFormat::TextUnderlineStyle,
                       int(on ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline));
}

bool RichEditFormatter::SetStrikeout(bool on) {
    return SetProperty(QTextFormat::FontStrikeOut, on);
}

bool RichEditFormatter::SetProtected(bool on) {
    return SetProperty(kProtectedProperty, on);
}

bool RichEditFormatter::SetFontSize(int points) {
    // The size becomes whole pixels first: at 96 dots per inch, 10 points are 13.33 pixels, cut to
    // 13, which is 195 twips or 9.75 points. GetFontSize takes the same way back and answers 10.
    return points >= 1 && points <= kLargestFontPoints &&
           SetProperty(QTextFormat::FontPointSize, qreal(PointsToTwips(points)) / kTwipsPerPoint);
}

bool RichEditFormatter::SetFontName(const QString& name) {
    return !name.isEmpty() && SetProperty(QTextFormat::FontFamilies, QStringList{name});
}

bool RichEditFormatter::SetTextColor(const QColor& color) {
    return color.isValid() && SetProperty(QTextFormat::ForegroundBrush, QBrush(color));
}

bool RichEditFormatter::SetHighlightColor(const QColor& color) {
    // Merging can only lay properties over others, so the highlight is taken away by an explicit
    // empty brush, which GetHighlightColor reports as an invalid colour.
    return SetProperty(QTextFormat::BackgroundBrush, color.isValid() ? QBrush(color) : QBrush());
}

bool RichEditFormatter::SetBaselineOffset(int offset) {
    return SetProperty(kBaselineTwipsProperty, offset * kTwipsPerPixel);
}

// Unbound, this gives an empty format, whose foreground is black and whose flags are false. That
// is why IsProtected and the colour getters need no check of their own.
QTextCharFormat RichEditFormatter::SelectionFormat() const {
    if (!editor_) {
        return {};
    }
    QTextCursor cursor = editor_->textCursor();
    if (cursor.hasSelection()) {
        // A cursor tells the format of the character before it.
        cursor.setPosition(cursor.selectionStart() + 1);
    }
    return cursor.charFormat();
}

// Fills what the format leaves open from the document's default font. It dereferences the editor,
// so callers must have checked the pointer.
QFont RichEditFormatter::SelectionFont() const {
    return SelectionFormat().font().resolve(editor_->document()->defaultFont());
}

bool RichEditFormatter::IsBold() const {
    return editor_ && SelectionFont().bold();
}

bool RichEditFormatter::IsItalic() const {
    return editor_ && SelectionFont().italic();
}

bool RichEditFormatter::IsUnderline() const {
    return editor_ && SelectionFont().underline();
}

bool RichEditFormatter::IsStrikeout() const {
    return editor_ && SelectionFont().strikeOut();
}

bool RichEditFormatter::IsProtected() const {
    return SelectionFormat().boolProperty(kProtectedProperty);
}

int RichEditFormatter::GetFontSize() const {
    if (!editor_) {
        return 0;
    }
    const QFont font = SelectionFont();
    // A font whose size was set in pixels reports no point size; QFontInfo then gives that of the
    // font really used.
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    return TwipsToPoints(qRound(points * kTwipsPerPoint));
}

QString RichEditFormatter::GetFontName() const {
    return editor_ ? SelectionFont().family() : QString();
}

QColor RichEditFormatter::GetTextColor() const {
    return SelectionFormat().foreground().color();
}

QColor RichEditFormatter::GetHighlightColor() const {
    const QBrush brush = SelectionFormat().background();
    return brush.style() == Qt::NoBrush ? QColor() : brush.color();
}

int RichEditFormatter::GetBaselineOffset() const {
    return editor_ ? BaselineTwips(*editor_->document(), SelectionFormat()) / kTwipsPerPixel : 0;
}

bool RichEditFormatter::SetUndoLimit(int steps) {
    // A limit of 0 is accepted and leaves nothing to undo.
    if (!editor_ || steps < 0) {
        return false;
    }
    editor_->SetUndoLimit(steps);
    return true;
}

void RichEditFormatter::Redo() {
    if (editor_) {
        editor_->Redo();
    }
}

bool RichEditFormatter::CanRedo() const {
    return editor_ && editor_->CanRedo();
}

int RichEditFormatter::DotsPerInch() const {
    return dotsPerInch_ > 0 ? dotsPerInch_ : qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch());
}

int RichEditFormatter::PointsToTwips(int points) const {
    return MulDiv(points, DotsPerInch(), kPointsPerInch) * kTwipsPerPixel;
}

int RichEditFormatter::TwipsToPoints(int twips) const {
    return MulDiv(twips / kTwipsPerPixel, kPointsPerInch, DotsPerInch());
}

// Unlike the two conversions above, this goes by the real density and not by a fixed pixel: at 120
// dots per inch, 100 pixels are 1200 twips.
int RichEditFormatter::PixelsToTwips(int pixels) const {
    return MulDiv(pixels, kTwipsPerInch, DotsPerInch());
}

void RichEditFormatter::InsertTable(const QList<int>& columnPixels, int rows) {
    if (!editor_ || columnPixels.isEmpty()) {
        return;
    }
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\r\n\\viewkind4\\uc1\\trowd\r\n";
    int edge = 0;
    for (const int pixels : columnPixels) {
        // Each \cellx names the right edge of a cell, not its width, so the widths add up: at 96
        // dots per inch, columns of 100 and 50 pixels give 1500 and 2250.
        edge += PixelsToTwips(pixels);
        rtf += "\\cellx" + QByteArray::number(edge);
    }
    // The first row is written out with its cells and the others are appended, so 0 or a negative
    // count still gives one row.
    rtf += "\r\n\\pard\\intbl\\lang2052\\f0\\fs24\r\n" + QByteArray("\\cell").repeated(columnPixels.size()) +
           "\\row\r\n" + QByteArray("\\intbl\\row\r\n").repeated(std::max(rows, 1) - 1) + '}';
    editor_->InsertRtf(rtf);
}

bool RichEditFormatter::SetNumbering(int style, int offset) {
    if (!editor_ || style > int(kNumberingStyles.size())) {
        return false;
    }
    // Qt sets the numbers into the list's indent; only an offset beyond that moves the text further.
    QTextBlockFormat format;
    // The property keeps the full offset while the margin gets only the rest: with an indent of
    // 40, an offset of 60 gives a margin of 20 and one of 30 gives none.
    format.setProperty(kNumberingTwipsProperty, offset * kTwipsPerPixel);
    format.setLeftMargin(std::max(offset - editor_->document()->indentWidth(), 0.0));
    QTextCursor cursor = editor_->textCursor();
    // One edit block, so that the list and its margin are undone together.
    cursor.beginEditBlock();
    cursor.createList(kNumberingStyles[std::max(style, 1) - 1].style);
    cursor.mergeBlockFormat(format);
    cursor.endEditBlock();
    return true;
}

bool RichEditFormatter::InsertOleObject(const QImage& picture) {
    const std::optional<RichPicture> encoded = editor_ ? PictureFromImage(picture) : std::nullopt;
    if (encoded) {
        editor_->InsertPicture(*encoded);
    }
    return encoded.has_value();
}

int RichEditFormatter::PrintRange(QPagedPaintDevice& printer, int first, int last) const {
    if (!editor_) {
        return -1;
    }
    const QTextCursor range = SelectRange(*editor_->document(), first, last);
    return PrintSelection(range, printer) ? range.selectionEnd() : -1;
}

int RichEditFormatter::DrawRange(QPainter& canvas, const QRect& area, int first, int last) const {
    // An inactive painter has no device to ask for its density.
    if (!editor_ || !canvas.isActive()) {
        return -1;
    }
    // Hundredths of an inch become device pixels, separately for each axis: at 600 dots per inch
    // the factor is 6, and a width of 850 becomes 5100.
    const QTransform toDevice =
        QTransform::fromScale(canvas.device()->logicalDpiX() / 100.0, canvas.device()->logicalDpiY() / 100.0);
    return DrawSelection(SelectRange(*editor_->document(), first, last), canvas,
                         toDevice.mapRect(QRectF(area)));
}

}  // namespace vormeli
