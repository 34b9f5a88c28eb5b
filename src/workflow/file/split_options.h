#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

#include "core/preferences.h"

namespace vormeli {

// How a long recording is cut.
class SplitOptions : public QGroupBox {
    Q_OBJECT

public:
    explicit SplitOptions(SharedPreferences& preferences);

    bool BySize() const { return bySizeBox_->isChecked(); }
    bool Timed() const { return timedBox_->isChecked(); }
    void UntickTimed() { timedBox_->setChecked(false); }
    QString Interval() const { return intervalEdit_->text(); }
    void SetInterval(const QString& seconds) { intervalEdit_->setText(seconds); }

private:
    QCheckBox* bySizeBox_;
    QCheckBox* timedBox_;
    QLineEdit* intervalEdit_;
};

}  // namespace vormeli
