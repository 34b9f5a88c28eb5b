/*
 * Builds the settings page from a table of check boxes and keeps the boxes, the ini file and the
 * shared preferences in step. A box's `toggled` signal updates its preference whoever changes the
 * box, while `clicked` comes from the user alone, stores the key and runs the box's extra action.
 * LoadSettings can therefore set the boxes without writing their keys back or opening windows, and
 * it calls the effects it needs itself. The page also shows links and clears the cache folders in
 * a background job, during which the whole window is disabled.
 */
#include "shell/settings/settings_page.h"

#include <QGridLayout>
#include <QRegularExpression>
#include <QUrl>

#include "platform/desktop/desktop_shortcut.h"
#include "shell/cache_cleaner.h"
#include "shell/program_shortcut.h"
#include "toolkit/controls.h"
#include "toolkit/events.h"
#include "toolkit/layouts.h"
#include "toolkit/picture_box.h"
#include "workflow/engine/engine_controls.h"

namespace vormeli {

namespace {

// The caption is the larger target, so it answers a click as the picture does.
QLayout* WithCaption(PictureBox* picture) {
    QLabel* caption = MakeLabel({}, picture->toolTip());
    caption->setCursor(Qt::PointingHandCursor);
    OnLeftPress(caption, [picture] { picture->click(); });
    return Row({picture, caption}, 4);
}

}  // namespace

// Describes one check box: its name and text, what a click stores, and what else follows the tick.
// A null `preference` or `onClicked` leaves that part out.
struct SettingsPage::Setting {
    const char* control;
    const char* caption;
    // Null for a box that stores nothing.
    const char* key = nullptr;
    // What a click stores; a null value is not written.
    const char* whenTicked = "开启";
    const char* whenUnticked = "关闭";
    // This also decides how an unexpected stored text is read: a box that starts ticked is
    // unticked by `whenUnticked` alone, and another box is ticked by `whenTicked` alone.
    bool startsTicked = false;
    // The preference takes the tick as it is, even where the stored words run the other way:
    // ticking 选择框22 stores "关闭" under 自动转换 and sets skipConversion to true.
    bool Preferences::*preference = nullptr;
    // Runs after the key has been written, and for user clicks only.
    void (SettingsPage::*onClicked)(bool) = nullptr;
};

// All but the last stand in the group 便捷设置.
const std::vector<SettingsPage::Setting>& SettingsPage::Settings() {
    // The table is static because the handlers made in MakeSettingBox keep references to its
    // entries. Its order is the layout: the first six boxes fill the left column, the next six the
    // right one, and the last goes into the group for new functions. A box added in between shifts
    // the others, and kRows must then change with it.
    static const std::vector<Setting> kSettings{
        {.control = "选择框3",
         .caption = "转换完成后立即识别",
         .key = "转码立即识别",
         .startsTicked = true,
         .preference = &Preferences::recognizeAfterConversion},
        {.control = "选择框14",
         .caption = "转换完成提示音",
         .key = "提示音",
         .preference = &Preferences::completionSound},
        {.control = "选择框22",
         .caption = "取消自动转码功能(专业人员使用)",
         .key = "自动转换",
         .whenTicked = "关闭",
         .whenUnticked = "开启",
         .preference = &Preferences::skipConversion},
        {.control = "选择框25",
         .caption = "极速模式",
         .preference = &Preferences::fastMode,
         .onClicked = &SettingsPage::ShowFastModeTips},
        {.control = "选择框28",
         .caption = "国内地区使用（隐藏外国识别引擎）",
         .key = "网络类型",
         .whenTicked = "国内",
         .whenUnticked = "国外",
         .startsTicked = true,
         .onClicked = &SettingsPage::OnNetworkTypeChanged},
        {.control = "选择框24",
         .caption = "使用代理进行识别",
         .key = "代理设置",
         .whenTicked = nullptr,
         .whenUnticked = "",
         .onClicked = &SettingsPage::OnUseProxyChanged},
        {.control = "选择框4",
         .caption = "更改软件输出文件夹",
         .startsTicked = true,
         .onClicked = &SettingsPage::OnOutputFoldersChanged},
        {.control = "选择框29",
         .caption = "缓存自动清理（点击可更改设置）",
         .key = "缓存清理",
         .onClicked = &SettingsPage::OnCacheAutoCleanChanged},
        {.control = "选择框12",
         .caption = "桌面快捷方式",
         .key = "是否创建快捷方式",
         .onClicked = &SettingsPage::OnDesktopShortcutChanged},
        {.control = "选择框13",
         .caption = "改变导航显示方式",
         .key = "顶边",
         .whenTicked = "假",
         .whenUnticked = "真",
         .onClicked = &SettingsPage::OnNavigationStyleChanged},
        {.control = "选择框18",
         .caption = "关闭新手教程提示",
         .key = "新手教程",
         .whenTicked = "关闭",
         .whenUnticked = "开启",
         .onClicked = &SettingsPage::OnTutorialTipsChanged},
        {.control = "选择框23",
         .caption = "取消软件更新提示",
         .key = "更新提示",
         .whenTicked = "关闭",
         .whenUnticked = "开启"},
        {.control = "选择框9",
         .caption = "启动超级识别模式，平均1小时录音仅用5分钟识别(测试功能）",
         .key = "超级识别"},
    };
    return kSettings;
}

SettingsPage::SettingsPage(Needs needs) : needs_(std::move(needs)) {
    QStringList thanks;
    for (const int number : {9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 22, 23, 24, 26, 27, 28, 30, 31, 32}) {
        thanks << "图片框" + QString::number(number);
    }
    // The quick settings take their boxes by index from the front, so the last entry is free to be
    // placed here, and each box is made once.
    QBoxLayout* experiments = Row({MakeSettingBox(Settings().back())});
    QLayout* settings =
        Column({BuildQuickSettings(), MakeGroup({}, "新版本测试功能", experiments), BuildAbout(), Stretch()});
    QGroupBox* thanksGroup = BuildLinks("分组框31", "特别鸣谢", thanks);
    QGroupBox* friendsGroup = BuildLinks("分组框30", "友情链接", {"按钮53"});
    QWidget* links = Panel(Column({thanksGroup, friendsGroup, Stretch()}));
    setLayout(Row({{settings, 1}, links}));
    // `isHidden` tells whether a widget was hidden explicitly. `isVisible` would not do here,
    // since nothing is visible while the page is still being built.
    if (thanksGroup->isHidden() && friendsGroup->isHidden()) {
        links->hide();
    }
}

void SettingsPage::LoadSettings() {
    for (const Setting& setting : Settings()) {
        const QString stored = setting.key ? needs_.ini.Read(setting.key) : QString();
        // There are three ways to read the text. 选择框3 starts ticked, so only "关闭" unticks it;
        // 选择框14 does not, so only "开启" ticks it; 选择框24 has no `whenTicked`, so any text that is
        // not empty ticks it. 选择框25 has no key and is read as empty, which leaves it unticked at
        // every load.
        const bool ticked = setting.startsTicked ? stored != setting.whenUnticked
                            : setting.whenTicked ? stored == setting.whenTicked
                                                 : !stored.isEmpty();
        // `toggled` fires only on a change. A box that keeps its starting state does not touch its
        // preference, so `startsTicked` has to agree with that preference's default.
        Box(setting.control)->setChecked(ticked);
    }
    // This box has no key of its own, so the loop has merely ticked it; its real state comes from
    // 临时目录.
    Box("选择框4")->setChecked(!needs_.ini.IsOff("临时目录"));
    // Two empty boxes were once stored as ":", which is no proxy.
    const QString stored = needs_.ini.Read("代理设置");
    const QString proxy = stored == ":" ? QString() : stored;
    needs_.preferences.Update([&](Preferences& preferences) { preferences.proxyAddress = proxy; });
    // The loop ticks this box for a lone ":" too, so it is set again from the cleaned address.
    Box("选择框24")->setChecked(!proxy.isEmpty());
    // Setting a box from code does not raise `clicked`, so the effects are called directly. They
    // run even if the box did not change, which gives the listeners their first state.
    OnNavigationStyleChanged(Box("选择框13")->isChecked());
    OnTutorialTipsChanged(Box("选择框18")->isChecked());
    // The stored wish is used up here: the shortcut is made once and the switch is cleared, so the
    // next start does not bring back a shortcut that the user has deleted. The box itself stays
    // ticked for this run.
    if (Box("选择框12")->isChecked()) {
        OnDesktopShortcutChanged(true);
        needs_.ini.WriteSwitch("是否创建快捷方式", false);
    }
}

QCheckBox* SettingsPage::MakeSettingBox(const Setting& setting) {
    QCheckBox* box = MakeCheckBox(setting.control, setting.caption, setting.startsTicked);
    if (setting.preference) {
        connect(box, &QCheckBox::toggled, this, [this, &setting](bool ticked) {
            needs_.preferences.Update(
                [&](Preferences& preferences) { preferences.*setting.preference = ticked; });
        });
    }
    // For 选择框24 a tick writes nothing, because the address is stored by the window that
    // `onClicked` opens; unticking clears the key at once.
    connect(box, &QCheckBox::clicked, this, [this, &setting](bool ticked) {
        if (const char* value = ticked ? setting.whenTicked : setting.whenUnticked; setting.key && value) {
            needs_.ini.Write(setting.key, value);
        }
        if (setting.onClicked) {
            (this->*setting.onClicked)(ticked);
        }
    });
    return box;
}

QGroupBox* SettingsPage::BuildQuickSettings() {
    constexpr int kRows = 6;
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(12);
    grid->addWidget(MakeLabel({}, "识别", Role::Muted), 0, 0);
    grid->addWidget(MakeLabel({}, "文件与界面", Role::Muted), 0, 1);
    for (int i = 0; i < 2 * kRows; ++i) {
        // Box 7 of the table, counted from 0, lands in row 1 + 7 % 6 = 2 and column 7 / 6 = 1. Row
        // 0 holds the headings.
        grid->addWidget(MakeSettingBox(Settings()[i]), 1 + i % kRows, i / kRows);
    }
    grid->addLayout(Row({MakeTestEngineRadio(needs_.engineChoice),
                         MakeLabel({}, "本机识别引擎，无需账号", Role::Muted), Stretch()}),
                    kRows + 1, 0);
    QPushButton* clear = MakeButton("按钮10", "清理软件缓存", "broom");
    connect(clear, &QPushButton::clicked, this, &SettingsPage::ClearSoftwareCache);
    grid->addWidget(clear, kRows + 1, 1, Qt::AlignLeft);
    // On a wide screen the two columns stay together, where the eye can take them in at once.
    for (const int column : {0, 1}) {
        grid->setColumnMinimumWidth(column, 280);
    }
    // The empty third column takes all the spare width.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding), 0, 2);
    grid->setColumnStretch(2, 1);
    return MakeGroup("分组框24", "便捷设置", grid);
}

QGroupBox* SettingsPage::BuildAbout() {
    auto* announcements = new PictureBox("图片框4", Icon("announce", kAccentColor), {22, 22}, "官网公告");
    auto* feedback = new PictureBox("图片框5", Icon("feedback", kAccentColor), {22, 22}, "建议/意见收集");
    QPushButton* update = MakeButton("按钮25", "检测新版本", "refresh");
    // The page does none of these three things itself; it passes the clicks on as its own signals.
    connect(announcements, &PictureBox::clicked, this, &SettingsPage::AnnouncementsRequested);
    connect(feedback, &PictureBox::clicked, this, &SettingsPage::FeedbackRequested);
    connect(update, &QPushButton::clicked, this, &SettingsPage::UpdateCheckRequested);
    return MakeGroup({}, "关于",
                     Row({MakeLabel({}, "Vormeli " VORMELI_VERSION, Role::Heading), update, Stretch(),
                          WithCaption(announcements), WithCaption(feedback)},
                         20));
}

// A link without an address stays out of sight, and so does a group of nothing else.
QGroupBox* SettingsPage::BuildLinks(const QString& name, const QString& caption,
                                    const QStringList& controls) {
    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    QGroupBox* group = MakeGroup(name, caption, grid);
    for (const QString& control : controls) {
        const QString address = needs_.services.links.value(control);
        // Sites tell themselves apart by the start of their names and share the ending.
        const QString host = QUrl(address).host().remove(QRegularExpression("^www\\."));
        // The text is cut at 110 pixels, and the tooltip keeps the whole address.
        QPushButton* link = MakeButton(control, fontMetrics().elidedText(host, Qt::ElideRight, 110), "link");
        link->setToolTip(address);
        connect(link, &QPushButton::clicked, this, [this, address] { needs_.desktop.OpenLink(address); });
        // The button is made even without an address. Since no layout adopts it, the group becomes
        // its parent here and deletes it later.
        if (address.isEmpty()) {
            link->setParent(group);
            link->hide();
        } else {
            // The count covers only the links already placed, so hidden ones leave no gaps: the
            // third visible link finds a count of 2 and goes to row 1, column 0.
            grid->addWidget(link, grid->count() / 2, grid->count() % 2);
        }
    }
    if (grid->count() == 0) {
        group->hide();
    }
    return group;
}

void SettingsPage::OnOutputFoldersChanged(bool ticked) {
    if (ticked) {
        OpenToolWindow(foldersWindow_, needs_.runDirectory, needs_.folders, needs_.dialogs, this);
    }
}

// LoadSettings calls this as well, so a tick can arrive here without a click.
void SettingsPage::OnDesktopShortcutChanged(bool ticked) {
    if (ticked) {
        CreateProgramShortcut(needs_.programFile);
    } else {
        RemoveDesktopShortcut(kShortcutName);
    }
}

void SettingsPage::OnUseProxyChanged(bool ticked) {
    if (ticked) {
        OpenToolWindow(proxyWindow_, needs_.ini, needs_.preferences, needs_.dialogs, this);
    }
}

// The mode itself is switched through the box's preference; this only opens the window with the
// speed slider.
void SettingsPage::ShowFastModeTips(bool ticked) {
    if (ticked) {
        OpenToolWindow(fastModeWindow_, needs_.preferences, this);
    }
}

// Unticking changes the 缓存清理 key alone, so the limits entered in the window are kept for the next
// time.
void SettingsPage::OnCacheAutoCleanChanged(bool ticked) {
    if (ticked) {
        OpenToolWindow(cacheWindow_, needs_.ini, needs_.dialogs, this);
    }
}

void SettingsPage::ClearSoftwareCache() {
    // A job can also begin while the question is open.
    if (RefusedWhileBusy() || !needs_.dialogs.Confirm("您确认清理软件缓存吗？将会清空历史录音文件") ||
        RefusedWhileBusy()) {
        return;
    }
    // The job gets its own copies of the folders and the run directory, so it reads nothing from
    // the page while it works. The window is disabled afterwards only if the job is running, so a
    // job that did not start does not leave the window locked.
    const Job clearing = workers_.Compute(
        [folders = needs_.folders.Get(), runDirectory = needs_.runDirectory](const Job& job) {
            return ClearCacheFolders(folders, runDirectory, job.AbortToken());
        },
        [this](const QStringList& failed) {
            // The window is enabled again before the message, whether or not a folder failed.
            window()->setEnabled(true);
            needs_.dialogs.Tell(failed.isEmpty() ? "清理完毕！"
                                                 : "以下文件夹未能清理：\r\n" + failed.join("\r\n"));
        });
    // A recording that began now would be deleted with the old ones.
    window()->setEnabled(!clearing.IsRunning());
}

// Gives the user the reason itself, so a caller just has to stop. This program's own work is
// checked first, and one message at most is shown per call.
bool SettingsPage::RefusedWhileBusy() {
    if (needs_.programIsBusy()) {
        needs_.dialogs.Tell("录音或任务尚未结束，请停止后再清理缓存！");
        return true;
    }
    if (needs_.otherProgramRuns()) {
        needs_.dialogs.Tell("另一个Vormeli窗口正在运行，请关闭后再清理缓存！");
        return true;
    }
    return false;
}

}  // namespace vormeli
