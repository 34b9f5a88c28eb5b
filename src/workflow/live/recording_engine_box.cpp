/*
 * Offers a fixed table of engines in a combo box and keeps it in step with a shared EngineChoice.
 * A pick by the user goes to that object, and its Changed signal brings the selection back here.
 * The list is refilled whenever the popup opens, and is always a prefix of the table, so that a
 * list index is also a table index.
 */
#include "workflow/live/recording_engine_box.h"

#include <algorithm>
#include <array>

namespace vormeli {

namespace {

struct EngineItem {
    const char* caption;
    Engine engine;
};

// The last one is never offered here; it only shows while it is the choice.
constexpr std::array kItems{
    EngineItem{"捷通华声", Engine::SinoVoice}, EngineItem{"云知声", Engine::Unisound},
    EngineItem{"百度语音", Engine::Baidu},     EngineItem{"谷歌语音", Engine::Google},
    EngineItem{"IBM语音识别", Engine::Ibm},    EngineItem{"[测试] 本机识别", Engine::Iflytek},
};
constexpr int kDomesticItems = 3;
constexpr int kItemsAtFirst = 4;
constexpr int kOfferedItems = 5;

}  // namespace

RecordingEngineBox::RecordingEngineBox(EngineChoice& choice) : choice_(choice) {
    setObjectName("组合框1");
    FillRecordingEngineList(kItemsAtFirst);
    connect(&choice, &EngineChoice::Changed, this, &RecordingEngineBox::ShowChoice);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < kOfferedItems) {
            choice_.SelectEngineFromRecordSettings(kItems.at(index).engine);
        }
    });
}

void RecordingEngineBox::showPopup() {
    FillRecordingEngineList(choice_.ShowsForeignEngines() ? kOfferedItems : kDomesticItems);
    QComboBox::showPopup();
}

void RecordingEngineBox::FillRecordingEngineList(int count) {
    clear();
    for (int i = 0; i < count; ++i) {
        addItem(kItems.at(i).caption);
    }
    ShowChoice();
}

// An engine beyond the listed items gives -1, which shows the placeholder instead: Google is item
// 3, so a list of three shows its caption without offering it.
void RecordingEngineBox::ShowChoice() {
    const auto* item = std::ranges::find(kItems, choice_.Current().engine, &EngineItem::engine);
    const auto index = static_cast<int>(item - kItems.begin());
    setPlaceholderText(item->caption);
    setCurrentIndex(index < count() ? index : -1);
}

}  // namespace vormeli
