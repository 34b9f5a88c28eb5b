#include "workspace/captions/caption_settings_window.h"

#include <QTimer>

#include "toolkit/controls.h"
#include "toolkit/layouts.h"

namespace vormeli {

struct CaptionSettingsWindow::ColorSet {
    QString subject;
    QString labelName;
    int firstPicker;
    std::array<QColor, 3> colors;
    QString modeBoxName;
};

CaptionSettingsWindow::CaptionSettingsWindow(QuorinLyricsWindow& captionWindow, Dialogs& dialogs,
                                             QWidget* owner)
    : ToolWindow("会议字幕显示设置", owner), captionWindow_(captionWindow) {
    SetContent(Row({{MakeFontGroup(), 1}, {MakeColorGroup(dialogs), 1}}), {478, 256});
    (new QTimer(this))->setObjectName("时钟1");
}

void CaptionSettingsWindow::ApplyCaptionFont() {
    captionWindow_.SetFont(faceBox_->currentText(), sizeBox_->currentText().toInt(), boldBox_->isChecked(),
                           italicBox_->isChecked(), underlineBox_->isChecked());
    captionWindow_.Render();
}

void CaptionSettingsWindow::ApplyCaptionColors() {
    captionWindow_.SetTextColors(text_.Colors());
    captionWindow_.SetHighlightColors(highlight_.Colors());
    captionWindow_.Render();
}

CaptionColors CaptionSettingsWindow::ColorControls::Colors() const {
    return {pickers[0]->Color(), pickers[1]->Color(), pickers[2]->Color(),
            GradientMode(mode->currentIndex())};
}

QWidget* CaptionSettingsWindow::MakeFontGroup() {
    faceBox_ = MakeComboBox("组合框1", {"黑体", "楷体", "微软雅黑"}, 1);
    sizeBox_ = MakeComboBox("组合框2", {"30", "40", "45", "50", "55", "60"}, 1);
    boldBox_ = MakeCheckBox("选择框2", "字体加粗", true);
    italicBox_ = MakeCheckBox("选择框3", "字体倾斜");
    underlineBox_ = MakeCheckBox("选择框4", "字体下划线");
    for (QComboBox* box : {faceBox_, sizeBox_}) {
        connect(box, &QComboBox::activated, this, &CaptionSettingsWindow::ApplyCaptionFont);
    }
    for (QCheckBox* box : {boldBox_, italicBox_, underlineBox_}) {
        connect(box, &QCheckBox::clicked, this, &CaptionSettingsWindow::ApplyCaptionFont);
    }

    auto* form = new QFormLayout;
    form->addRow(MakeLabel("标签3", "字体名称："), faceBox_);
    form->addRow("字体大小：", sizeBox_);
    form->addRow("字体样式：", boldBox_);
    form->addRow(QString(), italicBox_);
    form->addRow(QString(), underlineBox_);
    return MakeApplyGroup("字体设置", form, "按钮2", &CaptionSettingsWindow::ApplyCaptionFont);
}

QWidget* CaptionSettingsWindow::MakeColorGroup(Dialogs& dialogs) {
    auto* form = new QFormLayout;
    text_ = AddColorRows(form, {"文字", "标签4", 1, {Qt::red, Qt::yellow, Qt::black}, "组合框3"}, dialogs);
    highlight_ =
        AddColorRows(form, {"高亮", {}, 4, {QColor(0, 136, 255), Qt::cyan, Qt::black}, "组合框4"}, dialogs);
    return MakeApplyGroup("字体颜色", form, "按钮3", &CaptionSettingsWindow::ApplyCaptionColors);
}

CaptionSettingsWindow::ColorControls CaptionSettingsWindow::AddColorRows(QFormLayout* form,
                                                                         const ColorSet& set,
                                                                         Dialogs& dialogs) {
    constexpr std::array kPickerRoles{"颜色1", "颜色2", "边框"};
    ColorControls controls;
    for (int i = 0; i < int(controls.pickers.size()); ++i) {
        auto* picker =
            new ColorPicker("颜色选择器" + QString::number(set.firstPicker + i), set.colors[i], dialogs);
        picker->setAccessibleName(set.subject + kPickerRoles[i]);
        connect(picker, &ColorPicker::ColorChosen, this, &CaptionSettingsWindow::ApplyCaptionColors);
        controls.pickers[i] = picker;
    }
    controls.mode =
        MakeComboBox(set.modeBoxName, {"无渐变", "两色渐变", "三色渐变"}, int(GradientMode::TwoColors));
    connect(controls.mode, &QComboBox::activated, this, &CaptionSettingsWindow::ApplyCaptionColors);

    form->addRow(MakeLabel(set.labelName, set.subject + "颜色："),
                 Row({controls.pickers[0], controls.pickers[1]}));
    form->addRow(set.subject + "边框：", Row({{controls.pickers[2], 1}}));
    form->addRow(set.subject + "渐变：", controls.mode);
    return controls;
}

QWidget* CaptionSettingsWindow::MakeApplyGroup(const QString& caption, QFormLayout* form,
                                               const QString& buttonName,
                                               void (CaptionSettingsWindow::*apply)()) {
    form->setSpacing(kGap);
    QPushButton* button = MakeButton(buttonName, "立即设置");
    connect(button, &QPushButton::clicked, this, apply);
    return MakeGroup(caption, caption, Column({form, Stretch(), button}));
}

}  // namespace vormeli
