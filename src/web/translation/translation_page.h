#pragma once

#include <QComboBox>

#include "core/workers.h"
#include "toolkit/dialogs.h"
#include "toolkit/page.h"
#include "toolkit/text_box.h"
#include "web/translation/translator.h"

namespace vormeli {

// Appends a translated piece to what the box holds, apart from it where the language writes words apart.
void AppendTranslatedPiece(TextBox& box, const QString& piece, const QString& language);

class TranslationPage : public Page {
    Q_OBJECT

public:
    TranslationPage(Translator& translator, Dialogs& dialogs);

    void SetSourceLanguage(const QString& name) { fromBox_->setCurrentText(name); }
    void SetTargetLanguage(const QString& name) { toBox_->setCurrentText(name); }
    // The same, and a name can be typed into the box from then on.
    void TypeSourceLanguage(const QString& name);
    void TypeTargetLanguage(const QString& name);
    void TranslateWholeText(const QString& text);

    void PrepareToClose() override { workers_.AbandonAll(); }

signals:
    void TextExportRequested(const QString& text, const QString& proposedName);

private:
    void TranslatePanelText();
    void ReportFailedPieces(const QStringList& numbers);
    void ClearTranslationSource() { sourceBox_->SetText({}); }
    void ClearTranslationResult();
    void ExportTranslationResult() { emit TextExportRequested(resultBox_->Text(), {}); }
    void CopyTranslationResult();
    void SwapTranslateLanguages();

    Translator& translator_;
    Dialogs& dialogs_;
    TextBox* sourceBox_;
    TextBox* resultBox_;
    QComboBox* fromBox_;
    QComboBox* toBox_;
    Job translation_;
    Workers workers_;
};

}  // namespace vormeli
