#pragma once

// The shades that controls need beside the colours of the theme.

#include <QColor>

#include "toolkit/theme.h"

namespace vormeli::style {

inline constexpr QColor kControlBorder{0xC9, 0xD1, 0xDE};
inline constexpr QColor kStrongBorder{0x94, 0xA0, 0xB3};
inline constexpr QColor kDisabledText{0x9C, 0xA3, 0xAF};
inline constexpr QColor kDisabledFill{0xF1, 0xF3, 0xF7};
inline constexpr QColor kHover{0xEA, 0xEF, 0xF7};
inline constexpr QColor kAccentWash{0xEF, 0xF6, 0xFF};
inline constexpr QColor kAccentTint{0xDB, 0xEA, 0xFE};
inline constexpr QColor kAccentSoft{0x93, 0xB4, 0xF5};

}  // namespace vormeli::style
