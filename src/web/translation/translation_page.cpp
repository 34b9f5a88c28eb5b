#include "web/translation/translation_page.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextDocument>

#include <algorithm>

#include "core/text.h"
#include "toolkit/controls.h"
#include "toolkit/layouts.h"
#include "toolkit/picture_box.h"

namespace vormeli {

namespace {

// A letter or digit of a script that writes its words apart.
bool IsInWord(const QString& character) {
    constexpr char16_t kFirstCjk = 0x2E80;
    return character.size() == 1 && character.front().isLetterOrNumber() && character.front() < kFirstCjk;
}

// The last item of the piece that starts at `first`, moved back so that no word is cut in two: halves of
// a word come back as nonsense. A piece that is one long word is cut all the same.
qsizetype EndOfPiece(const QStringList& characters, qsizetype first) {
    constexpr qsizetype kPieceLength = 201;
    const qsizetype last = std::min(first + kPieceLength - 1, characters.size());
    if (last == characters.size() || !IsInWord(characters[last - 1]) || !IsInWord(characters[last])) {
        return last;
    }
    for (qsizetype end = last - 1; end >= first; --end) {
        if (!IsInWord(characters[end - 1])) {
            return end;
        }
    }
    return last;
}

// Returns the numbers, from 1, of the pieces that failed.
QStringList TranslateInPieces(const Services::Translate& account, const QString& text,
                              const TranslateLanguages& languages, std::stop_token abort,
                              const std::function<void(const QString&)>& deliver) {
    const QStringList characters = SplitCharactersAndLineBreaks(text);
    QStringList failed;
    int number = 1;
    for (qsizetype first = 1; first <= characters.size() && !abort.stop_requested(); ++number) {
        const qsizetype last = EndOfPiece(characters, first);
        const QString piece = JoinCharacters(characters, first, last);
        first = last + 1;
        const std::optional<QString> translation =
            TranslateText(account, piece, TranslateLanguageCode(languages.from),
                          TranslateLanguageCode(languages.to), abort);
        if (translation) {
            deliver(*translation);
        } else if (!piece.trimmed().isEmpty()) {
            failed << QString::number(number);
        }
    }
    return failed;
}

}  // namespace

TranslationPage::TranslationPage(Translator& translator, Dialogs& dialogs)
    : translator_(translator),
      dialogs_(dialogs),
      sourceBox_(new TextBox("原文")),
      resultBox_(new TextBox("译文")),
      fromBox_(MakeComboBox("原语言框", TranslateLanguageNames())),
      toBox_(MakeComboBox("被转语言框", TranslateLanguageNames())) {
    sourceBox_->setPlaceholderText("在此输入或粘贴需要翻译的文字");
    SetSourceLanguage(translator_.panelLanguages.Get().from);
    SetTargetLanguage(translator_.panelLanguages.Get().to);
    for (QComboBox* box : {fromBox_, toBox_}) {
        box->setMinimumWidth(130);
        box->setInsertPolicy(QComboBox::NoInsert);
        connect(box, &QComboBox::currentTextChanged, this, [this] {
            translator_.panelLanguages.Set({fromBox_->currentText(), toBox_->currentText()});
        });
    }
    auto* swap = new PictureBox("图片框8", Icon("swap", kAccentColor), {22, 22}, "互换语言");
    connect(swap, &PictureBox::clicked, this, &TranslationPage::SwapTranslateLanguages);

    const auto button = [this](QPushButton* made, const std::function<void()>& onClicked) {
        connect(made, &QPushButton::clicked, this, onClicked);
        return made;
    };
    QLayout* source = Column({
        Row({MakeLabel("透明标签3", "翻译原文", Role::Heading), Stretch(),
             button(MakeButton("给我翻1", "清空原文", "clear"), [this] { ClearTranslationSource(); })}),
        sourceBox_,
    });
    QLayout* result = Column({
        Row({MakeLabel({}, "翻译结果", Role::Heading), Stretch(),
             button(MakeButton("给我翻3", "清空结果", "clear"), [this] { ClearTranslationResult(); }),
             button(MakeButton("给我翻2", "复制结果", "copy"), [this] { CopyTranslationResult(); }),
             button(MakeButton("给我翻4", "导出文件", "export"), [this] { ExportTranslationResult(); })}),
        resultBox_,
    });
    QLayout* languages = Row({Stretch(), fromBox_, swap, toBox_,
                              button(MakeButton("给我翻", "立即翻译", "translate", Role::Primary),
                                     [this] { TranslatePanelText(); }),
                              Stretch()},
                             12);
    setLayout(Column({MakeGroup({}, {}, languages), {Row({{source, 1}, {result, 1}}, 12), 1}}, 12));
}

void TranslationPage::TypeSourceLanguage(const QString& name) {
    fromBox_->setEditable(true);
    SetSourceLanguage(name);
}

void TranslationPage::TypeTargetLanguage(const QString& name) {
    toBox_->setEditable(true);
    SetTargetLanguage(name);
}

void TranslationPage::TranslateWholeText(const QString& text) {
    sourceBox_->SetText(text);
    TranslatePanelText();
}

void TranslationPage::TranslatePanelText() {
    ClearTranslationResult();
    resultBox_->setPlaceholderText("正在翻译……");
    translation_ = workers_.Compute(
        [this, text = sourceBox_->Text(), languages = translator_.panelLanguages.Get()](const Job& job) {
            return TranslateInPieces(translator_.account, text, languages, job.AbortToken(),
                                     [&](const QString& piece) {
                                         job.Post([this, piece, languages] {
                                             AppendTranslatedPiece(*resultBox_, piece, languages.to);
                                         });
                                     });
        },
        [this](const QStringList& failed) {
            resultBox_->setPlaceholderText({});
            ReportFailedPieces(failed);
        });
}

void AppendTranslatedPiece(TextBox& box, const QString& piece, const QString& language) {
    const QTextDocument& document = *box.document();
    box.Append(TranslationSeparator(document.characterAt(document.characterCount() - 2), piece, language) +
               piece);
}

// The rest of a running translation would pass for the whole.
void TranslationPage::ClearTranslationResult() {
    translation_.Abandon();
    resultBox_->setPlaceholderText({});
    resultBox_->SetText({});
}

void TranslationPage::ReportFailedPieces(const QStringList& numbers) {
    constexpr qsizetype kMostListed = 10;
    if (!numbers.isEmpty()) {
        dialogs_.Tell("第" + numbers.mid(0, kMostListed).join("、") +
                      (numbers.size() > kMostListed ? "等" : "") +
                      "段文字翻译失败，译文不完整！请检查网络和翻译账号后重试。");
    }
}

void TranslationPage::CopyTranslationResult() {
    if (!resultBox_->document()->isEmpty()) {
        QGuiApplication::clipboard()->setText(resultBox_->toPlainText());
        dialogs_.Tell("已经复制到剪切板，使用Ctrl+V可粘贴内容！");
    }
}

void TranslationPage::SwapTranslateLanguages() {
    const TranslateLanguages before = translator_.panelLanguages.Get();
    TypeSourceLanguage(before.to);
    TypeTargetLanguage(before.from);
}

}  // namespace vormeli
