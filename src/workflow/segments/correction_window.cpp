#include "workflow/segments/correction_window.h"

#include <QButtonGroup>
#include <QPointer>

#include <array>

#include "toolkit/controls.h"
#include "toolkit/layouts.h"
#include "toolkit/text_box.h"
#include "workspace/lists/result_columns.h"
#include "workspace/lists/segment_text_file.h"

namespace vormeli {

namespace {

struct EngineRadio {
    const char* name;
    Engine engine;
};

constexpr std::array kRadios{EngineRadio{"单选框1", Engine::SinoVoice},
                             EngineRadio{"单选框2", Engine::Unisound}, EngineRadio{"单选框3", Engine::Baidu}};

}  // namespace

CorrectionWindow::CorrectionWindow(Needs needs, QWidget* owner)
    : ToolWindow("速录修正窗口", owner),
      needs_(needs),
      oldText_(new TextBox("编辑框1")),
      newText_(new TextBox("编辑框2")),
      engines_(new QButtonGroup(this)) {
    QPushButton* start = MakeButton("按钮1", "开始识别", "refresh", Role::Primary);
    QPushButton* update = MakeButton("按钮2", "更新内容", "check");
    QPushButton* leave = MakeButton("按钮3", "不修改退出", "close");
    connect(start, &QPushButton::clicked, this, &CorrectionWindow::StartRerecognition);
    connect(update, &QPushButton::clicked, this, &CorrectionWindow::UpdateSegmentText);
    connect(leave, &QPushButton::clicked, this, &QWidget::close);
    connect(this, &QDialog::finished, this, [this] { workers_.AbandonAll(); });
    for (TextBox* box : {oldText_, newText_}) {
        box->setMinimumHeight(48);
        box->setTabChangesFocus(true);
    }
    QLayout* content = Column({MakeLabel({}, "原始内容："),
                               {oldText_, 1},
                               MakeEngineRadios(),
                               MakeLabel({}, "新的识别结果："),
                               {newText_, 1},
                               Row({start, update, leave})},
                              6);
    SetContent(Column({MakeGroup({}, {}, content)}), {391, 281});
}

QLayout* CorrectionWindow::MakeEngineRadios() {
    QBoxLayout* row = Row({});
    for (const EngineRadio& entry : kRadios) {
        QRadioButton* radio =
            MakeRadio(entry.name, InfoOf(entry.engine).name, entry.engine == Engine::Unisound);
        engines_->addButton(radio, static_cast<int>(entry.engine));
        row->addWidget(radio);
    }
    connect(engines_, &QButtonGroup::idClicked, this, &CorrectionWindow::InitCorrectionEngine);
    return row;
}

void CorrectionWindow::LoadCorrectionText() {
    workers_.AbandonAll();
    correctionRow_ = needs_.list.SelectedId();
    oldText_->SetText(needs_.list.SelectedText(SegmentColumn::kText));
    newText_->clear();
    newText_->setPlaceholderText("选择引擎后点击“开始识别”，也可以直接输入");
}

RecognitionChoice CorrectionWindow::Choice() const {
    RecognitionChoice choice = needs_.engineChoice.Current();
    choice.engine = static_cast<Engine>(engines_->checkedId());
    if (choice.engine == Engine::SinoVoice) {
        // Its one language, whatever is ticked for the main window's engine.
        choice.languages = {};
    }
    return choice;
}

void CorrectionWindow::InitCorrectionEngine() {
    if (Choice().ServingEngine() == Engine::Iflytek) {
        emit LoginWanted();
    }
}

void CorrectionWindow::StartRerecognition() {
    QString audio = needs_.list.CellText(needs_.list.IndexOf(correctionRow_), SegmentColumn::kAudio);
    // A text of its own: the row that shares it may be replaced while the worker holds it.
    audio.detach();
    const RecognitionChoice choice = Choice();
    newText_->setPlaceholderText("识别中……");
    workers_.Compute(
        [&recognizer = needs_.recognizer, audio, choice](const Job& job) {
            return recognizer.RecognizeFile(audio, choice, job.AbortToken());
        },
        [this, choice](const std::optional<QString>& text) {
            newText_->setPlaceholderText(text ? "没有识别到内容" : "识别失败，可以换一个引擎再试");
            if (text || choice.ServingEngine() != Engine::Iflytek) {
                newText_->SetText(text.value_or(QString()));
            }
        });
}

void CorrectionWindow::UpdateSegmentText() {
    const QString text = newText_->Text();
    const RowId id = correctionRow_;
    const QPointer<CorrectionWindow> alive(this);
    if (needs_.list.IndexOf(id) == kNoRow) {
        // The list was cut again or replaced: the window stays, so that its text can still be copied.
        needs_.dialogs.Tell("这一段已不在列表中，无法更新内容！");
        return;
    }
    if (text.isEmpty() && (!needs_.dialogs.Confirm("更新内容为空，将会清空该行内容，确定吗？") || !alive)) {
        return;
    }
    const int row = needs_.list.IndexOf(id);
    needs_.list.SetCellText(row, SegmentColumn::kText, text);
    const ListRow content = needs_.list.Row(row);
    close();
    if (!MirrorSegmentText(content)) {
        emit MirrorFailed(SegmentTextFile(content.texts[SegmentColumn::kAudio]));
    }
}

}  // namespace vormeli
