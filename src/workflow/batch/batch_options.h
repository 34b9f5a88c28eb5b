#pragma once

#include <QGroupBox>

#include "core/ini_store.h"

namespace vormeli {

struct BatchOptions {
    bool writeDoc = false;
    bool writeSubtitles = false;
    bool playSound = false;
    bool showMessage = false;
    bool shutDown = false;
};

// The five boxes, each remembered in user.ini.
class BatchOptionsGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit BatchOptionsGroup(const UserIni& ini);

    const BatchOptions& Options() const { return options_; }

signals:
    void SubtitlesTicked();

private:
    BatchOptions options_;
};

}  // namespace vormeli
