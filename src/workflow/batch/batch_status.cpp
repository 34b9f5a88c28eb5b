/*
 * Builds the group that shows the current file, its progress as a bar and a percentage, and the
 * latest piece of text. ShowFile resets all of it for a new file; ShowBatchProgress keeps bar and
 * label in step.
 */
#include "workflow/batch/batch_status.h"

#include "toolkit/controls.h"
#include "toolkit/layouts.h"

namespace vormeli {

BatchStatusGroup::BatchStatusGroup()
    : QGroupBox("状态显示"),
      name_(MakeLabel("透明标签19", "无")),
      progress_(MakeProgressBar("进度条2")),
      percent_(MakeLabel("透明标签43", "0%")),
      pieceText_(new TextBox("编辑框10")) {
    setObjectName("分组框20");
    // A long name must not widen the group.
    name_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // A fixed width keeps the bar from changing length as the text grows from 0% to 100%.
    percent_->setFixedWidth(40);
    percent_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pieceText_->setReadOnly(true);
    pieceText_->setPlaceholderText("在线引擎刚识别的一段文字");
    QBoxLayout* content = Column({Row({MakeLabel({}, "当前文件", Role::Muted), {name_, 1}}),
                                  Row({MakeLabel({}, "识别进度", Role::Muted), {progress_, 1}, percent_}),
                                  {pieceText_, 1}},
                                 6);
    content->setContentsMargins(12, 6, 12, 10);
    setLayout(content);
}

void BatchStatusGroup::ShowFile(const QString& name) {
    name_->setText(name);
    pieceText_->clear();
    ShowBatchProgress(0);
}

void BatchStatusGroup::ShowBatchProgress(int percent) {
    // QProgressBar ignores a value outside its range, whereas the label shows whatever number
    // comes in.
    progress_->setValue(percent);
    percent_->setText(QString::number(percent) + '%');
}

}  // namespace vormeli
