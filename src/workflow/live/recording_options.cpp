/*
 * Shows the interval and two switches, and publishes their changes to the shared LiveSettings.
 * Interval text also goes to the ini store, whereas the recognition switch is stored only when the
 * user clicks it. The setters work through the same widget signals, so a change made by another
 * window is published too.
 */
#include "workflow/live/recording_options.h"

#include <algorithm>

#include "core/text.h"
#include "toolkit/controls.h"
#include "toolkit/layouts.h"

namespace vormeli {

namespace {

constexpr const char* kIntervalKey = "识别间隔";

// Stored numbers outside 1 to 3600 give way to the default: "0" and "4000" both yield "10".
QString StoredInterval(const UserIni& ini) {
    const QString stored = ini.Read(kIntervalKey);
    const int seconds = IntegerValue(stored);
    return seconds >= 1 && seconds <= kLongestIntervalSeconds ? stored
                                                              : QString::number(kDefaultIntervalSeconds);
}

}  // namespace

RecordingOptions::RecordingOptions(const UserIni& ini, Guarded<LiveSettings>& settings)
    : intervalLabel_(MakeLabel("透明标签1", "识别间隔")),
      intervalEdit_(MakeLineEdit("编辑框2", {}, 56)),
      recognizeBox_(MakeCheckBox("选择框1", "开启", !ini.IsOff(kRecognitionKey))),
      translateBox_(MakeCheckBox("选择框11", "语音自动翻译", ini.IsOn(kTranslationKey))) {
    const auto publish = [this, &settings] {
        const int seconds = IntegerValue(Interval());
        settings.Update([&](LiveSettings& live) {
            // A box that is empty for a moment must not disturb a running recording.
            if (seconds >= 1) {
                // 5000 is written to the ini store as typed, but published as 3600.
                live.intervalSeconds = std::min(seconds, kLongestIntervalSeconds);
            }
            live.recognize = Recognizes();
            live.translate = Translates();
        });
    };
    connect(intervalEdit_, &QLineEdit::textChanged, this, [ini, publish](const QString& text) {
        if (!text.isEmpty()) {
            ini.Write(kIntervalKey, text);
        }
        publish();
    });
    connect(recognizeBox_, &QCheckBox::toggled, this, publish);
    connect(translateBox_, &QCheckBox::toggled, this, publish);
    // The settings window goes by the key, and would switch recognition on again behind the user's back.
    connect(recognizeBox_, &QCheckBox::clicked, this,
            [ini](bool on) { ini.WriteSwitch(kRecognitionKey, on); });
    // This must follow the connections: the textChanged it causes publishes the first values of
    // all three controls.
    SetInterval(StoredInterval(ini));

    intervalEdit_->setAlignment(Qt::AlignCenter);
    setLayout(Row({Row({intervalLabel_, intervalEdit_, MakeLabel({}, "秒")}),
                   Row({MakeLabel({}, "开启转文字"), recognizeBox_}), translateBox_},
                  3 * kGap));
}

}  // namespace vormeli
