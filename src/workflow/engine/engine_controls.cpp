/*
 * Builds the engine and language controls of three pages from constant tables and keeps them in
 * step with one EngineChoice. A click on a radio or box calls a select method of the choice; what
 * the control shows is set by a lambda that Follow runs once at creation and again at each Changed
 * signal. The file page and the batch page share the builders and differ in their tables and in
 * the select method passed in. The choice, and the dialogs behind the status pictures, are
 * captured by reference and must outlive the widgets.
 */
#include "workflow/engine/engine_controls.h"

#include <QTabWidget>

#include <span>

#include "toolkit/controls.h"
#include "toolkit/layouts.h"
#include "toolkit/picture_box.h"

namespace vormeli {

namespace {

// As a top in the tables it means that the row has no place in that list, and AddRadios hides its
// radio.
constexpr int kHidden = -1;
constexpr int kRowHeight = 19;
constexpr int kLanguageLeft = 208;
constexpr const char* kEngineFaultBadge = "engine-fault";

// A radio has a top for each of two lists, since rows move when the foreign engines are shown:
// SinoVoice on the file page sits at 38 without them and at 65 with them.
struct EngineRadio {
    const char* control;
    const char* caption;
    Engine engine;
    int domesticTop;
    int foreignTop;
    const char* statusPicture = nullptr;
};

constexpr std::array kFileRadios{
    EngineRadio{"单选框11", "IBM[世界顶级]", Engine::Ibm, kHidden, 27},
    EngineRadio{"单选框9", "Google[世界顶级]", Engine::Google, kHidden, 46},
    EngineRadio{"单选框4", "捷通华声[清华大学]", Engine::SinoVoice, 38, 65, "图片框33"},
    EngineRadio{"单选框3", "云知声[中科院]", Engine::Unisound, 65, 84, "图片框34"},
    EngineRadio{"单选框1", "百度语音[多语种识别]", Engine::Baidu, 93, 103, "图片框35"},
};

constexpr std::array kBatchRadios{
    EngineRadio{"单选框10", "Google[世界顶级]", Engine::Google, kHidden, 20},
    EngineRadio{"单选框5", "捷通华声[清华大学]", Engine::SinoVoice, 24, 48},
    EngineRadio{"单选框7", "云知声[中科院]", Engine::Unisound, 61, 77},
    EngineRadio{"单选框6", "百度语音[机器翻译]", Engine::Baidu, 103, 103},
};

struct LanguageBox {
    const char* fileControl;
    const char* batchControl;
    const char* caption;
    // A pointer to member, so that one row picks the same language out of both the ticked and the
    // enabled set.
    Language language;
    int fileTop;
    int batchTop;
};

constexpr std::array kLanguageBoxes{
    LanguageBox{"选择框5", "选择框19", "普通话", &SpeechLanguages::mandarin, 38, 24},
    LanguageBox{"选择框6", "选择框20", "粤语", &SpeechLanguages::cantonese, 65, 61},
    LanguageBox{"选择框7", "选择框21", "英语", &SpeechLanguages::english, 93, 103},
};

// Changed reports only later changes, so the first call of show sets the starting state. With view
// as the context object the connection ends with the widget, and the raw pointer inside show is
// not used after that.
void Follow(EngineChoice& choice, QWidget* view, const std::function<void()>& show) {
    QObject::connect(&choice, &EngineChoice::Changed, view, show);
    show();
}

QRadioButton* MakeEngineRadio(EngineChoice& choice, const EngineRadio& row,
                              bool (EngineChoice::*select)(Engine)) {
    QRadioButton* radio = MakeRadio(row.control, row.caption);
    // The choice may rest on a radio of another page.
    radio->setAutoExclusive(false);
    // Uses clicked, which setChecked does not emit, so the update below cannot come back as a new
    // selection. The row is captured by value because MakeTestEngineRadio passes a temporary.
    QObject::connect(radio, &QRadioButton::clicked, &choice,
                     [&choice, select, row] { (choice.*select)(row.engine); });
    Follow(choice, radio,
           [&choice, radio, row] { radio->setChecked(choice.Current().engine == row.engine); });
    return radio;
}

void AddRadios(EngineChoice& choice, QWidget* holder, std::span<const EngineRadio> rows, int left,
               bool (EngineChoice::*select)(Engine)) {
    for (const EngineRadio& row : rows) {
        QRadioButton* radio = MakeEngineRadio(choice, row, select);
        radio->setParent(holder);
        Follow(choice, radio, [&choice, radio, row, left] {
            const int top = choice.ShowsForeignEngines() ? row.foreignTop : row.domesticTop;
            radio->setVisible(top != kHidden);
            // The right edge is x = 170 for either left, 14 + 156 or 16 + 154, just short of the
            // status pictures at 172. The max keeps -1 out of the geometry of a hidden radio.
            radio->setGeometry(left, std::max(top, 0), 170 - left, kRowHeight);
        });
    }
}

void AddLanguageBoxes(EngineChoice& choice, QWidget* holder, bool batch) {
    for (const LanguageBox& row : kLanguageBoxes) {
        QCheckBox* box = MakeCheckBox(batch ? row.batchControl : row.fileControl, row.caption);
        box->setParent(holder);
        box->setGeometry(kLanguageLeft, batch ? row.batchTop : row.fileTop, 72, kRowHeight);
        QObject::connect(box, &QCheckBox::clicked, &choice, [&choice, row, batch](bool ticked) {
            batch ? choice.SelectBatchLanguage(row.language, ticked)
                  : choice.SelectLanguage(row.language, ticked);
        });
        Follow(choice, box, [&choice, box, row, batch] {
            const LanguageBoxes& boxes = batch ? choice.BatchLanguages() : choice.Languages();
            box->setChecked(boxes.ticked.*row.language);
            box->setEnabled(boxes.enabled.*row.language);
        });
    }
}

void AddStatusPicture(EngineChoice& choice, Dialogs& dialogs, QWidget* holder, const EngineRadio& row) {
    auto* picture = new PictureBox(row.statusPicture, {}, {18, 18}, "识别引擎状态");
    picture->setParent(holder);
    // The domestic top is enough, because the picture is hidden while the foreign engines are
    // shown.
    picture->setGeometry(172, row.domesticTop, 18, 18);
    QObject::connect(picture, &PictureBox::clicked, &choice, [&choice, &dialogs, row] {
        dialogs.Tell(choice.IsOutOfOrder(row.engine)
                         ? "您好，由于当前识别引擎维护，请您选择其他识别引擎使用，谢谢！"
                         : "识别引擎通畅，可以使用！");
    });
    Follow(choice, picture, [&choice, picture, row] {
        picture->setIcon(Picture(choice.IsOutOfOrder(row.engine) ? kEngineFaultBadge : "engine-ok"));
        picture->setVisible(!choice.ShowsForeignEngines());
    });
}

// Names the engine while none of the group's visible radios does.
void AddOtherEngineLabel(EngineChoice& choice, QWidget* holder, std::span<const EngineRadio> rows,
                         QPoint at) {
    QLabel* label = MakeLabel("当前引擎", {}, Role::Heading);
    label->setParent(holder);
    label->setGeometry(QRect(at, QSize(266, kRowHeight + 2)));
    // The lambda keeps a span, not the rows, so the table has to outlive the label; both callers
    // pass a constexpr table of static duration.
    Follow(choice, label, [&choice, label, rows] {
        const Engine engine = choice.Current().engine;
        label->setText(QString("当前引擎：") +
                       (engine == Engine::Iflytek ? "[测试] 本机识别" : InfoOf(engine).name));
        // With Google chosen and the foreign engines hidden, its row has the top -1 and does not
        // count, so the label appears. Iflytek has no row in either table and is named here
        // whichever list is shown.
        label->setVisible(std::ranges::none_of(rows, [&](const EngineRadio& row) {
            return row.engine == engine && (choice.ShowsForeignEngines() || row.domesticTop != kHidden);
        }));
    });
}

}  // namespace

QGroupBox* MakeEngineGroup(EngineChoice& choice, Dialogs& dialogs) {
    auto* holder = new QWidget;
    holder->setMinimumSize(284, 126);
    AddOtherEngineLabel(choice, holder, kFileRadios, {14, 5});
    AddRadios(choice, holder, kFileRadios, 14, &EngineChoice::SelectEngine);
    for (const EngineRadio& row : kFileRadios) {
        if (row.statusPicture) {
            AddStatusPicture(choice, dialogs, holder, row);
        }
    }
    AddLanguageBoxes(choice, holder, false);

    auto* tabs = new QTabWidget;
    tabs->setObjectName("高级选择夹5");
    tabs->addTab(holder, "识别引擎");
    QGroupBox* card = MakeGroup({}, {}, Column({tabs}));
    card->layout()->setContentsMargins(1, 1, 1, 0);
    return card;
}

QGroupBox* MakeBatchEngineGroup(EngineChoice& choice) {
    QGroupBox* group = MakeGroup("分组框27", "批量识别设置");
    group->setMinimumSize(288, 176);
    auto* holder = new QWidget(group);
    holder->setGeometry(0, 16, 286, 156);
    AddRadios(choice, holder, kBatchRadios, 16, &EngineChoice::SelectBatchEngine);
    // The place of a further engine.
    QRadioButton* spare = MakeRadio("单选框8", {});
    spare->setParent(holder);
    spare->hide();
    AddLanguageBoxes(choice, holder, true);
    AddOtherEngineLabel(choice, holder, kBatchRadios, {16, 132});
    return group;
}

QRadioButton* MakeTestEngineRadio(EngineChoice& choice) {
    // The tops stay zero and are not read, since MakeEngineRadio does not place the radio; that is
    // left to the caller.
    return MakeEngineRadio(choice, {"单选框2", "[测试]", Engine::Iflytek}, &EngineChoice::SelectEngine);
}

}  // namespace vormeli
