/*
 * Offers the settings of one engine's tab to workers and its buttons to the page as signals. The
 * panel starts no speech itself: its owner answers the signals and calls SetRunning and
 * SaveSettings.
 */
#pragma once

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSlider>

#include "core/guarded.h"
#include "core/ini_store.h"
#include "synthesis/jobs/synthesis_engines.h"

namespace vormeli {

// One engine's tab: its voice, its sliders and its buttons.
class VoicePanel : public QGroupBox {
    Q_OBJECT

public:
    VoicePanel(const VoicePanelForm& form, UserIni ini);

    // Kept current for the workers.
    const Guarded<VoiceSettings>& Settings() const { return settings_; }
    void SaveSettings() const;
    // Locks the start button alone, so voice tests and stopping still work during a job.
    void SetRunning(bool running) { startButton_->setEnabled(!running); }

signals:
    void StartRequested();
    void VoiceTestRequested();
    void PauseRequested();

private:
    QLayout* BuildVoiceRow();
    void BuildCategoryBox();
    void AddSlider(const VoiceSlider& form, QGridLayout* grid);
    QLayout* BuildButtons();
    int StoredNumber(const QString& key, int lowest, int highest, int otherwise) const;
    void FillVoiceList();
    void SaveVoiceCategory();
    void PublishSettings();

    // A reference, so the form must outlive the panel.
    const VoicePanelForm& form_;
    UserIni ini_;
    // Null for an engine without categories.
    QComboBox* categoryBox_ = nullptr;
    QComboBox* voiceBox_;
    // In the order of the form's sliders, index for index.
    QList<QSlider*> sliders_;
    QPushButton* startButton_;
    Guarded<VoiceSettings> settings_;
};

}  // namespace vormeli
