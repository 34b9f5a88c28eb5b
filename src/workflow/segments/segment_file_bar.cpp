/*
 * Builds the bar above the segments: file name and path, sensitivity, buttons, length and
 * progress. It holds no state besides its widgets, so Name, Path, HangOver and Percent read back
 * what is displayed. Clicks, drops and path changes leave as signals, and the Show methods only
 * change what is seen. The sensitivity is the exception: its box corrects itself and writes each
 * accepted value to the ini.
 */
#include "workflow/segments/segment_file_bar.h"

#include <algorithm>

#include "core/date_time.h"
#include "core/text.h"
#include "toolkit/controls.h"
#include "toolkit/events.h"
#include "toolkit/file_drop_target.h"
#include "toolkit/layouts.h"
#include "workflow/loading/load_texts.h"

namespace vormeli {

namespace {

constexpr const char* kHangOverKey = "录音识别间隔";
constexpr int kShortestHangOver = 5;
constexpr int kLongestHangOver = 50;
constexpr const char* kHangOverTip =
    "1.识别灵敏度越低、切割说话声音精准度越高\r\n"
    "2.灵敏度设置越高、录音的时长也会更长一些3.灵敏度不建议设置过高、可根据说话人的语速进行自行判断";

}  // namespace

SegmentFileBar::SegmentFileBar(const UserIni& ini, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent),
      nameEdit_(MakeLineEdit("编辑框14", kIdleFileText)),
      pathEdit_(MakeLineEdit("文件地址编辑框")),
      hangOverEdit_(MakeLineEdit("编辑框15", {}, 44)),
      splitButton_(MakeButton("按钮48", "显示时间", "scissors")),
      startButton_(MakeButton("按钮49", {})),
      viewSwitch_(MakeButton("按钮37", {})),
      lengthLabel_(MakeLabel("显示标签1", FormatSeconds(0))),
      progressBar_(MakeProgressBar("频谱进度条1")),
      progressLabel_(MakeLabel("进度标签显示", {}, Role::Muted)) {
    setObjectName("文件选择");
    SetRole(nameEdit_, Role::DropZone);
    // The name box is not for typing: it takes a double click to pick a file, or a dropped file.
    nameEdit_->setReadOnly(true);
    nameEdit_->setAlignment(Qt::AlignCenter);
    nameEdit_->setCursor(Qt::PointingHandCursor);
    OnDoubleClick(nameEdit_, [this] { emit PickRequested(); });
    OnContextMenu(nameEdit_, [](QPoint) {});
    FileDropTarget::Register(nameEdit_, [this](const DroppedFile& file) { emit FileDropped(file.path); });

    pathEdit_->setReadOnly(true);
    pathEdit_->setFrame(false);
    pathEdit_->setFixedHeight(22);
    pathEdit_->setPlaceholderText("文件位置");
    QPalette quiet = pathEdit_->palette();
    quiet.setColor(QPalette::Base, Qt::transparent);
    quiet.setColor(QPalette::Text, kMutedColor);
    pathEdit_->setPalette(quiet);
    progressBar_->setFixedWidth(240);
    // Room for the widest text is reserved, so the row does not shift as the percentage gains
    // digits.
    progressLabel_->setFixedWidth(progressLabel_->fontMetrics().horizontalAdvance("识别完成(100％) "));
    splitButton_->setToolTip("按当前的灵敏度重新分段，列表中的文字会被清空");
    QPushButton* save = MakeButton("按钮32", "保存文字", "save");
    // Both buttons were made without a caption, and these two calls give them their first look.
    ShowRunning(false);
    ShowViewPage(true);

    // The box is read-only, so the signal stems from ShowPath. Setting the same path again emits
    // nothing.
    connect(pathEdit_, &QLineEdit::textChanged, this, &SegmentFileBar::PathChanged);
    connect(splitButton_, &QPushButton::clicked, this, &SegmentFileBar::SplitClicked);
    connect(startButton_, &QPushButton::clicked, this, &SegmentFileBar::StartClicked);
    connect(save, &QPushButton::clicked, this, &SegmentFileBar::SaveClicked);
    connect(viewSwitch_, &QPushButton::clicked, this, &SegmentFileBar::ViewSwitchClicked);
    setLayout(Column(
        {Row({{nameEdit_, 1}, startButton_, MakeHangOverBox(ini, dialogs), splitButton_, save, viewSwitch_}),
         Row({{pathEdit_, 1},
              MakeLabel({}, "总时长", Role::Muted),
              lengthLabel_,
              progressBar_,
              progressLabel_})},
        4));
}

QLayout* SegmentFileBar::MakeHangOverBox(const UserIni& ini, Dialogs& dialogs) {
    QLabel* label = MakeLabel("透明标签25", "识别灵敏度");
    label->setCursor(Qt::WhatsThisCursor);
    label->setIndent(kGap);
    // The dialogs are captured by reference and must live as long as this bar.
    OnLeftPress(label, [&dialogs] { dialogs.Tell(kHangOverTip, "小提示"); });
    hangOverEdit_->setAlignment(Qt::AlignCenter);
    hangOverEdit_->setAccessibleName(label->text());
    hangOverEdit_->setToolTip("5 到 50：数值越小，分段越细");
    // The ini is captured by value, as the handler runs long after the constructor's reference has
    // ended.
    connect(hangOverEdit_, &QLineEdit::textChanged, this, [this, ini](const QString& text) {
        const int typed = IntegerValue(text);
        // Too large a number is replaced at once: "51" becomes "10". That setText calls this
        // handler again, and the second pass stores the 10.
        if (typed > kLongestHangOver) {
            hangOverEdit_->setText("10");
        } else if (typed >= kShortestHangOver) {
            ini.Write(kHangOverKey, text);
        } else if (!hangOverEdit_->isModified()) {
            // Typed text waits for the end of the edit: raising the "2" of "20" to "5" made it "50".
            hangOverEdit_->setText(QString::number(kShortestHangOver));
        }
    });
    // Catches the low or empty entry that the handler above let stand during typing. Setting 5
    // here runs that handler, which stores it.
    connect(hangOverEdit_, &QLineEdit::editingFinished, this, [this] {
        if (IntegerValue(hangOverEdit_->text()) < kShortestHangOver) {
            hangOverEdit_->setText(QString::number(kShortestHangOver));
        }
    });
    // Has to follow the connections, so that the stored value passes the same checks as typed
    // text: a stored "80" ends up as "10".
    hangOverEdit_->setText(ini.Read(kHangOverKey, "30"));
    return Row({label, hangOverEdit_}, 4);
}

void SegmentFileBar::ShowName(const QString& name) {
    // Name() reads this box, so with no file it returns the idle text and not an empty string.
    nameEdit_->setText(name.isEmpty() ? kIdleFileText : name);
}

QString SegmentFileBar::Name() const {
    return nameEdit_->text();
}

void SegmentFileBar::ShowPath(const QString& path) {
    pathEdit_->setText(path);
}

QString SegmentFileBar::Path() const {
    return pathEdit_->text();
}

void SegmentFileBar::ShowLength(double seconds) {
    lengthLabel_->setText(FormatSeconds(seconds));
}

int SegmentFileBar::HangOver() const {
    // The box may still hold a number that is being typed.
    return std::max(IntegerValue(hangOverEdit_->text()), kShortestHangOver);
}

void SegmentFileBar::EnableButtons(bool start, bool split) {
    startButton_->setEnabled(start);
    splitButton_->setEnabled(split);
}

// Changes the face only. The button emits StartClicked in either state, so the receiver has to
// know whether a click means start or stop.
void SegmentFileBar::ShowRunning(bool running) {
    if (running) {
        SetButtonFace(startButton_, "停止识别", "stop", Role::Danger);
    } else {
        SetButtonFace(startButton_, "开始识别", "file-text", Role::Primary);
    }
}

// The flag names the page now on show, not the one a click leads to. The button has no caption, so
// the tooltip doubles as its accessible name.
void SegmentFileBar::ShowViewPage(bool list) {
    viewSwitch_->setIcon(Icon(list ? "list" : "text"));
    viewSwitch_->setToolTip(list ? "正在显示分段列表，点击切换为连续文本"
                                 : "正在显示连续文本，点击切换为分段列表");
    viewSwitch_->setAccessibleName(viewSwitch_->toolTip());
}

void SegmentFileBar::ShowProgress(const QString& word, int percent) {
    progressBar_->setValue(percent);
    // An empty word blanks the label, percentage included, while the bar still moves.
    progressLabel_->setText(word.isEmpty() ? QString() : word + '(' + QString::number(percent) + "％)");
}

void SegmentFileBar::ClearProgressBar() {
    // The label keeps its last text; only the bar, and with it Percent(), goes back to 0.
    progressBar_->setValue(0);
}

int SegmentFileBar::Percent() const {
    return progressBar_->value();
}

}  // namespace vormeli
