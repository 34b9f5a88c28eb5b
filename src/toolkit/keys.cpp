#include "toolkit/keys.h"

#include <array>

#include "toolkit/events.h"

namespace vormeli {

namespace {

struct KeyCode {
    int qtKey;
    int code;
};

constexpr auto kNamedKeys = std::to_array<KeyCode>({
    {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},
    {Qt::Key_Return, kKeyEnter},
    {Qt::Key_Enter, kKeyEnter},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},
    {Qt::Key_Space, kKeySpace},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, kKeyLeft},
    {Qt::Key_Up, kKeyUp},
    {Qt::Key_Right, kKeyRight},
    {Qt::Key_Down, kKeyDown},
    {Qt::Key_Print, 44},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, kKeyDelete},
    {Qt::Key_Meta, 91},
    {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
});

// A code names the key, so a sign typed with Shift has the code of the sign below it.
struct KeyRun {
    std::string_view signs;
    int firstCode;
};

constexpr KeyRun kKeypad{"0123456789*+,-./", 96};
constexpr auto kKeyRuns = std::to_array<KeyRun>({
    {"0123456789", '0'},
    {")!@#$%^&*(", '0'},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 'A'},
    {";=,-./`", 186},
    {":+<_>?~", 186},
    {"[\\]'", 219},
    {"{|}\"", 219},
});

int CodeIn(const KeyRun& run, int key) {
    const size_t index = key < 0x80 ? run.signs.find(char(key)) : std::string_view::npos;
    return index == std::string_view::npos ? 0 : run.firstCode + int(index);
}

int VirtualKeyCode(int key, bool onKeypad) {
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        return kKeyF1 + key - Qt::Key_F1;
    }
    if (const int code = onKeypad ? CodeIn(kKeypad, key) : 0) {
        return code;
    }
    for (const KeyRun& run : kKeyRuns) {
        if (const int code = CodeIn(run, key)) {
            return code;
        }
    }
    for (const KeyCode& named : kNamedKeys) {
        if (named.qtKey == key) {
            return named.code;
        }
    }
    return 0;
}

}  // namespace

Hotkey HotkeyOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held = event.modifiers();
    return {.code = VirtualKeyCode(event.key(), held.testFlag(Qt::KeypadModifier)),
            .modifiers = (held.testFlag(Qt::ControlModifier) ? kCtrl : 0) |
                         (held.testFlag(Qt::ShiftModifier) ? kShift : 0) |
                         (held.testFlag(Qt::AltModifier) ? kAlt : 0)};
}

void OnKeyPress(QWidget* control, std::function<bool(Hotkey)> handler) {
    OnEvent(control, QEvent::KeyPress, [handler = std::move(handler)](QEvent* event) {
        return handler(HotkeyOf(*static_cast<QKeyEvent*>(event)));
    });
}

}  // namespace vormeli
