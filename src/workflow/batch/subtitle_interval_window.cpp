#include "workflow/batch/subtitle_interval_window.h"

#include "core/text.h"
#include "toolkit/controls.h"
#include "toolkit/layouts.h"

namespace vormeli {

namespace {

constexpr int kShortest = 5;
constexpr int kLongest = 50;

}  // namespace

SubtitleIntervalWindow::SubtitleIntervalWindow(Dialogs& dialogs, std::function<void(const QString&)> apply,
                                               QWidget* owner)
    : ToolWindow("字幕间隔", owner),
      dialogs_(dialogs),
      apply_(std::move(apply)),
      secondsEdit_(MakeLineEdit("编辑框1", {}, 84)) {
    QLabel* note =
        MakeLabel({}, "更改此处的时间会影响字幕显示的时间间隔，请注意，间隔必须＞5＜50", Role::Muted);
    note->setWordWrap(true);
    QPushButton* confirm = MakeButton("按钮1", "确认更改", "check", Role::Primary);
    QLayout* field =
        Row({Stretch(), MakeLabel({}, "间隔"), secondsEdit_, MakeLabel({}, "单位：秒"), Stretch()});
    SetContent(
        Column({MakeGroup("分组框1", {}, Column({note, field, Row({Stretch(), confirm, Stretch()})}, 12))}),
        {290, 191});
    // Only the upper limit is kept while typing: the first digit of "10" is below the lower one.
    connect(secondsEdit_, &QLineEdit::textChanged, this, &SubtitleIntervalWindow::CapSubtitleInterval);
    connect(confirm, &QPushButton::clicked, this, &SubtitleIntervalWindow::ApplySubtitleInterval);
}

void SubtitleIntervalWindow::CapSubtitleInterval() {
    if (IntegerValue(secondsEdit_->text()) > kLongest) {
        secondsEdit_->setText(QString::number(kLongest));
        dialogs_.Tell("时间分段不能超过50秒，以免给服务器造成太大的负担！");
    }
}

void SubtitleIntervalWindow::ClampSubtitleInterval() {
    CapSubtitleInterval();
    if (IntegerValue(secondsEdit_->text()) < kShortest) {
        secondsEdit_->setText(QString::number(kShortest));
        dialogs_.Tell("时间分段不能＜5秒，以免造成意外！");
    }
}

void SubtitleIntervalWindow::ApplySubtitleInterval() {
    ClampSubtitleInterval();
    apply_(secondsEdit_->text());
    dialogs_.Tell("修改完毕！");
    close();
}

}  // namespace vormeli
