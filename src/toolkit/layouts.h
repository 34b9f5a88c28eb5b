#pragma once

#include <QBoxLayout>
#include <QWidget>

#include <initializer_list>
#include <variant>

namespace vormeli {

// The gap between neighbouring controls, and between panels.
constexpr int kGap = 8;

// Empty room that takes what is left.
struct Stretch {};

// One entry of a row or a column; `stretch` is its share of the spare room.
struct LayoutEntry {
    LayoutEntry(QWidget* widget, int stretch = 0) : content(widget), stretch(stretch) {}
    LayoutEntry(QLayout* layout, int stretch = 0) : content(layout), stretch(stretch) {}
    LayoutEntry(Stretch room) : content(room), stretch(1) {}

    std::variant<QWidget*, QLayout*, Stretch> content;
    int stretch;
};

// Layouts without margins: Row({label, {edit, 1}, Stretch(), button}).
QBoxLayout* Row(std::initializer_list<LayoutEntry> entries, int spacing = kGap);
QBoxLayout* Column(std::initializer_list<LayoutEntry> entries, int spacing = kGap);
// A bare widget around a layout, for a part of a page that is placed as one.
QWidget* Panel(QLayout* content, QWidget* parent = nullptr);

}  // namespace vormeli
