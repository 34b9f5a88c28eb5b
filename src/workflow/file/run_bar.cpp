#include "workflow/file/run_bar.h"

#include "core/text.h"
#include "toolkit/controls.h"
#include "toolkit/layouts.h"
#include "toolkit/picture_box.h"
#include "workflow/loading/activity_bar.h"

namespace vormeli {

RunBar::RunBar()
    : QGroupBox("识别进度条"),
      startButton_(MakeButton("按钮7", {})),
      bar_(new ActivityBar("进度条1")),
      clearButton_(MakeButton("按钮6", "×")) {
    setObjectName("分组框16");
    ShowRunning(false);
    startButton_->setMinimumWidth(120);
    clearButton_->setFixedWidth(48);
    clearButton_->setToolTip("清空识别结果");
    clearButton_->setAccessibleName("清空识别结果");
    auto* lock = new PictureBox("图片框2", Icon("unlock", kMutedColor), {20, 20}, "解锁/锁定");
    QPushButton* save = MakeButton("按钮9", "保存文字", "save");
    QLayout* content = Row({startButton_, {bar_, 1}, clearButton_, lock, save});
    content->setContentsMargins(10, 2, 10, 8);
    setLayout(content);

    connect(startButton_, &QPushButton::clicked, this, &RunBar::StartClicked);
    connect(clearButton_, &QPushButton::clicked, this, &RunBar::ClearClicked);
    connect(save, &QPushButton::clicked, this, &RunBar::SaveClicked);
    connect(lock, &PictureBox::clicked, this, [this, lock] {
        locked_ = !locked_;
        lock->setIcon(locked_ ? Icon("lock", kAccentColor) : Icon("unlock", kMutedColor));
        emit LockToggled(locked_);
    });
}

void RunBar::ShowRunning(bool running) {
    if (running) {
        SetButtonFace(startButton_, "停止识别", "stop", Role::Danger);
    } else {
        SetButtonFace(startButton_, "开始识别", "play", Role::Primary);
    }
}

void RunBar::ShowEstimate(int audioSeconds) {
    // 0.15 s for each second of audio, in whole tenths of a minute, so that a half rounds up exactly.
    const int tenths = (audioSeconds + 20) / 40;
    setTitle("识别进度条，预计需要（" + DecimalText(tenths / 10.0, 1) + "）分");
}

void RunBar::EndActivity() {
    if (bar_->maximum() == 0) {
        SetBar(0);
    }
}

void RunBar::SetBar(int percent) {
    bar_->setRange(0, 100);
    bar_->setValue(percent);
}

}  // namespace vormeli
