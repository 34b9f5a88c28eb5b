#pragma once

#include <QPushButton>

#include "toolkit/page.h"
#include "toolkit/picture_box.h"

namespace vormeli {

// Leads a newcomer to the main jobs.
class GuidePage : public Page {
    Q_OBJECT

public:
    GuidePage();

    void ShowBanner(const QIcon& picture) { banner_->setIcon(picture); }
    void ShowTutorialButtons(bool shown);

signals:
    void FileRecognitionRequested();
    void RecordOnlyRequested();
    void ProofreadingRequested();
    void HelpPageRequested();
    // A line of the server's help links, from 1.
    void HelpLinkRequested(int line);
    void BannerClicked();
    void BannerRightClicked();

private:
    QLayout* BuildJobCards();
    QWidget* BuildTutorials();

    PictureBox* banner_;
    QList<QPushButton*> tutorialButtons_;
};

}  // namespace vormeli
