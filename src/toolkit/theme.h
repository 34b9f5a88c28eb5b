#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace vormeli {

constexpr QColor kWindowColor(0xF4, 0xF6, 0xFA);
constexpr QColor kCardColor(0xFF, 0xFF, 0xFF);
constexpr QColor kBorderColor(0xDD, 0xE3, 0xEC);
constexpr QColor kTextColor(0x1F, 0x29, 0x37);
constexpr QColor kMutedColor(0x6B, 0x72, 0x80);
constexpr QColor kAccentColor(0x25, 0x63, 0xEB);
constexpr QColor kDangerColor(0xDC, 0x26, 0x26);
constexpr QColor kSuccessColor(0x16, 0xA3, 0x4A);

// How a control stands out; the style reads it from the property "role".
enum class Role {
    Plain,
    // Buttons: the page's main action, and one that stops or records.
    Primary,
    Danger,
    // Labels: secondary text, a section's heading, a page's headline.
    Muted,
    Heading,
    Headline,
    // A line edit that takes a dropped file.
    DropZone,
};

// Style, font, palette, the program's icon and Qt's own Chinese texts, for the whole application.
void ApplyTheme();
void SetRole(QWidget* control, Role role);

// A line icon of resources/icons in the given colour.
QIcon Icon(const QString& name, const QColor& color = kTextColor);
// A picture of resources/pictures, sharp at any size.
QIcon Picture(const QString& name);

}  // namespace vormeli
