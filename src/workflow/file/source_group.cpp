#include "workflow/file/source_group.h"

#include <cmath>

#include "core/text.h"
#include "toolkit/controls.h"
#include "toolkit/events.h"
#include "toolkit/keys.h"
#include "toolkit/layouts.h"
#include "workflow/loading/load_texts.h"

namespace vormeli {

SourceGroup::SourceGroup()
    : QGroupBox("添加录音文件"),
      nameEdit_(MakeLineEdit("编辑框8", kIdleFileText)),
      pathEdit_(MakeLineEdit("编辑框5")),
      secondsEdit_(MakeLineEdit("编辑框12", {}, 60)),
      bitRateEdit_(MakeLineEdit("编辑框13", {}, 48)),
      helpButton_(MakeButton("按钮27", "教程", "help")) {
    setObjectName("分组框17");
    for (QLineEdit* edit : {nameEdit_, pathEdit_, secondsEdit_, bitRateEdit_}) {
        edit->setReadOnly(true);
    }
    SetRole(nameEdit_, Role::DropZone);
    nameEdit_->setAlignment(Qt::AlignCenter);
    nameEdit_->setCursor(Qt::PointingHandCursor);
    nameEdit_->setAccessibleName("录音文件");
    nameEdit_->setFixedHeight(48);
    helpButton_->setFixedSize(88, 48);
    pathEdit_->setPlaceholderText("用于识别的文件");

    QPushButton* convert = MakeButton("按钮19", "转换", "refresh");
    convert->setToolTip("把文件转换成百度或云知声引擎需要的格式");
    QLayout* content =
        Column({Row({nameEdit_, helpButton_}), pathEdit_,
                Row({MakeLabel({}, "时长", Role::Muted), secondsEdit_, MakeLabel({}, "秒　码率", Role::Muted),
                     bitRateEdit_, MakeLabel({}, "kbps", Role::Muted), Stretch(), convert})},
               6);
    content->setContentsMargins(10, 4, 10, 8);
    setLayout(content);
    ShowHelpButton(true);

    OnDoubleClick(nameEdit_, [this] { emit PickRequested(); });
    OnKeyPress(nameEdit_, [this](Hotkey key) {
        const bool picks = key == Hotkey{kKeyEnter};
        if (picks) {
            emit PickRequested();
        }
        return picks;
    });
    connect(pathEdit_, &QLineEdit::textChanged, this, &SourceGroup::PathChanged);
    connect(convert, &QPushButton::clicked, this, &SourceGroup::ConversionRequested);
    connect(helpButton_, &QPushButton::clicked, this, &SourceGroup::HelpRequested);
}

void SourceGroup::ShowNoFile() {
    ShowName(kIdleFileText);
    ShowPath({});
}

void SourceGroup::ShowPath(const QString& path) {
    pathEdit_->setText(path);
    pathEdit_->setToolTip(path.toHtmlEscaped());
}

void SourceGroup::ShowMeasures(const WavHeader& header) {
    secondsEdit_->setText(QString::number(static_cast<qint64>(std::ceil(header.Seconds() - 1e-7))));
    bitRateEdit_->setText(DecimalText(static_cast<double>(header.byteRate) * 8 / 1000, 3));
}

void SourceGroup::ClearMeasures() {
    secondsEdit_->clear();
    bitRateEdit_->clear();
}

void SourceGroup::ShowHelpButton(bool shown) {
    helpButton_->setHidden(!shown);
    nameEdit_->setFixedWidth(shown ? 283 : 379);
}

int SourceGroup::Seconds() const {
    return IntegerValue(secondsEdit_->text());
}

}  // namespace vormeli
