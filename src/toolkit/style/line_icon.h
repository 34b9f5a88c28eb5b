#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace vormeli::style {

// An SVG drawn in one colour, at the size asked for and only when it is first shown.
[[nodiscard]] QIcon LineIcon(const QString& path, const QColor& color);

}  // namespace vormeli::style
