#include "toolkit/layouts.h"

namespace vormeli {

namespace {

QBoxLayout* Fill(QBoxLayout* box, std::initializer_list<LayoutEntry> entries, int spacing) {
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(spacing);
    for (const LayoutEntry& entry : entries) {
        if (const auto* widget = std::get_if<QWidget*>(&entry.content)) {
            box->addWidget(*widget, entry.stretch);
        } else if (const auto* layout = std::get_if<QLayout*>(&entry.content)) {
            box->addLayout(*layout, entry.stretch);
        } else {
            box->addStretch(entry.stretch);
        }
    }
    return box;
}

}  // namespace

QBoxLayout* Row(std::initializer_list<LayoutEntry> entries, int spacing) {
    return Fill(new QHBoxLayout, entries, spacing);
}

QBoxLayout* Column(std::initializer_list<LayoutEntry> entries, int spacing) {
    return Fill(new QVBoxLayout, entries, spacing);
}

QWidget* Panel(QLayout* content, QWidget* parent) {
    auto* panel = new QWidget(parent);
    panel->setLayout(content);
    return panel;
}

}  // namespace vormeli
