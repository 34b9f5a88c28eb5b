#include "workflow/live/speaker_panel.h"

#include "core/random.h"
#include "toolkit/controls.h"
#include "toolkit/layouts.h"

namespace vormeli {

namespace {

constexpr int kLastPortrait = 6;

ListView* MakeSpeakerList(QWidget* parent) {
    auto* list = new ListView("超级列表框2", {{"演讲人", 120, true}}, parent);
    QList<QIcon> portraits;
    for (int i = 0; i <= kLastPortrait; ++i) {
        portraits << Picture("speaker-" + QString::number(i));
    }
    list->SetImages(portraits);
    list->setIconSize({28, 28});
    list->setHeaderHidden(true);
    list->SetGridLines(false);
    return list;
}

}  // namespace

AddSpeakerWindow::AddSpeakerWindow(ListView& speakers, Dialogs& dialogs, QWidget* owner)
    : ToolWindow("新增演讲人", owner),
      speakers_(speakers),
      dialogs_(dialogs),
      picker_(MakeSpeakerList(this)),
      nameEdit_(MakeLineEdit("编辑框1")) {
    for (int i = 0; i <= kLastPortrait; ++i) {
        picker_->AppendRow({.texts = {"头像 " + QString::number(i + 1)}, .image = i});
    }
    nameEdit_->setPlaceholderText("例如：王经理");
    QPushButton* add = MakeButton("按钮1", "加入", "person-add", Role::Primary);
    connect(add, &QPushButton::clicked, this, &AddSpeakerWindow::AddSpeaker);
    connect(nameEdit_, &QLineEdit::returnPressed, this, &AddSpeakerWindow::AddSpeaker);
    SetContent(Column({MakeLabel({}, "选择头像（不选则随机）", Role::Muted),
                       {picker_, 1},
                       Row({MakeLabel({}, "称呼"), {nameEdit_, 1}, add})}),
               {300, 356});
    nameEdit_->setFocus();
}

void AddSpeakerWindow::AddSpeaker() {
    if (picker_->SelectedRow() == kNoRow) {
        picker_->SelectRow(RandomBetween(0, kLastPortrait));
    }
    speakers_.AppendRow({.texts = {nameEdit_->text()}, .image = picker_->SelectedRow()});
    nameEdit_->clear();
    dialogs_.Tell("加入完成！");
}

SpeakerPanel::SpeakerPanel(Dialogs& dialogs, QWidget* parent)
    : QGroupBox("演讲人", parent),
      dialogs_(dialogs),
      holder_(new QWidget(this)),
      list_(MakeSpeakerList(holder_)),
      addButton_(MakeButton("按钮2", "增加演讲人", "person-add")),
      randomButton_(MakeButton("按钮50", "随机增加", "dice")) {
    setObjectName("分组框14");
    addButton_->setParent(holder_);
    randomButton_->setParent(holder_);
    list_->SetHint("增加演讲人后\n谁发言就点选谁\n右键可删除");
    connect(list_, &ListView::SelectedRowChanged, this,
            [this] { emit SpeakerChanged(list_->SelectedText(0)); });
    connect(list_, &ListView::RightClicked, this, &SpeakerPanel::DeleteSpeaker);
    connect(addButton_, &QPushButton::clicked, this,
            [this] { OpenToolWindow(addWindow_, *list_, dialogs_, window()); });
    connect(randomButton_, &QPushButton::clicked, this, &SpeakerPanel::AddRandomSpeaker);
}

void SpeakerPanel::Arrange() {
    // The rule's tops count from the holder, which makes room for the title.
    constexpr int kMargin = 10;
    constexpr int kListTop = 16;
    constexpr int kButtonHeight = 30;
    holder_->setGeometry(kMargin, kMargin, width() - 2 * kMargin, height() - kMargin);
    list_->setGeometry(0, kListTop, holder_->width(), list_->height());
    for (QPushButton* button : {addButton_, randomButton_}) {
        button->setGeometry(0, button->y(), holder_->width(), kButtonHeight);
    }
}

void SpeakerPanel::AddRandomSpeaker() {
    list_->AppendRow(
        {.texts = {QString::number(RandomBetween(1, 100))}, .image = RandomBetween(1, kLastPortrait)});
}

void SpeakerPanel::DeleteSpeaker() {
    const RowId id = list_->SelectedId();
    if (id != RowId::None && dialogs_.Confirm("您确认删除【" + list_->SelectedText(0) + "】吗？")) {
        list_->RemoveRow(list_->IndexOf(id));
        emit SpeakerChanged(list_->SelectedText(0));
    }
}

}  // namespace vormeli
