#include "shell/guide_page.h"

#include <array>

#include "toolkit/controls.h"
#include "toolkit/events.h"
#include "toolkit/layouts.h"

namespace vormeli {

namespace {

struct JobCard {
    const char* control;
    const char* caption;
    const char* icon;
    const char* heading;
    const char* description;
    void (GuidePage::*chosen)();
};

constexpr std::array kJobCards{
    JobCard{"按钮17", "录音文件转换成文字", "file-text", "录音转文字",
            "拖入音频或视频即可识别，中断后还能接着识别。", &GuidePage::FileRecognitionRequested},
    JobCard{"按钮8", "我只需要进行录音", "microphone", "会议录音",
            "录下麦克风或电脑的声音，完整保存，会后再转成文字。", &GuidePage::RecordOnlyRequested},
    JobCard{"按钮16", "文稿校对功能", "proofread", "文稿校对",
            "边听边改，用快捷键控制播放，标注说话人，导出文档。", &GuidePage::ProofreadingRequested},
    JobCard{"按钮4", "帮助文档", "help", "使用帮助", "在浏览器中打开在线帮助手册，了解每项功能的用法。",
            &GuidePage::HelpPageRequested},
};

struct HelpButton {
    const char* control;
    const char* caption;
    int line;
    bool forBeginners;
};

constexpr std::array kHelpButtons{
    HelpButton{"按钮28", "会议录音教程", 2, true},
    HelpButton{"按钮18", "速录听打教程", 3, false},
    HelpButton{"按钮29", "批量转换教程", 4, true},
    HelpButton{"按钮54", "文字转语音教程", 5, false},
};

}  // namespace

GuidePage::GuidePage() : banner_(new PictureBox("图片框1", Picture("banner-1"), {560, 120})) {
    connect(banner_, &PictureBox::clicked, this, &GuidePage::BannerClicked);
    OnContextMenu(banner_, [this](QPoint) { emit BannerRightClicked(); });

    QLabel* logo = MakeLabel({}, {});
    logo->setPixmap(Picture("vormeli").pixmap(QSize(72, 72), devicePixelRatio()));
    QLayout* welcome = Column({Stretch(), MakeLabel({}, "欢迎使用 Vormeli", Role::Headline),
                               MakeLabel({}, "把会议和录音变成可以修改的文字", Role::Muted), Stretch()},
                              4);
    QWidget* content =
        Panel(Column({Row({logo, welcome, Stretch(), banner_}, 16), BuildJobCards(), BuildTutorials()}, 20));
    content->setMaximumWidth(1040);
    setLayout(Column({Stretch(), Row({Stretch(), {content, 1000}, Stretch()}), Stretch()}));
}

void GuidePage::ShowTutorialButtons(bool shown) {
    for (QPushButton* button : tutorialButtons_) {
        button->setVisible(shown);
    }
}

QLayout* GuidePage::BuildJobCards() {
    QBoxLayout* cards = Row({}, 12);
    for (const JobCard& job : kJobCards) {
        QLabel* icon = MakeLabel({}, {});
        icon->setPixmap(Icon(job.icon, kAccentColor).pixmap(QSize(40, 40), devicePixelRatio()));
        QLabel* description = MakeLabel({}, job.description, Role::Muted);
        description->setWordWrap(true);
        description->setAlignment(Qt::AlignTop);
        description->setMinimumHeight(44);
        QPushButton* button =
            MakeButton(job.control, job.caption, job.icon, cards->count() == 0 ? Role::Primary : Role::Plain);
        button->setMinimumHeight(36);
        connect(button, &QPushButton::clicked, this, job.chosen);

        QGroupBox* card = MakeGroup(
            {}, {}, Column({icon, MakeLabel({}, job.heading, Role::Heading), {description, 1}, button}));
        card->layout()->setContentsMargins(16, 16, 16, 16);
        cards->addWidget(card, 1);
    }
    return cards;
}

QWidget* GuidePage::BuildTutorials() {
    QBoxLayout* row = Row({MakeLabel({}, "视频教程", Role::Heading), Stretch()});
    for (const HelpButton& help : kHelpButtons) {
        QPushButton* button = MakeButton(help.control, help.caption, "play");
        connect(button, &QPushButton::clicked, this, [this, help] { emit HelpLinkRequested(help.line); });
        row->addWidget(button);
        if (help.forBeginners) {
            tutorialButtons_ << button;
        }
    }
    QGroupBox* group = MakeGroup({}, {}, row);
    row->setContentsMargins(16, 12, 16, 12);
    return group;
}

}  // namespace vormeli
