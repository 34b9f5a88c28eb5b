#include "workspace/editor/format_bar.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QToolBar>

#include <algorithm>
#include <array>

#include "core/text.h"
#include "toolkit/controls.h"
#include "toolkit/dialogs.h"
#include "toolkit/layouts.h"
#include "workspace/captions/color_picker.h"
#include "workspace/editor/proof_edit.h"

namespace vormeli {

// The index in the toolbar, separators counted.
enum class FormatBar::Tool {
    Print,
    Save,
    Cut = 3,
    Copy,
    Paste,
    Undo,
    Redo,
    Bold = 10,
    Italic,
    Underline,
    Strikeout,
    TextColor,
    Highlight,
    LineSpacing,
};

namespace {

// A separator has no caption.
struct ToolFace {
    const char* caption = nullptr;
    const char* icon = nullptr;
    bool checkable = false;
};

constexpr auto kTools = std::to_array<ToolFace>({
    {"打印", "print"},
    {"保存并打开", "save"},
    {},
    {"剪切", "cut"},
    {"复制", "copy"},
    {"粘贴", "paste"},
    {"撤销", "undo"},
    {"重做", "redo"},
    {},
    {},
    {"加粗", "bold", true},
    {"倾斜", "italic", true},
    {"下划线", "underline", true},
    {"删除线", "strike", true},
    {"字体颜色", "text-color"},
    {"底色", "highlight"},
    {"间距调整", "line-spacing"},
});

constexpr std::array kSizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
constexpr int kLastSize = int(kSizes.size()) - 1;

// Editable, because a document may use a face or a size that the list lacks.
QComboBox* MakeFontBox(const QString& name, const QString& hint, int width) {
    QComboBox* box = MakeComboBox(name, {});
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setFixedWidth(width);
    box->setMaxVisibleItems(int(kSizes.size()));
    box->setToolTip(hint);
    box->setAccessibleName(hint);
    return box;
}

void ShowInBox(QComboBox* box, int item, const QString& text) {
    box->setCurrentIndex(item);
    box->setEditText(text);
    box->lineEdit()->setCursorPosition(0);
}

void Print(const RichEditFormatter& formatter, Dialogs& dialogs) {
    QPrinter printer;
    // Qt's own margins leave the text at the paper's edge, where printers cut it off.
    printer.setPageMargins({20, 20, 20, 20}, QPageLayout::Millimeter);
    if (dialogs.ChoosePrinter(printer) && formatter.PrintRange(printer) < 0) {
        dialogs.Tell("打印失败，请检查打印机！");
    }
}

}  // namespace

FormatBar::FormatBar(ProofEdit& editor, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent),
      editor_(editor),
      formatter_(editor.Formatter()),
      dialogs_(dialogs),
      toolbar_(new QToolBar),
      faceBox_(MakeFontBox("组合框5", "字体", 150)),
      sizeBox_(MakeFontBox("组合框2", "字号", 64)),
      colorPicker_(new ColorPicker("颜色选择器1", Qt::black, dialogs)) {
    BuildToolbar();
    colorPicker_->setFixedWidth(28);
    colorPicker_->setFocusPolicy(Qt::TabFocus);
    colorPicker_->setAccessibleName("颜色");
    QPushButton* help = MakeButton("按钮38", "操作说明", "keyboard");
    help->setFocusPolicy(Qt::TabFocus);
    setLayout(Row({toolbar_, colorPicker_, BuildFontControls(), Stretch(), help}, 6));

    connect(colorPicker_, &ColorPicker::ColorChosen, this, &FormatBar::ApplyPickedColor);
    connect(help, &QPushButton::clicked, this, &FormatBar::HelpRequested);
    connect(&editor_, &QTextEdit::selectionChanged, this, &FormatBar::SyncFormatControls);
    connect(&editor_, &QTextEdit::cursorPositionChanged, this, &FormatBar::SyncFormatControls);
    connect(&editor_, &QTextEdit::textChanged, this, &FormatBar::SyncToolbar);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &FormatBar::SyncToolbar);
    SyncFormatControls();
}

void FormatBar::BuildToolbar() {
    toolbar_->setObjectName("工具条2");
    for (size_t i = 0; i < kTools.size(); ++i) {
        const ToolFace& face = kTools[i];
        if (!face.caption) {
            // Two in a row are drawn as one.
            toolbar_->addSeparator()->setVisible(kTools[i - 1].caption != nullptr);
            continue;
        }
        QAction* action = toolbar_->addAction(Icon(face.icon), face.caption);
        action->setObjectName(face.caption);
        action->setCheckable(face.checkable);
        connect(action, &QAction::triggered, this, [this, i] { HandleFormatToolbar(Tool(i)); });
    }
    // The printer itself is made for each job, because finding printers takes time.
    (new QObject(this))->setObjectName("打印机1");
}

QLayout* FormatBar::BuildFontControls() {
    connect(faceBox_, &QComboBox::textActivated, this, &FormatBar::ApplyFontName);

    for (const int points : kSizes) {
        sizeBox_->addItem(QString::number(points));
    }
    // It would make "10" of a typed "1".
    sizeBox_->setCompleter(nullptr);
    const auto applySize = [this] { UsePresetFontSize(IntegerValue(sizeBox_->currentText())); };
    connect(sizeBox_, &QComboBox::activated, this, applySize);
    connect(sizeBox_->lineEdit(), &QLineEdit::returnPressed, this, applySize);

    const auto stepButton = [this](const char* name, const char* caption, const char* hint, int entries) {
        QPushButton* button = MakeButton(name, caption);
        button->setFixedWidth(28);
        button->setToolTip(hint);
        connect(button, &QPushButton::clicked, this, [this, entries] { StepFontSize(entries); });
        return button;
    };
    return Row({faceBox_, sizeBox_, stepButton("按钮45", "-", "缩小光标之后的文字", -1),
                stepButton("按钮44", "+", "放大光标之后的文字", 1)},
               4);
}

QAction* FormatBar::Button(Tool tool) const {
    return toolbar_->actions().at(int(tool));
}

// The font list and the clipboard are asked only now, so that neither delays the program's start.
void FormatBar::showEvent(QShowEvent*) {
    if (faceBox_->count() == 0) {
        FillFontList();
    }
    SyncFormatControls();
}

void FormatBar::FillFontList() {
    QStringList faces = QFontDatabase::families();
    faces.removeIf(&QFontDatabase::isPrivateFamily);
    faceBox_->addItems(faces);
}

void FormatBar::SyncFormatControls() {
    const QString face = formatter_.GetFontName();
    ShowInBox(faceBox_, faceBox_->findText(face), face);
    // A size between two entries selects the larger.
    const int points = formatter_.GetFontSize();
    const int item = int(std::ranges::lower_bound(kSizes, points) - kSizes.begin());
    ShowInBox(sizeBox_, std::min(item, kLastSize), QString::number(points));
    SyncToolbar();
}

void FormatBar::SyncToolbar() {
    const bool selected = editor_.textCursor().hasSelection();
    Button(Tool::Cut)->setEnabled(selected);
    Button(Tool::Copy)->setEnabled(selected);
    Button(Tool::Paste)->setEnabled(isVisible() && editor_.canPaste());
    Button(Tool::Undo)->setEnabled(editor_.CanUndo());
    Button(Tool::Redo)->setEnabled(formatter_.CanRedo());
    Button(Tool::Bold)->setChecked(formatter_.IsBold());
    Button(Tool::Italic)->setChecked(formatter_.IsItalic());
    Button(Tool::Underline)->setChecked(formatter_.IsUnderline());
    Button(Tool::Strikeout)->setChecked(formatter_.IsStrikeout());
}

void FormatBar::HandleFormatToolbar(Tool tool) {
    // The click has already turned the button over.
    const bool on = Button(tool)->isChecked();
    // clang-format off
    switch (tool) {
        case Tool::Print:       Print(formatter_, dialogs_); break;
        case Tool::Save:        emit SaveRequested(); break;
        case Tool::Cut:         editor_.cut(); break;
        case Tool::Copy:        editor_.copy(); break;
        case Tool::Paste:       editor_.paste(); break;
        case Tool::Undo:        editor_.Undo(); break;
        case Tool::Redo:        formatter_.Redo(); break;
        case Tool::Bold:        formatter_.SetBold(on); break;
        case Tool::Italic:      formatter_.SetItalic(on); break;
        case Tool::Underline:   formatter_.SetUnderline(on); break;
        case Tool::Strikeout:   formatter_.SetStrikeout(on); break;
        case Tool::TextColor:   PickColor(true); break;
        case Tool::Highlight:   PickColor(false); break;
        case Tool::LineSpacing: emit LineSpacingRequested(); break;
    }
    // clang-format on
    SyncFormatControls();
}

void FormatBar::PickColor(bool forText) {
    pickingTextColor_ = forText;
    colorPicker_->click();
}

void FormatBar::ApplyPickedColor() {
    if (pickingTextColor_) {
        formatter_.SetTextColor(colorPicker_->Color());
    } else {
        formatter_.SetHighlightColor(colorPicker_->Color());
    }
}

void FormatBar::ApplyFontName(const QString& face) {
    formatter_.SetFontName(face);
}

void FormatBar::UsePresetFontSize(int points) {
    formatter_.SetFontSize(points);
    SyncFormatControls();
}

void FormatBar::ApplyShownFontSize(int change) {
    formatter_.SetFontSize(std::clamp(IntegerValue(sizeBox_->currentText()), 0, 0xFFFF) + change);
}

// From the start of the selection to the end of the text. The caret stays at that start, and so does the
// view.
void FormatBar::StepFontSize(int entries) {
    // From a size that the list lacks, the first step up is the larger entry beside it.
    const int shown = formatter_.GetFontSize();
    const int larger = int(std::ranges::lower_bound(kSizes, shown) - kSizes.begin());
    const bool listed = larger <= kLastSize && kSizes[larger] == shown;
    const int item = entries > 0 && !listed ? larger + entries - 1 : larger + entries;
    const int points = kSizes[std::clamp(item, 0, kLastSize)];
    editor_.Select(editor_.document()->characterCount() - 1, editor_.textCursor().selectionStart());
    UsePresetFontSize(points);
    editor_.setFocus();
}

}  // namespace vormeli
