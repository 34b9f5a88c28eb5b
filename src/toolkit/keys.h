#pragma once

#include <QKeyEvent>
#include <QWidget>

#include <functional>

namespace vormeli {

// Key codes are stored and compared as Windows virtual-key codes: 'A' to 'Z', '0' to '9', and these.
constexpr int kKeyEnter = 13;
constexpr int kKeySpace = 32;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeyDelete = 46;
constexpr int kKeyF1 = 112;
constexpr int kKeyBackquote = 192;

constexpr int kCtrl = 1;
constexpr int kShift = 2;
constexpr int kAlt = 4;

struct Hotkey {
    // 0 for a key that has no code.
    int code = 0;
    int modifiers = 0;

    bool operator==(const Hotkey&) const = default;
};

Hotkey HotkeyOf(const QKeyEvent& event);
// A key press that the handler answers with true does not reach the control.
void OnKeyPress(QWidget* control, std::function<bool(Hotkey)> handler);

}  // namespace vormeli
