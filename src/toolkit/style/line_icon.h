#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace vormeli::style {

// An SVG drawn in one colour, at the size asked for and only when it is first shown.
[[nodiscard]] QIcon LineIcon(const QString& path, const QColor& color);
// Only such an icon may be tinted; a picture in colour would turn into a blot.
[[nodiscard]] bool IsLineIcon(const QIcon& icon);

}  // namespace vormeli::style
