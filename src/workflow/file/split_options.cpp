#include "workflow/file/split_options.h"

#include "toolkit/controls.h"
#include "toolkit/layouts.h"

namespace vormeli {

SplitOptions::SplitOptions(SharedPreferences& preferences)
    : bySizeBox_(MakeCheckBox("选择框2", "快速显示录音中的文本（如果需要修正，请使用“速录听打”功能）", true)),
      timedBox_(MakeCheckBox("选择框8", "速录听打模式（时间间隔")),
      intervalEdit_(MakeLineEdit("编辑框16", preferences.Get().pieceSeconds, 44)) {
    setObjectName("识别方式设置");
    setAccessibleName("识别方式设置");
    // The long caption has to fit beneath the source group.
    QFont smaller = font();
    smaller.setPixelSize(12);
    setFont(smaller);
    intervalEdit_->setAccessibleName("时间间隔（秒）");
    intervalEdit_->setAlignment(Qt::AlignCenter);
    QLayout* content =
        Column({bySizeBox_, Row({timedBox_, intervalEdit_, MakeLabel({}, "秒）"), Stretch()}, 4)}, 2);
    content->setContentsMargins(10, 6, 0, 6);
    setLayout(content);

    connect(bySizeBox_, &QCheckBox::clicked, this, [this] { bySizeBox_->setChecked(true); });
    connect(intervalEdit_, &QLineEdit::textChanged, this, [&preferences](const QString& text) {
        preferences.Update([&](Preferences& values) { values.pieceSeconds = text; });
    });
}

}  // namespace vormeli
