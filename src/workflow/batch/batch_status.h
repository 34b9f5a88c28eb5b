#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

#include "toolkit/text_box.h"

namespace vormeli {

// Shows the file that is being recognised, how far it is, and its latest piece.
class BatchStatusGroup : public QGroupBox {
    Q_OBJECT

public:
    BatchStatusGroup();

    void ShowFile(const QString& name);
    void ShowBatchProgress(int percent);
    void ShowPieceText(const QString& text) { pieceText_->SetText(text); }
    QString PercentText() const { return percent_->text(); }

private:
    QLabel* name_;
    QProgressBar* progress_;
    QLabel* percent_;
    TextBox* pieceText_;
};

}  // namespace vormeli
