#include "workspace/editor/help_window.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <array>

#include "toolkit/controls.h"
#include "toolkit/layouts.h"
#include "toolkit/text_box.h"

namespace vormeli {

namespace {

struct KeyBox {
    PlayerKey key;
    const char* name;
    const char* label;
    const char* hint;
};

constexpr std::array kKeyBoxes{
    KeyBox{PlayerKey::Play, "编辑框2", "暂停/继续（ALT+", "默认：~"},
    KeyBox{PlayerKey::Forward, "编辑框3", "快进2秒（ALT+", "默认：→"},
    KeyBox{PlayerKey::Rewind, "编辑框4", "后退2秒（ALT+", "默认：←"},
};
// Leaving the box or the window must not replace the key just chosen. Nor may a modifier alone: as the play
// key, Alt would also play at every other Alt hotkey.
constexpr std::array kIgnoredKeys{
    9,   // Tab
    16,  // Shift
    17,  // Ctrl
    18,  // Alt
    27,  // Escape
    91,  // Meta
};

QString HelpText() {
    const QString rule(41, '-');
    return QStringList{
        "以下快捷键，只有在编辑区内生效。",
        rule,
        "ALT+~     【暂停/继续】",
        "ALT+→    【快进2秒】",
        "ALT+←    【快退2秒】",
        "ALT+Z     【后退一步】",
        "ALT+X     【前进一步】",
        "ALT+1     【标注男生A】",
        "ALT+2     【标注男生B】",
        "ALT+3     【标注女生A】",
        "ALT+4     【标注女生B】",
        "CTRL+1    【标注时间[红色]】",
        "CTRL+2    【标注时间[蓝色]】",
        "CTRL+F    【搜索文本】",
        "CTRL+滚轮 【字体快速放大缩小】",
        rule,
        "目前“批量识别”完成后的文本，可以再次进行校对，用户也可以在“编辑区”导入文字以及音频，进行音频文字整理"}
        .join('\n');
}

QWidget* MakeHelpPage() {
    auto* help = new TextBox("编辑框1");
    help->setReadOnly(true);
    // The columns are lined up with blanks.
    QFont font = help->font();
    font.setFamilies({"Noto Sans Mono CJK SC", QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
    help->setFont(font);
    help->SetText(HelpText());
    return help;
}

QLineEdit* MakeKeyBox(const KeyBox& box, CustomKeys& keys) {
    QLineEdit* edit = MakeLineEdit(box.name, keys.StoredText(box.key), 80);
    edit->setAccessibleName(box.label);
    // An input method would keep the letters to itself.
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    OnKeyPress(edit, [&keys, key = box.key](Hotkey pressed) {
        if (pressed.code != 0 && std::ranges::find(kIgnoredKeys, pressed.code) == kIgnoredKeys.end()) {
            keys.StoreCustomKeyCode(key, pressed.code);
        }
        return false;
    });
    return edit;
}

QWidget* MakeKeysPage(CustomKeys& keys, Dialogs& dialogs) {
    auto* grid = new QGridLayout;
    grid->setSpacing(kGap);
    grid->setColumnStretch(3, 1);
    for (const KeyBox& box : kKeyBoxes) {
        const int row = int(box.key);
        grid->addWidget(MakeLabel({}, box.label), row, 0, Qt::AlignRight);
        grid->addWidget(MakeKeyBox(box, keys), row, 1);
        grid->addWidget(MakeLabel({}, "）"), row, 2);
        grid->addWidget(MakeLabel({}, box.hint, Role::Muted), row, 3);
    }

    QPushButton* reset = MakeButton("按钮2", "恢复默认", "refresh");
    QObject::connect(reset, &QPushButton::clicked, reset, [&keys, &dialogs] {
        dialogs.Tell(keys.ResetCustomKeys() ? "恢复默认设置成功！" : kSettingsNotSaved);
    });
    QPushButton* apply = MakeButton("按钮1", "应用设置", "check", Role::Primary);
    QObject::connect(apply, &QPushButton::clicked, apply, [&dialogs] { dialogs.Tell("应用完成!"); });

    QLabel* hint = MakeLabel({}, "点击方框，再按下想用的键，立即生效。", Role::Muted);
    QBoxLayout* content = Column({hint, grid, Stretch(), Row({Stretch(), reset, apply})}, 2 * kGap);
    content->setContentsMargins(2 * kGap, 2 * kGap, kGap, kGap);
    return Panel(content);
}

}  // namespace

HelpWindow::HelpWindow(CustomKeys& keys, Dialogs& dialogs, QWidget* owner)
    : ToolWindow("文稿校对整理使用说明", owner) {
    setModal(true);
    auto* tabs = new QTabWidget;
    tabs->setObjectName("高级选择夹1");
    tabs->addTab(MakeHelpPage(), " 操作说明 ");
    tabs->addTab(MakeKeysPage(keys, dialogs), " 自定义热键");
    SetContent(Column({tabs}), {617, 420});
}

}  // namespace vormeli
