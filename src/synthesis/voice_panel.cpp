/*
 * Builds an engine's tab from its form and keeps a settings value that workers read while the user
 * changes the controls. Any change of voice or slider leads to PublishSettings, which replaces
 * that value as a whole; SaveSettings later writes it to the ini. Where the form lists no voices,
 * a category box is added and its choice fills the voice list. The buttons are only passed on as
 * signals.
 */
#include "synthesis/voice_panel.h"

#include <QAbstractItemView>

#include <functional>
#include <utility>

#include "core/text.h"
#include "synthesis/iflytek/voice_table.h"
#include "toolkit/controls.h"
#include "toolkit/layouts.h"
#include "toolkit/picture_box.h"

namespace vormeli {

namespace {

constexpr const char* kCategoryKey = "性别";

// QComboBox has no signal for a list that closes without a choice.
class ClosingComboBox : public QComboBox {
public:
    explicit ClosingComboBox(std::function<void()> onListClosed) : onListClosed_(std::move(onListClosed)) {}

    void hidePopup() override {
        // Asked before the base class closes the list, since afterwards it is hidden in any case.
        // hidePopup can also be called on a closed list, and that must not count as closing.
        const bool wasOpen = view()->isVisible();
        QComboBox::hidePopup();
        if (wasOpen) {
            onListClosed_();
        }
    }

private:
    std::function<void()> onListClosed_;
};

}  // namespace

VoicePanel::VoicePanel(const VoicePanelForm& form, UserIni ini)
    : form_(form),
      ini_(std::move(ini)),
      voiceBox_(MakeComboBox(form.voiceBox, {})),
      startButton_(MakeButton(form.startButton, "开始转换", "speak", Role::Primary)) {
    setObjectName(form.group);
    setFlat(true);
    QLayout* voiceRow = BuildVoiceRow();
    auto* sliders = new QGridLayout;
    sliders->setSpacing(kGap);
    for (const VoiceSlider& slider : form.sliders) {
        AddSlider(slider, sliders);
    }
    QLayout* content = Column({voiceRow, sliders, Stretch(), BuildButtons()});
    content->setContentsMargins(2, kGap, 2, 0);
    setLayout(content);

    // Connected after the stored voice is set, so building the row does not publish through this
    // signal. The call below then publishes the starting state with all sliders in place.
    connect(voiceBox_, &QComboBox::currentIndexChanged, this, &VoicePanel::PublishSettings);
    PublishSettings();
}

QLayout* VoicePanel::BuildVoiceRow() {
    QBoxLayout* row = Row({MakeLabel({}, form_.voiceLabel), {voiceBox_, 1}});
    voiceBox_->setAccessibleName(form_.voiceLabel);
    for (const CloudVoice& voice : form_.voices) {
        voiceBox_->addItem(voice.name);
    }
    // Inserted at 0 and 1, the category label and box come before the voice that is already in the
    // row.
    if (form_.voices.empty()) {
        BuildCategoryBox();
        row->insertWidget(0, MakeLabel({}, "性别选择"));
        row->insertWidget(1, categoryBox_);
    }
    // Needs the filled box, as the count sets the range: with 5 voices a stored 7 is refused and
    // gives 0.
    voiceBox_->setCurrentIndex(StoredNumber(form_.voiceKey, 0, voiceBox_->count() - 1, 0));
    return row;
}

void VoicePanel::BuildCategoryBox() {
    categoryBox_ = new ClosingComboBox([this] { FillVoiceList(); });
    categoryBox_->setObjectName("组合框1");
    categoryBox_->setAccessibleName("性别选择");
    categoryBox_->addItems(VoiceCategories());
    categoryBox_->setCurrentIndex(StoredNumber(kCategoryKey, 0, categoryBox_->count() - 1, 0));
    // Called by hand, because the stored category was set before the signals are connected.
    FillVoiceList();
    // Stays locked until the user picks a category: activated, unlike currentIndexChanged, is not
    // sent for changes made by the program.
    voiceBox_->setEnabled(false);
    voiceBox_->setToolTip("先选择性别，再选择声音");
    // The keyboard and the wheel change the category without opening the list.
    connect(categoryBox_, &QComboBox::currentIndexChanged, this, &VoicePanel::FillVoiceList);
    connect(categoryBox_, &QComboBox::activated, this, &VoicePanel::SaveVoiceCategory);
}

// Positions run from 1 to the form's maximum. With no stored position under the panel's
// slidersStoredKey, or 0 there, the slider's own key is not even read.
void VoicePanel::AddSlider(const VoiceSlider& form, QGridLayout* grid) {
    const bool stored = !form.key.isEmpty() && IntegerValue(ini_.Read(form_.slidersStoredKey)) != 0;
    QSlider* slider =
        MakeSlider(form.name, 1, form.maximum,
                   stored ? StoredNumber(form.key, 1, form.maximum, form.initial) : form.initial);
    slider->setPageStep(1);
    slider->setAccessibleName(form.label);
    QLabel* position = MakeLabel({}, QString::number(slider->value()), Role::Muted);
    position->setFixedWidth(20);
    position->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(slider, &QSlider::valueChanged, position, qOverload<int>(&QLabel::setNum));
    connect(slider, &QSlider::valueChanged, this, &VoicePanel::PublishSettings);

    // The size before the append is the row, so the first slider gets row 0.
    const int row = int(sliders_.size());
    grid->addWidget(MakeLabel({}, form.label), row, 0);
    grid->addWidget(slider, row, 1);
    grid->addWidget(position, row, 2);
    // Must keep the order of form_.sliders, since PublishSettings pairs the two lists by index.
    sliders_ << slider;
}

QLayout* VoicePanel::BuildButtons() {
    auto* test =
        new PictureBox(form_.testPicture, Icon("headphones", kAccentColor), {22, 22}, "试听这个声音");
    QPushButton* stop = MakeButton(form_.stopButton, "停止播放", "stop");
    startButton_->setMinimumWidth(130);
    connect(test, &PictureBox::pressed, this, &VoicePanel::VoiceTestRequested);
    connect(stop, &QPushButton::clicked, this, &VoicePanel::PauseRequested);
    connect(startButton_, &QPushButton::clicked, this, &VoicePanel::StartRequested);
    return Row({MakeLabel({}, "试听声音"), test, Stretch(), stop, startButton_});
}

// A number outside the range is replaced and not clamped: 12 in a range of 1 to 10 with a fallback
// of 5 gives 5. An empty key gives the fallback without reading the ini.
int VoicePanel::StoredNumber(const QString& key, int lowest, int highest, int otherwise) const {
    const int stored = key.isEmpty() ? otherwise : IntegerValue(ini_.Read(key));
    return stored >= lowest && stored <= highest ? stored : otherwise;
}

// Refilling selects the first voice again, even when the category is the same as before.
void VoicePanel::FillVoiceList() {
    {
        // A running job must never see the empty list in between.
        const QSignalBlocker blocker(voiceBox_);
        voiceBox_->clear();
        voiceBox_->addItems(VoiceNames(categoryBox_->currentIndex()));
    }
    // The blocked signals would have done this; without it workers would go on with a voice of the
    // old category.
    PublishSettings();
}

void VoicePanel::SaveVoiceCategory() {
    voiceBox_->setEnabled(true);
    ini_.Write(kCategoryKey, QString::number(categoryBox_->currentIndex()));
}

// Builds the whole value first and sets it in one call. While the panel is being built sliders_
// may still be empty, and the loop then does nothing.
void VoicePanel::PublishSettings() {
    VoiceSettings settings{.voice = voiceBox_->currentIndex(), .voiceName = voiceBox_->currentText()};
    for (qsizetype index = 0; index < sliders_.size(); ++index) {
        // The form's member pointer names the field of VoiceSettings that this slider fills.
        settings.*form_.sliders[index].position = sliders_[index]->value();
    }
    settings_.Set(settings);
}

// Writes the published value, the same one the workers read. An engine without a voice key stores
// nothing here, its sliders included.
void VoicePanel::SaveSettings() const {
    if (form_.voiceKey.isEmpty()) {
        return;
    }
    const VoiceSettings settings = settings_.Get();
    IniValues values;
    if (categoryBox_) {
        values.append({kCategoryKey, QString::number(categoryBox_->currentIndex())});
    }
    values.append({form_.voiceKey, QString::number(settings.voice)});
    for (const VoiceSlider& slider : form_.sliders) {
        values.append({slider.key, QString::number(settings.*slider.position)});
    }
    ini_.Write(values);
}

}  // namespace vormeli
