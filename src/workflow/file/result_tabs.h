#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <atomic>

#include "toolkit/text_box.h"
#include "web/translation/translator.h"
#include "workflow/file/piece_text_box.h"

namespace vormeli {

// The recognised text, its translation, and the tip line beside their tabs.
class ResultTabs : public QTabWidget {
    Q_OBJECT

public:
    enum Tab { kText, kTranslation, kProofreading };

    explicit ResultTabs(Translator& translator);

    PieceTextBox& Result() const { return *result_; }
    TextBox& Translation() const { return *translation_; }
    // Safe on any thread.
    bool WantsTranslation() const { return wantsTranslation_; }

    void ShowTip(const QString& tip);
    // Covers the tips, which change by themselves, until a click or an empty notice uncovers them.
    void ShowNotice(const QString& notice, bool alarming = false);
    void Arrange();

signals:
    void TipClicked();
    void ProofreadingRequested();
    void SourceLanguageChosen(const QString& name);
    void TargetLanguageChosen(const QString& name);
    void WholeTranslationRequested();
    void TranslationSaveRequested();

private:
    QGroupBox* BuildTranslationGroup(Translator& translator);
    void ShowOnTipLine(const QString& text, const QColor& color);

    PieceTextBox* result_;
    TextBox* translation_;
    QGroupBox* translationGroup_;
    QLabel* tipLabel_;
    QString tip_;
    bool noticeShown_ = false;
    std::atomic<bool> wantsTranslation_ = false;
};

}  // namespace vormeli
