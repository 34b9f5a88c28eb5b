/*
 * Lets the user choose source, interval, switches, engine and quality for a recording, and mirrors
 * part of that into the page's RecordingOptions. User actions write to the ini store and the
 * options at once, while LoadRecordingSettings and ShowOptions bring values back the other way.
 * Most handlers listen to clicked, which setChecked does not emit, so filling the window from code
 * triggers no dialogs or writes. The interval box listens to textChanged instead and needs its
 * signals blocked for that. Request finally turns the buttons into a RecordingRequest.
 */
#include "workflow/live/recording_settings_window.h"

#include <QSignalBlocker>

#include <array>
#include <utility>

#include "core/text.h"
#include "platform/desktop/system_info.h"
#include "toolkit/controls.h"
#include "toolkit/events.h"
#include "toolkit/icon_button.h"
#include "toolkit/layouts.h"
#include "workflow/live/recording_engine_box.h"

namespace vormeli {

namespace {

// The wide form adds room for the language group, whose fixed width is the difference less one
// gap, so the choices keep their place.
constexpr int kNarrowWidth = 316;
constexpr int kWideWidth = 446;
// Applies only while recognition is on; otherwise the limit is kLongestIntervalSeconds.
constexpr int kLongestRecognizedSeconds = 50;
constexpr const char* kSourceKey = "录制默认选项";
constexpr const char* kComputerSource = "录制电脑声音";
constexpr const char* kQualityKey = "录音品质";
constexpr const char* kTipsKey = "录音提示";

struct Quality {
    const char* control;
    // Also the stored value.
    const char* caption;
    int rate;
};

// The order matters: the boxes are created in this order, and Request finds the rate by the box's
// index.
constexpr std::array kQualities{
    Quality{"选择框3", "普通", 11025},
    Quality{"选择框4", "高清", 22050},
    Quality{"选择框5", "超清", 44100},
};

// The language is chosen on another page, and the wrong one costs a meeting's text.
QString EngineNote(const RecognitionChoice& choice) {
    const SpeechLanguages& ticked = choice.languages;
    // With several languages ticked the first match is named, so English and Mandarin together
    // show as English.
    const QString language = ticked.english     ? "英语"
                             : ticked.cantonese ? "粤语"
                             : ticked.mandarin  ? "普通话"
                                                : "未选择";
    return "识别语言：" + language + "（在“录音转文字”页更改）\n" +
           (choice.engine == Engine::Iflytek ? "本机识别时，录音分段保存在录音文件夹中"
                                             : "不选录音品质时，录音分段保存在录音文件夹中");
}

}  // namespace

ComputerSoundTipsWindow::ComputerSoundTipsWindow(const UserIni& ini, QWidget* owner)
    : ToolWindow("录制电脑声音提示【设置好后，可关闭该窗口】", owner) {
    QLabel* steps = MakeLabel({},
                              "1. 打开系统的声音设置，进入“输入设备”页。\n\n"
                              "2. 显示全部设备，找到扬声器的监视器（Monitor）或“立体声混音”。\n\n"
                              "3. 把它设为默认输入设备，再回到“录音设置”启动录音。");
    QCheckBox* enough = MakeCheckBox("选择框1", "下次不提示了");
    connect(enough, &QCheckBox::clicked, this, [ini] { ini.WriteSwitch(kTipsKey, false); });
    SetContent(Column({MakeLabel({}, "把电脑的声音设为默认输入", Role::Heading), steps, enough}, 2 * kGap),
               {460, 200});
}

// BuildLanguageGroup already runs in the initializer list and reads needs_, so needs_ must stay
// declared before languageGroup_.
RecordingSettingsWindow::RecordingSettingsWindow(Needs needs, QWidget* owner)
    : ToolWindow("录音设置", owner),
      needs_(std::move(needs)),
      intervalEdit_(MakeLineEdit("编辑框1", {}, 56)),
      recognizeBox_(MakeCheckBox("选择框1", "开启语音转文字功能（文件生成后自动识别）")),
      translateBox_(MakeCheckBox("选择框2", "自动将语音内容翻译成自定义语言")),
      microphoneRadio_(MakeRadio("单选框1", "录制麦克风声音", true)),
      computerRadio_(MakeRadio("单选框2", "录制电脑的声音")),
      languageGroup_(BuildLanguageGroup()) {
    QPushButton* start = MakeButton("按钮1", "启动录音功能", "record", Role::Primary);
    start->setMinimumHeight(36);
    SubclassIconButton(start);
    connect(start, &QPushButton::clicked, this, &RecordingSettingsWindow::StartRequested);
    intervalEdit_->setAlignment(Qt::AlignCenter);
    ConnectIntervalAndSwitches();

    QLayout* choices =
        Column({Row({MakeLabel({}, "每"), intervalEdit_, MakeLabel({}, "秒后进行一次音频识别"), Stretch()}),
                recognizeBox_, translateBox_, BuildSourceRow(),
                Row({MakeLabel({}, "识别引擎"), {new RecordingEngineBox(needs_.engineChoice), 1}}),
                BuildQualityRow(), BuildEngineNote(), start},
               12);
    languageGroup_->hide();
    SetContent(Row({{choices, 1}, languageGroup_}), {kNarrowWidth, 273});
    // Checking the button from code emits no clicked, so restoring this choice opens neither the
    // tips nor the system's sound settings.
    if (needs_.ini.Read(kSourceKey) == kComputerSource) {
        computerRadio_->setChecked(true);
    }
}

void RecordingSettingsWindow::LoadRecordingSettings() {
    RecordingOptions& options = needs_.options;
    const bool recognize = !needs_.ini.IsOff(kRecognitionKey);
    // This reads the page's recognition box before SetRecognizes changes it. If it is already on,
    // the interval returns to 10 whatever its length. If the stored switch is about to turn it on,
    // only an interval above 50 does: 600 becomes 10, but 30 stays.
    if (options.Recognizes() || (recognize && IntegerValue(options.Interval()) > kLongestRecognizedSeconds)) {
        options.SetInterval(QString::number(kDefaultIntervalSeconds));
    }
    options.SetRecognizes(recognize);
    options.SetTranslates(needs_.ini.IsOn(kTranslationKey));
    // Any stored value that does not count as on is written back as a plain off.
    if (!options.Translates()) {
        needs_.ini.WriteSwitch(kTranslationKey, false);
    }
    ShowOptions();
}

void RecordingSettingsWindow::ShowOptions() {
    // Without the blocker, setText would run OnIntervalChanged, which could open a dialog and
    // write to the options while they are merely being shown.
    const QSignalBlocker quiet(intervalEdit_);
    intervalEdit_->setText(needs_.options.Interval());
    recognizeBox_->setChecked(needs_.options.Recognizes());
    translateBox_->setChecked(needs_.options.Translates());
    // Needed here because setChecked does not reach the clicked handler that otherwise shows the
    // group.
    ShowLanguageGroup(translateBox_->isChecked());
}

RecordingRequest RecordingSettingsWindow::Request() const {
    RecordingRequest request{.source = microphoneRadio_->isChecked() ? RecordingSource::Microphone
                                                                     : RecordingSource::Computer};
    // At most one box is ticked. With none, fullRate keeps its default.
    for (qsizetype i = 0; i < qualityBoxes_.size(); ++i) {
        if (qualityBoxes_[i]->isChecked()) {
            request.fullRate = kQualities.at(i).rate;
        }
    }
    return request;
}

// The setters raise the page's own signals, so changed values also reach the running LiveSettings
// from here.
void RecordingSettingsWindow::ApplyToOptions() const {
    needs_.options.SetInterval(Interval());
    needs_.options.SetRecognizes(recognizeBox_->isChecked());
    needs_.options.SetTranslates(translateBox_->isChecked());
}

QLayout* RecordingSettingsWindow::BuildSourceRow() {
    connect(microphoneRadio_, &QRadioButton::clicked, this, &RecordingSettingsWindow::ChooseMicrophone);
    connect(computerRadio_, &QRadioButton::clicked, this, &RecordingSettingsWindow::ChooseComputerSound);
    return Row({microphoneRadio_, computerRadio_});
}

QLayout* RecordingSettingsWindow::BuildQualityRow() {
    // Without a stored value the middle quality, 22050 Hz, is ticked.
    const QString stored = needs_.ini.Read(kQualityKey, "高清");
    QBoxLayout* row = Row({MakeLabel({}, "录音品质")});
    for (const Quality& quality : kQualities) {
        QCheckBox* box = MakeCheckBox(quality.control, quality.caption, stored == quality.caption);
        box->setToolTip("另存一份 " + QString::number(quality.rate) + " Hz 的完整录音");
        connect(box, &QCheckBox::clicked, this, [this, box](bool ticked) {
            if (ticked) {
                needs_.ini.Write(kQualityKey, box->text());
                // The boxes behave like radio buttons, except that a ticked one can be cleared.
                // Setting the others emits no clicked, so this handler is not entered again.
                for (QCheckBox* other : std::as_const(qualityBoxes_)) {
                    other->setChecked(other == box);
                }
            }
        });
        qualityBoxes_ << box;
        row->addWidget(box, 1);
    }
    return row;
}

QWidget* RecordingSettingsWindow::BuildLanguageGroup() {
    const auto makeBox = [this](const QString& name, const QString& language, auto chosen) {
        QComboBox* box = MakeComboBox(name, TranslateLanguageNames());
        box->setCurrentText(language);
        // The choice is only passed on as a signal of this window. textActivated comes from the
        // user alone, so the initial language is not reported as a choice.
        connect(box, &QComboBox::textActivated, this, chosen);
        return box;
    };
    const TranslateLanguages languages = needs_.translator.panelLanguages.Get();
    QGroupBox* group = MakeGroup(
        "分组框2", {},
        Column({MakeLabel({}, "原始语言"),
                makeBox("原语言框1", languages.from, &RecordingSettingsWindow::SourceLanguageChosen),
                MakeLabel({}, "转换语言"),
                makeBox("被转语言框1", languages.to, &RecordingSettingsWindow::TargetLanguageChosen),
                Stretch()}));
    group->setFixedWidth(kWideWidth - kNarrowWidth - kGap);
    return group;
}

QWidget* RecordingSettingsWindow::BuildEngineNote() {
    QLabel* note = MakeLabel({}, EngineNote(needs_.engineChoice.Current()), Role::Muted);
    // The label is the connection's context, so the connection ends when the label is destroyed.
    connect(&needs_.engineChoice, &EngineChoice::Changed, note,
            [this, note] { note->setText(EngineNote(needs_.engineChoice.Current())); });
    return note;
}

void RecordingSettingsWindow::ConnectIntervalAndSwitches() {
    connect(intervalEdit_, &QLineEdit::textChanged, this, &RecordingSettingsWindow::OnIntervalChanged);
    OnDoubleClick(intervalEdit_, [this] {
        if (recognizeBox_->isChecked()) {
            intervalEdit_->selectAll();
        } else {
            intervalEdit_->setText(QString::number(kLongestIntervalSeconds));
        }
    });
    connect(recognizeBox_, &QCheckBox::clicked, this, [this](bool on) {
        needs_.ini.WriteSwitch(kRecognitionKey, on);
        needs_.options.SetRecognizes(on);
        // Turning recognition on can make an accepted interval too long: 600 becomes 10. The new
        // text passes through OnIntervalChanged, which hands it to the options without a dialog.
        if (IsTooLongToRecognize()) {
            intervalEdit_->setText(QString::number(kDefaultIntervalSeconds));
        }
    });
    connect(translateBox_, &QCheckBox::clicked, this, [this](bool on) {
        needs_.ini.WriteSwitch(kTranslationKey, on);
        needs_.options.SetTranslates(on);
        ShowLanguageGroup(on);
    });
}

// A corrected value re-enters here through textChanged, and the inner call passes it to the
// options before the dialog opens. With recognition on, "60" thus reaches them only as "10". The
// recognition limit is tested first, so "4000" becomes 10 with recognition on and 3600 with it
// off.
void RecordingSettingsWindow::OnIntervalChanged(const QString& text) {
    if (IsTooLongToRecognize()) {
        intervalEdit_->setText(QString::number(kDefaultIntervalSeconds));
        needs_.dialogs.Tell("由于第三方引擎限制，您的录音如果需要识别，每次生成文件不能＞50秒，请见谅！");
    } else if (IntegerValue(text) > kLongestIntervalSeconds) {
        intervalEdit_->setText(QString::number(kLongestIntervalSeconds));
        needs_.dialogs.Tell("为了保证您的录音存储安全，建议设置成1小时（即3600秒）保存一次文件");
    } else {
        needs_.options.SetInterval(text);
    }
}

// Exactly 50 seconds is still accepted.
bool RecordingSettingsWindow::IsTooLongToRecognize() const {
    return recognizeBox_->isChecked() && IntegerValue(Interval()) > kLongestRecognizedSeconds;
}

void RecordingSettingsWindow::ChooseMicrophone() {
    // The constructor compares only with kComputerSource, so any other stored value leaves the
    // microphone selected.
    needs_.ini.Write(kSourceKey, "录制麦克风");
    needs_.desktop.OpenSoundSettings();
    needs_.dialogs.Tell("请确保已经将麦克风设置为默认值，并关闭系统窗口。");
}

void RecordingSettingsWindow::ChooseComputerSound() {
    // This returns before the source is stored, so the refused choice does not come back next
    // time.
    if (GetWindowsVersionText().contains("XP")) {
        microphoneRadio_->setChecked(true);
        needs_.dialogs.Tell("该功能必须是[Window7]或以上系统才可以使用喔！");
        return;
    }
    // Once the tips are switched off, the system's sound settings no longer open from here either.
    if (!needs_.ini.IsOff(kTipsKey)) {
        OpenToolWindow(tipsWindow_, needs_.ini, this);
        needs_.desktop.OpenSoundSettings();
    }
    needs_.ini.Write(kSourceKey, kComputerSource);
}

void RecordingSettingsWindow::ShowLanguageGroup(bool shown) {
    languageGroup_->setVisible(shown);
    setFixedWidth(shown ? kWideWidth : kNarrowWidth);
}

}  // namespace vormeli
