#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "audio/wav/wav_header.h"

namespace vormeli {

// The box that takes a recording, and what is known of the one in it.
class SourceGroup : public QGroupBox {
    Q_OBJECT

public:
    SourceGroup();

    // Leaves the duration and the bit rate as they are.
    void ShowNoFile();
    void ShowName(const QString& name) { nameEdit_->setText(name); }
    void ShowPath(const QString& path);
    void ShowMeasures(const WavHeader& header);
    void ClearMeasures();
    void ShowHelpButton(bool shown);

    QString Path() const { return pathEdit_->text(); }
    // 0 when the file has not been measured.
    int Seconds() const;
    QWidget* DropZone() const { return nameEdit_; }

signals:
    void PathChanged(const QString& path);
    void PickRequested();
    void ConversionRequested();
    void HelpRequested();

private:
    QLineEdit* nameEdit_;
    QLineEdit* pathEdit_;
    QLineEdit* secondsEdit_;
    QLineEdit* bitRateEdit_;
    QPushButton* helpButton_;
};

}  // namespace vormeli
