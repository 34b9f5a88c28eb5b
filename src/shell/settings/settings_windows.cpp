/*
 * Builds the small windows that the settings page opens. Those based on SettingsWindow fill their
 * fields when they are made and save through its Save method, which writes, confirms and closes.
 * They differ in when a change takes hold: the proxy address applies at once, saved output folders
 * at the next start, and reset folders at once. The fast mode window writes no ini key; its slider
 * changes the shared preferences directly.
 */
#include "shell/settings/settings_windows.h"

#include <QFormLayout>

#include "core/files.h"
#include "shell/settings/settings_save_notice.h"
#include "toolkit/controls.h"
#include "toolkit/keys.h"
#include "toolkit/layouts.h"

namespace vormeli {

namespace {

// A row carries no key: its place in kFolderRows selects the setting, so a row out of order would
// show and store another folder under its label.
struct FolderRow {
    const char* label;
    const char* edit;
    const char* browseButton;
};

// In the order of kOutputFolderSettings.
constexpr std::array kFolderRows{
    FolderRow{"临时文件夹", "编辑框1", "按钮1"}, FolderRow{"编码转换", "编辑框2", "按钮2"},
    FolderRow{"会议录音", "编辑框3", "按钮3"},   FolderRow{"文字转语音", "编辑框4", "按钮4"},
    FolderRow{"批量转换", "编辑框5", "按钮5"},   FolderRow{"历史记录", "编辑框6", "按钮8"},
    FolderRow{"剪辑音频", "编辑框7", "按钮9"},
};

// The stretch between the fields and the buttons keeps the buttons at the bottom when the window
// is higher than its contents.
QLayout* Card(QLayout* fields, QLayout* buttons) {
    QGroupBox* group = MakeGroup("分组框1", {}, Column({fields, Stretch(), buttons}, 12));
    group->layout()->setContentsMargins(14, 14, 14, 14);
    return Column({group});
}

}  // namespace

// The window tells of a failed save itself, at every click.
SettingsWindow::SettingsWindow(const QString& title, const UserIni& store, Dialogs& dialogs, QWidget* owner)
    : ToolWindow(title, owner), ini(store.Unreported()), dialogs(dialogs) {}

void SettingsWindow::Save(const IniValues& values, const QString& confirmation) {
    // All the keys go into one write, so one message covers a failure and the entered text stays
    // in the window for another try.
    if (!ini.Write(values)) {
        dialogs.Tell(kSettingsNotSaved);
        return;
    }
    // The user answers the message while events go on, and the window can be deleted in that time.
    // The guarded pointer turns null then, and `close` is not called on a dead object.
    const QPointer<SettingsWindow> self(this);
    dialogs.Tell(confirmation);
    if (self) {
        close();
    }
}

OutputFoldersWindow::OutputFoldersWindow(const QString& runDirectory, Folders& folders, Dialogs& dialogs,
                                         QWidget* owner)
    : SettingsWindow("修改软件输出文件夹", UserIni(runDirectory), dialogs, owner),
      runDirectory_(runDirectory),
      folders_(folders) {
    auto* form = new QFormLayout;
    // kFolderRows must be as long as kOutputFolderSettings, which gives `edits_` its length:
    // LoadOutputFolders uses every entry, and one without a row would still be null.
    for (std::size_t i = 0; i < kFolderRows.size(); ++i) {
        edits_[i] = MakeLineEdit(kFolderRows[i].edit);
        QPushButton* browse = MakeButton(kFolderRows[i].browseButton, "选择目录");
        connect(browse, &QPushButton::clicked, this, [this, i] { BrowseOutputFolder(edits_[i]); });
        form->addRow(kFolderRows[i].label, Row({{edits_[i], 1}, browse}));
    }
    QPushButton* save = MakeButton("按钮6", "保存以上设置", {}, Role::Primary);
    QPushButton* reset = MakeButton("按钮7", "重置");
    connect(save, &QPushButton::clicked, this, &OutputFoldersWindow::SaveOutputFolders);
    connect(reset, &QPushButton::clicked, this, &OutputFoldersWindow::ResetOutputFolders);
    SetContent(Card(form, Row({Stretch(), save, reset})), {560, 360});
    // Loading comes last because it writes into the edits made above.
    LoadOutputFolders();
}

// Shows the folders now in use rather than the ini file's. A save writes only the file, so it does
// not change what this method reads.
void OutputFoldersWindow::LoadOutputFolders() {
    const OutputFolders folders = folders_.Get();
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        edits_[i]->setText(folders.*kOutputFolderSettings[i].folder);
    }
}

void OutputFoldersWindow::BrowseOutputFolder(QLineEdit* edit) {
    // An empty answer means that no folder was chosen, and the former text stays.
    if (const QString folder = dialogs.BrowseForFolder(); !folder.isEmpty()) {
        edit->setText(folder);
    }
}

void OutputFoldersWindow::SaveOutputFolders() {
    IniValues values;
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        values.append({kOutputFolderSettings[i].key, edits_[i]->text()});
    }
    Save(values, "更改完毕！重新运行软件后生效！");
}

// Unlike a save, a reset changes the folders in use straight away and leaves the window open with
// the new paths in its fields.
void OutputFoldersWindow::ResetOutputFolders() {
    if (!dialogs.Confirm("您确认重置保存位置吗？")) {
        return;
    }
    OutputFolders folders = folders_.Get();
    for (const OutputFolderSetting& setting : kOutputFolderSettings) {
        // The clip folder is left out and keeps its present value, which came along with the copy
        // from `folders_`.
        if (setting.folder != &OutputFolders::clipFolder) {
            // The two parts are joined as they stand, so one of them has to bring the separator.
            folders.*setting.folder = runDirectory_ + setting.defaultBelowRunDirectory;
            CreateFolder(folders.*setting.folder);
        }
    }
    // Set once after the loop, so that other users of the folders see the whole new set, after its
    // folders have been requested on disk.
    folders_.Set(folders);
    LoadOutputFolders();
}

ProxyWindow::ProxyWindow(const UserIni& ini, SharedPreferences& preferences, Dialogs& dialogs, QWidget* owner)
    : SettingsWindow("IP 代理(仅支持HTTP）", ini, dialogs, owner),
      preferences_(preferences),
      hostEdit_(MakeLineEdit("编辑框1")),
      portEdit_(MakeLineEdit("编辑框2")) {
    auto* form = new QFormLayout;
    form->addRow("IP", hostEdit_);
    form->addRow("端口", portEdit_);
    QPushButton* save = MakeButton("按钮1", "保存代理设置", {}, Role::Primary);
    connect(save, &QPushButton::clicked, this, &ProxyWindow::SaveProxySettings);
    SetContent(Card(form, Row({save})), {292, 188});
    LoadProxySettings();
}

void ProxyWindow::LoadProxySettings() {
    // "host:8080" fills the fields with "host" and "8080". A text without a colon gives a single
    // part, and both fields stay empty.
    if (const QStringList parts = ini.Read("代理设置").split(':'); parts.size() > 1) {
        hostEdit_->setText(parts[0]);
        portEdit_->setText(parts[1]);
    }
}

void ProxyWindow::SaveProxySettings() {
    // " host " and "8080" become "host:8080". Two empty fields give ":", which is stored as an
    // empty text, the form that LoadSettings reads as no proxy.
    const QString joined = hostEdit_->text().trimmed() + ':' + portEdit_->text().trimmed();
    const QString address = joined == ":" ? QString() : joined;
    // The running program gets the address before the write, so it does not depend on the write's
    // result.
    preferences_.Update([&](Preferences& preferences) { preferences.proxyAddress = address; });
    Save({{"代理设置", address}}, "保存完毕！");
}

CacheLimitsWindow::CacheLimitsWindow(const UserIni& ini, Dialogs& dialogs, QWidget* owner)
    : SettingsWindow("缓存自动清理", ini, dialogs, owner),
      tempEdit_(MakeLineEdit("编辑框1")),
      convertedEdit_(MakeLineEdit("编辑框2")) {
    auto* form = new QFormLayout;
    form->addRow("临时空间", Row({tempEdit_, MakeLabel({}, "单位（MB）", Role::Muted)}));
    form->addRow("编码转换", Row({convertedEdit_, MakeLabel({}, "单位（MB）", Role::Muted)}));
    QPushButton* save = MakeButton("按钮1", "确定修改", {}, Role::Primary);
    connect(save, &QPushButton::clicked, this, &CacheLimitsWindow::SaveCacheLimits);
    // Enter in the second field saves like the button. After the save the handler uses only `key`,
    // as the window may have closed by then.
    OnKeyPress(convertedEdit_, [this](Hotkey key) {
        if (key.code == kKeyEnter) {
            SaveCacheLimits();
        }
        return key.code == kKeyEnter;
    });
    SetContent(Card(form, Row({save})), {323, 188});
    LoadCacheLimits();
}

void CacheLimitsWindow::LoadCacheLimits() {
    tempEdit_->setText(ini.Read("临时缓存"));
    convertedEdit_->setText(ini.Read("转换缓存"));
}

void CacheLimitsWindow::SaveCacheLimits() {
    Save({{"临时缓存", tempEdit_->text()}, {"转换缓存", convertedEdit_->text()}}, "设置成功！");
}

FastModeWindow::FastModeWindow(SharedPreferences& preferences, QWidget* owner)
    : ToolWindow("极速模式（使用提示）", owner), preferences_(preferences) {
    QLabel* note = MakeLabel(
        {},
        "  极速模式是“Vormeli”快速识别的一种识别方式，您可以根据网速进行识别速度调节，如果您不清楚设置，建议您保持默认值即可");
    note->setWordWrap(true);
    QSlider* slider = MakeSlider("滑块条1", 1, 10, 5);
    slider->setPageStep(5);
    slider->setTickInterval(1);
    slider->setTickPosition(QSlider::TicksBelow);
    connect(slider, &QSlider::valueChanged, this, &FastModeWindow::SetFastModeBatchSize);
    QLabel* faster = MakeLabel({}, {});
    // The icon is drawn for the screen's pixel ratio, so it stays sharp on a scaled display.
    faster->setPixmap(Icon("forward", kAccentColor).pixmap(QSize(16, 16), devicePixelRatio()));
    QPushButton* save = MakeButton("按钮1", "保存设置", {}, Role::Primary);
    // Every move of the slider has already been applied, so this button only closes the window.
    connect(save, &QPushButton::clicked, this, &FastModeWindow::close);
    SetContent(Card(Column({note, Row({{slider, 1}, faster})}, 12), Row({save})), {366, 220});
}

void FastModeWindow::SetFastModeBatchSize(int position) {
    preferences_.Update([position](Preferences& current) { current.fastModeBatchSize = position; });
}

}  // namespace vormeli
