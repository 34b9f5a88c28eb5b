#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>

#include "workspace/richtext/rich_text_edit.h"

class QPagedPaintDevice;
class QPainter;

namespace vormeli {

// Formats the selection of one editor. Unbound, setters answer false and getters 0, false or nothing. A
// getter tells the format of the first selected character, or without a selection that of what is typed next.
class RichEditFormatter {
public:
    // 0: that of the screen.
    explicit RichEditFormatter(int dotsPerInch = 0) : dotsPerInch_(dotsPerInch) {}

    // Binds once; false when bound before.
    bool Attach(RichTextEdit& editor);

    bool SetBold(bool on);
    bool SetItalic(bool on);
    bool SetUnderline(bool on);
    bool SetStrikeout(bool on);
    bool SetProtected(bool on);
    // False for a size below 1 or above 1638.
    bool SetFontSize(int points);
    bool SetFontName(const QString& name);
    bool SetTextColor(const QColor& color);
    bool SetHighlightColor(const QColor& color);
    // Upwards, in pixels of 15 twips.
    bool SetBaselineOffset(int offset);

    bool IsBold() const;
    bool IsItalic() const;
    bool IsUnderline() const;
    bool IsStrikeout() const;
    bool IsProtected() const;
    int GetFontSize() const;
    QString GetFontName() const;
    // Black for the automatic colour.
    QColor GetTextColor() const;
    // Invalid when there is none.
    QColor GetHighlightColor() const;
    int GetBaselineOffset() const;

    bool SetUndoLimit(int steps);
    void Redo();
    bool CanRedo() const;

    // Sizes snap to whole screen pixels.
    int PointsToTwips(int points) const;
    int TwipsToPoints(int twips) const;
    int PixelsToTwips(int pixels) const;

    void InsertTable(const QList<int>& columnPixels, int rows);
    // 1 bullets (also for 0 and below), 2 digits, 3 and 4 small and capital letters, 5 and 6 Roman numerals.
    bool SetNumbering(int style, int offset);
    bool InsertOleObject(const QImage& picture);

    // Characters count from 0, `last` is excluded and -1 is the end. Both answer the position after the last
    // character put out, or -1 on failure.
    // One whole print job, of as many pages as it takes, inside the printer's margins.
    int PrintRange(QPagedPaintDevice& printer, int first = 0, int last = -1) const;
    // What fits into the area, which is measured in hundredths of an inch.
    int DrawRange(QPainter& canvas, const QRect& area, int first = 0, int last = -1) const;

private:
    int DotsPerInch() const;
    bool SetProperty(int property, const QVariant& value);
    QTextCharFormat SelectionFormat() const;
    QFont SelectionFont() const;

    int dotsPerInch_;
    bool bound_ = false;
    QPointer<RichTextEdit> editor_;
};

}  // namespace vormeli
