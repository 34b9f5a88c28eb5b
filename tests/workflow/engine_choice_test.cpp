#include "support/gui.h"
#include "support/run_directory.h"
#include "support/scripted_dialogs.h"
#include "support/testing.h"
#include "toolkit/layouts.h"
#include "toolkit/theme.h"
#include "workflow/engine/engine_controls.h"

namespace vormeli::test {

namespace {

class EngineControls : public testing::Test {
protected:
    void Start() {
        ApplyTheme();
        window.reset();
        choice.emplace(ini, dialogs);
        window.reset(Panel(Column({MakeEngineGroup(*choice, dialogs), MakeBatchEngineGroup(*choice),
                                   MakeTestEngineRadio(*choice)})));
        window->show();
    }

    void Press(const QString& control) { Click(Find(window.get(), control)); }

    // The numbers of the controls of one kind that have the property, such as "3 7".
    QString Those(const QString& kind, const char* property) const {
        QStringList numbers;
        for (int number = 1; number <= 21; ++number) {
            const QObject* control = FindObject(window.get(), kind + QString::number(number));
            if (control && control->property(property).toBool()) {
                numbers << QString::number(number);
            }
        }
        return numbers.join(' ');
    }

    RunDirectory folder;
    UserIni ini{folder.Path()};
    ScriptedDialogs dialogs;
    std::optional<EngineChoice> choice;
    std::unique_ptr<QWidget> window;
};

TEST_F(EngineControls, EachEngineIsRememberedWithItsLanguages) {
    const struct {
        const char *radio, *stored, *ticked, *enabled;
        int channels;
    } engines[]{
        {"单选框1", "百度", "1 6", "5 6 7 19 20 21", 1},    {"单选框4", "捷通华声", "4 5", "5 19 20 21", 2},
        {"单选框9", "google", "9 10", "5 6 7 19 20 21", 1}, {"单选框11", "IBM", "11", "5 7 19 20 21", 2},
        {"单选框2", "讯飞", "2", "5 6 7 19 20 21", 2},      {"单选框3", "云知声", "3 7", "5 19 20 21", 2},
    };
    ini.Write("网络类型", "国外");
    Start();
    EXPECT_EQ(Those("单选框", "checked"), "3 7");
    for (const auto& engine : engines) {
        SCOPED_TRACE(engine.stored);
        Press(engine.radio);
        Press(engine.radio);
        EXPECT_EQ(Those("单选框", "checked"), engine.ticked);
        EXPECT_EQ(ini.Read("默认引擎"), engine.stored);
        Start();
        EXPECT_EQ(Those("单选框", "checked"), engine.ticked);
        EXPECT_EQ(Those("选择框", "enabled"), engine.enabled);
        EXPECT_EQ(choice->Current().Channels(), engine.channels);
    }
}

TEST_F(EngineControls, TheBatchGroupSetsTheSameChoiceWithoutStoringIt) {
    Start();
    int chosen = 0;
    QObject::connect(&*choice, &EngineChoice::EngineChosen, [&] { ++chosen; });

    Press("单选框6");
    Press("选择框20");

    EXPECT_EQ(Those("单选框", "checked"), "1 6");
    EXPECT_EQ(Those("选择框", "checked"), "6 20");
    EXPECT_EQ(choice->Current().languages, (SpeechLanguages{false, true, false}));
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(ini.Read("默认引擎"), "");
    choice->SetRemoteEngineSwitch("1");
    EXPECT_EQ(choice->Current().ServingEngine(), Engine::Iflytek);
    EXPECT_EQ(choice->Current().Channels(), 2);

    Press("单选框5");
    EXPECT_EQ(Those("选择框", "checked"), "5 19");
}

TEST_F(EngineControls, ARefusedChangePutsTheTickBack) {
    Start();
    choice->SetFileRunActive(true);
    for (const char* radio : {"单选框1", "单选框5", "单选框2"}) {
        dialogs.ExpectMessage("识别中请勿更改识别引擎！");
        Press(radio);
        EXPECT_EQ(Those("单选框", "checked"), "3 7") << radio;
    }
}

TEST_F(EngineControls, AFaultyEngineIsMarkedAndLeftOnlyWhileNothingRuns) {
    Start();
    choice->SetEngineFaultList("云知声", true);
    EXPECT_EQ(choice->Current().engine, Engine::Unisound);
    dialogs.ExpectMessage("当前识别引擎维护");
    Press("图片框34");
    dialogs.ExpectMessage("识别引擎通畅");
    Press("图片框33");

    choice->SetEngineFaultList("云知声", false);
    EXPECT_EQ(Those("单选框", "checked"), "4 5");
    EXPECT_EQ(ini.Read("默认引擎"), "");
}

TEST_F(EngineControls, ForeignEnginesShowOnlyAbroad) {
    Start();
    EXPECT_EQ(Those("单选框", "visible"), "1 2 3 4 5 6 7");
    choice->ShowForeignEngines(true);
    EXPECT_EQ(Those("单选框", "visible"), "1 2 3 4 5 6 7 9 10 11");
    EXPECT_EQ(Find(window.get(), "单选框1")->y(), 103);
    EXPECT_TRUE(Find(window.get(), "图片框33")->isHidden());
}

}  // namespace

}  // namespace vormeli::test
