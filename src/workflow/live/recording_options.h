#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "core/guarded.h"
#include "core/ini_store.h"
#include "workflow/live/segment_cutter.h"

namespace vormeli {

constexpr const char* kRecognitionKey = "语音转文字";
constexpr const char* kTranslationKey = "自动翻译";

// The meeting page's interval and its two switches. They keep `settings` current, and the settings window
// mirrors itself into them.
class RecordingOptions : public QWidget {
    Q_OBJECT

public:
    RecordingOptions(const UserIni& ini, Guarded<LiveSettings>& settings);

    QString Interval() const { return intervalEdit_->text(); }
    void SetInterval(const QString& text) { intervalEdit_->setText(text); }
    bool Recognizes() const { return recognizeBox_->isChecked(); }
    void SetRecognizes(bool on) { recognizeBox_->setChecked(on); }
    bool Translates() const { return translateBox_->isChecked(); }
    void SetTranslates(bool on) { translateBox_->setChecked(on); }

    void ShowRecordPhase() { intervalLabel_->setText("录制"); }

private:
    QLabel* intervalLabel_;
    QLineEdit* intervalEdit_;
    QCheckBox* recognizeBox_;
    QCheckBox* translateBox_;
};

}  // namespace vormeli
