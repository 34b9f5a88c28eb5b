/*
 * Joins the input box, the engine tabs, the archive and the music group into one page and runs
 * their speech jobs on workers. A tab's signal leads to StartSynthesis or StartVoiceTest, which
 * gathers a SynthesisContext and hands it to a worker; results come back through posted calls and
 * end in the archive, a player or a message. Jobs share the progress bar and the count of long
 * jobs that locks the input box. Members are initialised in the order the class declares them, and
 * several are built from earlier ones, so that order matters.
 */
#include "synthesis/synthesis_page.h"

#include <QTabWidget>

#include <utility>

#include "audio/music/music_group.h"
#include "core/code_page.h"
#include "synthesis/archive/tts_archive.h"
#include "synthesis/jobs/synthesis_job.h"
#include "synthesis/voice_panel.h"
#include "toolkit/controls.h"
#include "toolkit/keys.h"
#include "toolkit/layouts.h"
#include "toolkit/text_box.h"

namespace vormeli {

namespace {

// Shared by the tabs and the progress area, which gives both the same width.
constexpr int kEngineTabsWidth = 420;
constexpr int kHeadingHeight = 26;
constexpr int kFullBar = 100;

// Returns true for Ctrl+A alone, after selecting the text; other keys change nothing.
bool SelectAllInputText(TextBox* box, Hotkey key) {
    const bool selectAll = key == Hotkey{'A', kCtrl};
    if (selectAll) {
        SelectAllText(box);
    }
    return selectAll;
}

}  // namespace

// BuildTop needs inputGroup_, BuildArchiveHeading needs the bar and the note, and the music group
// needs the archive, so each of these must be declared before its user. The workers are declared
// last and are therefore destroyed first.
SynthesisPage::SynthesisPage(Needs needs)
    : needs_(std::move(needs)),
      qtts_(needs_.runDirectory),
      inputBox_(new TextBox("编辑框9")),
      inputGroup_(MakeGroup("分组框3", "输入区—不限字数", Column({inputBox_}))),
      progressBar_(MakeProgressBar("进度条3")),
      voiceTestNote_(MakeLabel("试听提示", {}, Role::Muted)),
      top_(BuildTop()),
      archiveHeading_(BuildArchiveHeading()),
      archive_(new TtsArchive({needs_.runDirectory + "/wz.ini", needs_.folders, needs_.converter,
                               needs_.playback, needs_.dialogs, needs_.desktop, needs_.pace},
                              this)),
      music_(new MusicGroup(
          {needs_.ini, needs_.folders, needs_.converter, *archive_, needs_.dialogs, needs_.pace}, this)) {
    inputBox_->setPlaceholderText("在此输入或粘贴文字，选好声音后点击“开始转换”");
    connect(inputBox_, &TextBox::textChanged, this, &SynthesisPage::ShowInputLength);
    OnKeyPress(inputBox_, [this](Hotkey key) { return SelectAllInputText(inputBox_, key); });
}

QWidget* SynthesisPage::BuildTop() {
    auto* tabs = new QTabWidget;
    tabs->setObjectName("高级选择夹2");
    for (const SynthesisEngine& engine : SynthesisEngines()) {
        // Keeps the address of the engine, and the panel keeps a reference to its form, so the
        // list of engines must stay in place as long as the page lives.
        const Tab tab{&engine, new VoicePanel(engine.panel, needs_.ini)};
        tabs->addTab(tab.panel, engine.panel.tab);
        connect(tab.panel, &VoicePanel::StartRequested, this, [this, tab] { StartSynthesis(tab); });
        connect(tab.panel, &VoicePanel::VoiceTestRequested, this, [this, tab] { StartVoiceTest(tab); });
        // Goes straight to the playback, whichever tab asks.
        connect(tab.panel, &VoicePanel::PauseRequested, &needs_.playback, &Playback::PauseCurrentStream);
    }
    QGroupBox* card = MakeGroup({}, {}, Column({tabs}));
    card->setFixedWidth(kEngineTabsWidth);
    return Panel(Row({{inputGroup_, 1}, card}), this);
}

QWidget* SynthesisPage::BuildArchiveHeading() {
    QLabel* caption = MakeLabel({}, "合成进度");
    QWidget* progress = Panel(Row({caption, {progressBar_, 1}}));
    progress->setFixedWidth(kEngineTabsWidth);
    progressBar_->setAccessibleName(caption->text());
    return Panel(
        Row({MakeLabel({}, "存档区", Role::Heading), MakeLabel({}, "双击播放，右键查看更多", Role::Muted),
             Stretch(), voiceTestNote_, progress}),
        this);
}

// Lays the parts from the bottom upwards, each call of stack moving the edge up by the part's
// height and its gap.
void SynthesisPage::Arrange() {
    const QRect area = contentsRect();
    // QRect::bottom() is the last row inside: an area from 0 with height 600 gives 599, and the
    // edge is 600.
    int bottom = area.bottom() + 1;
    const auto stack = [&](QWidget* part, int height, int gapAbove) {
        part->setGeometry(area.left(), bottom - height, area.width(), height);
        bottom -= height + gapAbove;
    };
    stack(music_, music_->sizeHint().height(), kGap);
    stack(archive_, archive_->height(), 2);
    stack(archiveHeading_, kHeadingHeight, 4);
    // Takes all the height that is left, so it has to come last.
    stack(top_, bottom - area.top(), 0);
    archive_->Arrange();
}

void SynthesisPage::LoadTtsArchive() {
    archive_->LoadTtsArchive();
}

void SynthesisPage::OnOpened() {
    // The exchange sets the flag and yields its old value, so a second opening starts nothing,
    // whatever came of the first start.
    if (!std::exchange(qttsInitialised_, true)) {
        workers_.StartWorkerThread(
            [this](const Job& job) { qtts_.StartOnce(needs_.services.iflytek, job.AbortToken()); });
    }
}

bool SynthesisPage::IsBusy() const {
    return workers_.IsBusy() || archive_->IsBusy() || music_->IsBusy();
}

void SynthesisPage::PrepareToClose() {
    workers_.AbandonAll();
    archive_->AbandonWork();
    music_->AbandonWork();
}

// For “你好ab” the title shows 6: two characters of two bytes and two of one.
void SynthesisPage::ShowInputLength() {
    inputGroup_->setTitle(
        QString("输入区——当前已输入[%1]个字符，注意：中文算两个字符").arg(GbkLength(inputBox_->Text())));
}

void SynthesisPage::ShowProgress(int value, int maximum) {
    // The maximum goes first, because QProgressBar ignores a value outside its range: 300 of 700
    // would be lost on a bar that still ends at 100.
    progressBar_->setMaximum(maximum);
    progressBar_->setValue(value);
}

// The temp folder is copied here, so a job keeps the folder it started with. The panel's settings
// stay a reference and may change while the job runs.
SynthesisContext SynthesisPage::ContextOf(Tab tab) {
    return {.engine = *tab.engine,
            .access = {needs_.services, needs_.preferences, qtts_},
            .settings = tab.panel->Settings(),
            .converter = needs_.converter,
            .tempFolder = needs_.folders.Get().tempFolder,
            .pace = needs_.pace};
}

void SynthesisPage::StartSynthesis(Tab tab) {
    const QString text = inputBox_->Text();
    if (text.isEmpty()) {
        needs_.dialogs.Tell("请输入内容！");
        return;
    }
    // Decided once and carried along, so the end of the job undoes exactly what its start did.
    const bool isLong = tab.engine->IsLongText(text);
    const QString out = archive_->ReserveSoundPath(tab.engine->highestSoundNumber, {});
    voiceTestNote_->clear();
    ShowProgress(0, kFullBar);
    SetRunning(tab, isLong, true);
    // ContextOf runs here in the capture, before the worker starts, and not on the worker.
    workers_.StartWorkerThread([this, tab, isLong, text, out, context = ContextOf(tab)](const Job& job) {
        const auto progress = [&](int value, int maximum) {
            job.Post([this, value, maximum] { ShowProgress(value, maximum); });
        };
        const auto finished = [&](const std::optional<ArchivedSound>& sound) {
            // The job calls this on its worker, so the widgets are reached through Post. The sound
            // is captured by copy, as the reference may end with the call.
            job.Post([this, tab, isLong, sound] {
                SetRunning(tab, isLong, false);
                ShowOutcome(tab, sound);
            });
        };
        RunSynthesisJob(context, text, out, {progress, finished}, job.AbortToken());
    });
    tab.panel->SaveSettings();
}

// Each call with true needs one with false and the same isLong. Two long jobs bring the count to
// 2; after the first ends it is 1 and the box stays locked, and at 0 it opens.
void SynthesisPage::SetRunning(Tab tab, bool isLong, bool running) {
    tab.panel->SetRunning(running);
    if (isLong) {
        longJobs_ += running ? 1 : -1;
        inputBox_->setEnabled(longJobs_ == 0);
    }
}

void SynthesisPage::ShowOutcome(Tab tab, const std::optional<ArchivedSound>& sound) {
    // The job may have set the maximum to a number of characters or pieces, so a full bar is the
    // current maximum and not kFullBar.
    progressBar_->setValue(sound ? progressBar_->maximum() : 0);
    if (sound) {
        archive_->AddAndPlay(*sound);
    } else {
        needs_.dialogs.Tell("语音合成失败！" + tab.engine->advice + "后重试。");
    }
}

void SynthesisPage::StartVoiceTest(Tab tab) {
    voiceTestNote_->clear();
    // A new test replaces the one before it, whose job is abandoned first.
    voiceTest_.Abandon();
    voiceTest_ = workers_.Compute(
        [context = ContextOf(tab)](const Job& job) { return RunVoiceTest(context, job.AbortToken()); },
        [this, tab](const std::optional<QString>& path) { PlayVoiceTest(tab, path); });
}

// A failed test is told in the note beside the bar, without the dialog that a failed synthesis
// brings.
void SynthesisPage::PlayVoiceTest(Tab tab, const std::optional<QString>& path) {
    if (!path) {
        voiceTestNote_->setText(tab.engine->panel.tab + "试听失败");
        return;
    }
    switch (tab.engine->test.player) {
        case VoiceTestRules::Player::Notification:
            needs_.playback.PlayNotification(*path);
            break;
        case VoiceTestRules::Player::Media:
            needs_.playback.PlayWithMci(*path);
            break;
        case VoiceTestRules::Player::CurrentStream:
            needs_.playback.PlaySoundOnCurrentStream(*path);
            break;
    }
}

}  // namespace vormeli
