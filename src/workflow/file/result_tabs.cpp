#include "workflow/file/result_tabs.h"

#include <QTabBar>

#include "toolkit/controls.h"
#include "toolkit/events.h"
#include "toolkit/keys.h"
#include "toolkit/layouts.h"

namespace vormeli {

namespace {

void SelectAllOnCtrlA(QWidget* box) {
    OnKeyPress(box, [box](Hotkey key) {
        const bool selects = key == Hotkey{'A', kCtrl};
        if (selects) {
            SelectAllText(box);
        }
        return selects;
    });
}

// The resize rule sizes the box, so its tab has no layout.
QWidget* TabAround(TextBox* box, const QString& hint) {
    auto* tab = new QWidget;
    box->setParent(tab);
    box->move(3, 0);
    box->setPlaceholderText(hint);
    SelectAllOnCtrlA(box);
    return tab;
}

}  // namespace

ResultTabs::ResultTabs(Translator& translator)
    : result_(new PieceTextBox("编辑框6")),
      translation_(new TextBox("编辑框1")),
      translationGroup_(BuildTranslationGroup(translator)),
      tipLabel_(MakeLabel("透明标签26", {})) {
    setObjectName("高级选择夹3");
    addTab(TabAround(result_, "先勾选录音的语言，再把录音或视频文件拖进来，识别出的文字会显示在这里。"),
           " 文本显示 ");
    addTab(TabAround(translation_, "勾选“开启翻译功能”后，识别结果的译文会显示在这里。"), "译文");
    addTab(new QWidget, "文稿校对");
    translationGroup_->setParent(widget(kTranslation));
    tipLabel_->setParent(this);
    ShowTip("录音越清晰，识别越准确。");

    OnLeftPress(tipLabel_, [this] {
        ShowNotice({});
        emit TipClicked();
    });
    connect(this, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == kProofreading) {
            setCurrentIndex(kText);
            emit ProofreadingRequested();
        }
    });
}

QGroupBox* ResultTabs::BuildTranslationGroup(Translator& translator) {
    QCheckBox* enabled = MakeCheckBox("选择框10", "开启翻译功能");
    connect(enabled, &QCheckBox::toggled, this, [this](bool ticked) { wantsTranslation_ = ticked; });

    const auto languageBox = [&](const QString& name, QString TranslateLanguages::*side, auto chosen) {
        QComboBox* box = MakeComboBox(name, TranslateLanguageNames());
        box->setCurrentText(translator.textTabLanguages.Get().*side);
        connect(box, &QComboBox::currentTextChanged, this, [&translator, side](const QString& language) {
            translator.textTabLanguages.Update([&](TranslateLanguages& pair) { pair.*side = language; });
        });
        connect(box, &QComboBox::textActivated, this, chosen);
        return box;
    };
    QComboBox* from = languageBox("原语言框1", &TranslateLanguages::from, &ResultTabs::SourceLanguageChosen);
    QComboBox* to = languageBox("被转语言框1", &TranslateLanguages::to, &ResultTabs::TargetLanguageChosen);
    QLabel* arrow = MakeLabel("透明标签17", "↓", Role::Muted);
    arrow->setAlignment(Qt::AlignCenter);

    QPushButton* translate = MakeButton("按钮41", "全文翻译", "translate");
    QPushButton* save = MakeButton("按钮26", "保存文字", "save");
    connect(translate, &QPushButton::clicked, this, &ResultTabs::WholeTranslationRequested);
    connect(save, &QPushButton::clicked, this, &ResultTabs::TranslationSaveRequested);

    QLayout* content = Column({enabled, Column({from, arrow, to}, 0), Stretch(), translate, save}, 5);
    QGroupBox* group = MakeGroup("分组框26", "翻译设置", content);
    content->setContentsMargins(6, 2, 6, 6);
    return group;
}

void ResultTabs::ShowTip(const QString& tip) {
    tip_ = tip;
    if (!noticeShown_) {
        ShowNotice({});
    }
}

void ResultTabs::ShowNotice(const QString& notice, bool alarming) {
    noticeShown_ = !notice.isEmpty();
    if (!noticeShown_) {
        ShowOnTipLine(tip_, kMutedColor);
    } else {
        ShowOnTipLine(notice, alarming ? kDangerColor : kAccentColor);
    }
}

void ResultTabs::ShowOnTipLine(const QString& text, const QColor& color) {
    QPalette colors = tipLabel_->palette();
    colors.setColor(QPalette::WindowText, color);
    tipLabel_->setPalette(colors);
    tipLabel_->setText(text);
    tipLabel_->setToolTip("<p>" + text.toHtmlEscaped() + "</p>");
}

void ResultTabs::Arrange() {
    const QSize strip = tabBar()->sizeHint();
    const int tipLeft = strip.width() + 2 * kGap;
    tipLabel_->setGeometry(tipLeft, 0, width() - tipLeft, strip.height());
    const int groupLeft = translation_->geometry().right() + 3;
    translationGroup_->setGeometry(groupLeft, translation_->y(), width() - groupLeft - 4,
                                   translation_->height());
}

}  // namespace vormeli
