/*
 * Builds a table of background jobs and a way to catch one of them at work. An entry pairs steps
 * that bring the program up to the job with the step that begins it and, where there is one, a
 * condition that shows it under way. Steps are closures over a JobStage, so building the table
 * runs nothing. The preparation has to come before HoldEverything: it needs quick conversions and
 * answers, while the job itself needs slow ones in order to last.
 */
#include "harness/job_kinds.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTabWidget>

#include <algorithm>

#include "audio/wav/wav_header.h"
#include "core/files.h"
#include "support/child_process.h"
#include "support/recorded_speech.h"
#include "toolkit/list/list_view.h"

namespace vormeli::test {

namespace {

using Step = std::function<void(JobStage&)>;
using Condition = std::function<bool(JobStage&)>;

// One GiB: large enough to keep a copy or scan busy, and still within an int and the 32-bit size
// fields of a WAV header.
constexpr qint64 kHugeBytes = 1 << 30;
constexpr const char* kClips = "超级列表框6";
constexpr const char* kSegments = "超级列表框4";
constexpr const char* kArchive = "超级列表框5";

void Await(const std::function<bool()>& condition) {
    EXPECT_TRUE(WaitUntil(condition));
}

ListView* List(JobStage& stage, const char* name) {
    return stage.app.Find<ListView>(name);
}

// Nine hours of silence that take no room on the disk.
QString HugeRecording(JobStage& stage, const QString& name) {
    const QString path = stage.app.folder.Write(name, BuildWavHeader(kStereo8k, kHugeBytes));
    // The header already announces kHugeBytes of data, so the file has to grow to exactly that
    // beyond the header.
    EXPECT_TRUE(QFile::resize(path, kWavHeaderSize + kHugeBytes));
    return path;
}

Step Open(const char* page, const char* engine = "云知声") {
    // Copies the pointers, not the texts, so page and engine must be string literals or live as
    // long. The engine is written before Start so that the program finds it on starting.
    return [=](JobStage& stage) {
        stage.app.ini.Write("默认引擎", engine);
        stage.app.Start();
        stage.app.ClickToolbar(page);
    };
}

Step Then(const std::vector<Step>& steps) {
    // Copies the steps, because the lists passed in are temporaries. They run in the order given.
    return [=](JobStage& stage) {
        for (const Step& step : steps) {
            step(stage);
        }
    };
}

Step Press(const char* control) {
    return [=](JobStage& stage) { stage.app.Click(control); };
}

Step DropTalkOn(const char* control) {
    // talk is read when the step runs, so an earlier step may have put another file in its place.
    return [=](JobStage& stage) { DropFiles(stage.app.Find(control), {stage.talk}); };
}

Step ChooseWithFile(const char* menu, const char* item, const char* file = "out") {
    return [=](JobStage& stage) {
        // The answer has to be waiting before the menu item asks for a file.
        stage.app.dialogs.ExpectFiles({stage.app.folder.Path(file)});
        stage.app.ChooseMenuItem(menu, item);
    };
}

Step SelectRow(const char* list, int row = 0) {
    return [=](JobStage& stage) {
        // Rows arrive from background work; row counts from 0, so row 1 waits for two rows.
        Await([&] { return List(stage, list)->RowCount() > row; });
        ClickCell(List(stage, list), row);
    };
}

Step AwaitEnabled(const char* control) {
    return [=](JobStage& stage) { Await([&] { return stage.app.Find(control)->isEnabled(); }); };
}

void PlugInSound(JobStage& stage) {
    stage.sound.emplace();
}

Condition HasEntry(const char* pattern) {
    return [=](JobStage& stage) { return !stage.Entries().filter(QRegularExpression(pattern)).isEmpty(); };
}

Condition Shows(const char* control, const char* part) {
    return [=](JobStage& stage) { return stage.app.Text(control).contains(part); };
}

bool IsConverting(JobStage& stage) {
    return HasEntry("/output\\.")(stage);
}

bool IsAsking(JobStage& stage) {
    // HoldEverything forgets earlier requests, so one found here was made after the hold.
    return !stage.cloud.Server().Requests().isEmpty();
}

// The file panel converts what is dropped and then waits for its button.
Step LoadFile(const char* engine = "云知声") {
    return Then({Open("设置", engine), Press("选择框3"), [](JobStage& stage) {
                     stage.app.ClickToolbar("录音转文字");
                     DropTalkOn("编辑框8")(stage);
                     Await([&] {
                         return stage.app.Text("编辑框8") == "talk.wav" &&
                                stage.app.Find("按钮7")->isEnabled();
                     });
                 }});
}

Step TalkIs(const Samples& samples) {
    // Overwrites the file that talk names, so it belongs before LoadFile. WholeFile and SplitFile
    // differ just in this: a length of 2 against the 60 of the stage's own recording.
    return [=](JobStage& stage) { stage.app.folder.Write("talk.wav", WavBytes(kStereo8k, samples)); };
}

void TalkIsSpeech(JobStage& stage) {
    // -stream_loop 100 plays the clip 101 times, and -y lets ffmpeg replace the existing talk.wav.
    RunFfmpeg({"-y", "-stream_loop", "100", "-i", kSpeechClips[0].Path(), stage.talk});
}

void TickFastMode(JobStage& stage) {
    stage.app.ClickToolbar("设置");
    stage.app.Click("选择框25");
    stage.app.ClickToolbar("录音转文字");
    stage.app.Click("选择框8");
}

std::vector<JobKind> FileJobs() {
    return {
        {"Conversion", Open("录音转文字"), DropTalkOn("编辑框8"), IsConverting, "转换"},
        {"WholeFile", Then({TalkIs(Tone(kStereo8k, 2)), LoadFile()}), Press("按钮7"), IsAsking},
        {"SplitFile", LoadFile(), Press("按钮7"), IsAsking},
        {"LocalRecognition", Then({TalkIsSpeech, LoadFile("讯飞"), Press("选择框7")}), Press("按钮7"),
         HasEntry("^Temp/\\.work-[^/]*/piece\\.wav")},
        {"FastMode", Then({LoadFile(), TickFastMode}),
         [](JobStage& stage) {
             stage.app.dialogs.ExpectMessage("切割完成");
             stage.app.Click("按钮7");
         },
         [](JobStage& stage) { return stage.app.dialogs.AllShown() && IsAsking(stage); }},
    };
}

std::vector<JobKind> SegmentJobs() {
    const Step scanned = Then({Open("速录听打"), DropTalkOn("编辑框14"), [](JobStage& stage) {
                                   Await([&] { return Shows("进度标签显示", "扫描完成")(stage); });
                               }});
    const Step recognized = Then({scanned, Press("按钮49"), AwaitEnabled("按钮48"), SelectRow(kSegments)});
    const Step hugeTalk = [](JobStage& stage) { stage.talk = HugeRecording(stage, "转换后的文件/huge.wav"); };
    // Swaps a segment that recognition is done with for a huge one, so that the export takes long
    // enough to be caught.
    const Step hugeSegment = [](JobStage& stage) { HugeRecording(stage, "Temp/talk/0.wav"); };
    const Step recognizeAgain = [](JobStage& stage) {
        stage.app.ChooseMenuItem("列表操作", "重新识别[ALT+W]");
        Click(Find(OpenWindow("速录修正窗口"), "按钮1"));
    };
    return {
        {"SegmentConversion", Open("速录听打"), DropTalkOn("编辑框14"), IsConverting, "转换"},
        {"LevelScan", Then({hugeTalk, Open("速录听打")}), DropTalkOn("编辑框14"),
         Shows("文件地址编辑框", "huge")},
        {"SegmentRun", scanned, Press("按钮49"), IsAsking},
        {"SecondRecognition", recognized, recognizeAgain, IsAsking},
        {"AudioExport",
         Then({recognized, hugeSegment}),
         ChooseWithFile("列表操作", "导出音频[ALT+E]"),
         {},
         "导出失败"},
        {"Playback", Then({PlugInSound, recognized}), Press("按钮35"), Shows("按钮35", "暂停")},
    };
}

std::vector<JobKind> BatchAndMeetingJobs() {
    const Step queued = Then({Open("批量转换"), DropTalkOn("超级列表框3"), SelectRow("超级列表框3")});
    // Takes back the slow conversion of HoldEverything, so the batch gets past converting and is
    // held at the server instead.
    const Step converterIsFree = [](JobStage& stage) { QFile::remove(stage.app.folder.Path("crawl")); };
    const Step search = [](JobStage& stage) {
        stage.app.dialogs.ExpectFiles({"/usr"});
        stage.app.Click("按钮22");
    };
    const Step record = [](JobStage& stage) {
        stage.app.Click("按钮1");
        Click(Find(OpenWindow("录音设置"), "按钮1"));
    };
    return {
        {"BatchConversion", queued, Press("按钮23"), IsConverting},
        {"BatchRecognition", queued, Then({converterIsFree, Press("按钮23")}), IsAsking},
        {"FolderSearch", Open("批量转换"), search},
        {"LiveRecording", Then({PlugInSound, Open("会议录音")}), record, IsAsking},
    };
}

Step Dictate(int tab) {
    return Then({Open("文字转语音"), [=](JobStage& stage) {
                     stage.app.Find<QTabWidget>("高级选择夹2")->setCurrentIndex(tab);
                     // 7 characters times 3000 make 21,000, so that the synthesis has plenty to
                     // do.
                     Type(stage.app.Find("编辑框9"), QString("今天天气很好。").repeated(3000));
                 }});
}

std::vector<JobKind> SynthesisJobs() {
    const Step archived =
        Then({Open("文字转语音"), ChooseWithFile("文字右键", "导入声音", "talk.wav"), SelectRow(kArchive)});
    const Step chooseMusic = [](JobStage& stage) {
        stage.app.dialogs.ExpectFiles({stage.talk});
        DoubleClick(stage.app.Find("编辑框11"));
    };
    const Step hugeSound = [](JobStage& stage) { HugeRecording(stage, "huge.wav"); };
    return {
        {"LocalSynthesis", Dictate(0), Press("按钮11"), HasEntry("^Temp/\\.work-.*/")},
        {"BaiduSynthesis", Dictate(1), Press("按钮20"), IsAsking},
        {"YoutuSynthesis", Dictate(2), Press("按钮46"), IsAsking},
        {"Mix", Then({archived, chooseMusic, AwaitEnabled("按钮31")}), Press("按钮31"), IsConverting,
         "背景音乐合成失败"},
        {"SoundImport",
         Then({archived, hugeSound}),
         ChooseWithFile("文字右键", "导入声音", "huge.wav"),
         {},
         "导入失败"},
        {"SoundExport", archived, ChooseWithFile("文字右键", "转换为WAV格式"), IsConverting, "导出失败"},
    };
}

std::vector<JobKind> ClipJobs() {
    const Step asMp3 = [](JobStage& stage) {
        // From here on talk names the MP3, so twoClips drops that file; the join then goes through
        // the converter, as its condition shows.
        stage.talk = EncodeAudio(stage.talk, stage.app.folder.Path("talk.mp3"));
    };
    const Step spanChosen =
        Then({Open("音频剪辑"), DropTalkOn("超级列表框10"), SelectRow("超级列表框10"), [](JobStage& stage) {
                  Type(stage.app.Find("编辑框21"), "0");
                  Type(stage.app.Find("编辑框20"), "50");
              }});
    // Selecting row 0 waits for the first clip, so the second is not begun before the first is in
    // the list.
    const Step twoClips =
        Then({spanChosen, Press("按钮13"), SelectRow(kClips), Press("按钮13"), SelectRow(kClips, 1)});
    const Step hugeClip = [](JobStage& stage) { HugeRecording(stage, "剪辑音频/0or50.wav"); };
    const Step join = ChooseWithFile("剪辑管理", "合成一段");
    return {
        {"Clip", spanChosen, Press("按钮13"), IsConverting, "剪辑失败"},
        {"WavJoin", Then({twoClips, hugeClip}), join, {}, "合成失败"},
        {"Mp3Join", Then({asMp3, twoClips}), join, IsConverting, "合成失败"},
    };
}

std::vector<JobKind> TextJobs() {
    const Step editor = Then({Open("使用向导"), Press("按钮16")});
    const Step twoTexts = [](JobStage& stage) {
        stage.app.ChooseMenuItem("文稿右键", "文本对比");
        // 4000 lines with two characters swapped in each, so the comparison finds differences
        // throughout.
        Type(Find(OpenWindow("文本差异对比"), "对比编辑框1"), QString("甲乙丙丁\n").repeated(4000));
        Type(Find(OpenWindow("文本差异对比"), "对比编辑框2"), QString("甲丁丙乙\n").repeated(4000));
    };
    const Step compare = [](JobStage&) { Click(Find(OpenWindow("文本差异对比"), "按钮1")); };
    const Step textToTranslate = [](JobStage& stage) {
        stage.app.Find<QTabWidget>("高级选择夹1")->setCurrentIndex(6);
        Type(stage.app.Find("原文"), "你好");
    };
    const Step longDocument = [](JobStage& stage) {
        // The repeated part is 12 bytes, so the document holds about 6 MB of small runs.
        stage.app.folder.Write("long.rtf", "{\\rtf1 " + QByteArray("{\\b a}b\\par ").repeated(500'000) + '}');
    };
    return {
        {"Translation", Then({Open("使用向导"), textToTranslate}), Press("给我翻"), IsAsking},
        {"Comparison", Then({editor, twoTexts}), compare},
        {"TextImport", Then({longDocument, editor}), ChooseWithFile("文稿右键", "导入文稿", "long.rtf")},
    };
}

void NameFileServer(JobStage& stage) {
    const QString base = RunTool(SourceFile("scripts/scramble"), {stage.cloud.Server().Url("/")});
    stage.app.folder.Write("services.ini", "[server]\nbase=" + base.toUtf8() +
                                               "\nupdate_key=" + QByteArray(32, 'k').toBase64() + '\n');
}

std::vector<JobKind> RemoteJobs() {
    const Step outdated = [](JobStage& stage) {
        LoopbackServer& server = stage.cloud.Server();
        server.Route("GET", "/bb/Connect.txt", {.body = "ok"});
        server.Route("GET", "/bb/bb.txt", {.body = "2.0"});
        server.Route("GET", "//gx/vormeli.exe",
                     {.body = QByteArray(50'000, '#'), .ending = Reply::Ending::Stall});
        Open("设置")(stage);
        // Lets the start-up requests get this far and their posted results arrive before the
        // update begins.
        Await([&] { return !server.Requests("/video.txt").isEmpty(); });
        QCoreApplication::sendPostedEvents();
    };
    const Step update = [](JobStage& stage) {
        // BeginAndHold has just held the server, but this job needs its answers; the stalled
        // download holds it instead, at the 50% the condition waits for.
        stage.cloud.Server().Release();
        stage.app.dialogs.ExpectMessage("是否立即升级");
        stage.app.Click("按钮25");
    };
    // RemoteFetch begins with the start of the program itself, so the server is held before the
    // program exists.
    return {
        {"RemoteFetch", NameFileServer, Open("使用向导"), IsAsking},
        {"UpdateDownload", Then({NameFileServer, outdated}), update, Shows("版本状态", "50%")},
    };
}

}  // namespace

JobStage::JobStage() {
    app.folder.Write("services.ini", cloud.ServicesIni() +
                                         "[youtu]\nendpoint=" + cloud.Server().Url().toUtf8() +
                                         "\napp_id=1\nsecret_id=Id\nsecret_key=Key\n");
    Samples samples;
    // 3 times 1 of silence and 19 of tone make 60, with a pause before each sentence.
    for (int sentence = 0; sentence < 3; ++sentence) {
        samples += Silence(kStereo8k, 1) + Tone(kStereo8k, 19);
    }
    talk = app.folder.Write("talk.wav", WavBytes(kStereo8k, samples));

    QFile::remove(app.folder.Path("Encoder/ffmpeg"));
    // The script looks for crawl each time it starts, so the mark slows conversions begun later,
    // not one that is running. At a read rate of 0.01, ten seconds of sound take about 1000. exec
    // replaces the shell with ffmpeg, so ending the process ends the conversion.
    const QString converter =
        app.folder.Write("Encoder/ffmpeg",
                         "#!/bin/sh\n[ -e \"${0%/*}/../crawl\" ] && set -- -readrate 0.01 \"$@\"\n"
                         "exec ffmpeg \"$@\"\n");
    QFile::setPermissions(converter, QFile::ReadOwner | QFile::ExeOwner);
}

void JobStage::HoldEverything() {
    cloud.Server().ForgetRequests();
    cloud.Server().Hold();
    app.folder.Write("crawl", {});
}

QStringList JobStage::Entries() const {
    QStringList entries;
    const QDir root(app.folder.Path());
    // Hidden entries are needed because the work folders begin with a dot.
    QDirIterator entry(root.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (entry.hasNext()) {
        entries << root.relativeFilePath(entry.next());
    }
    return entries;
}

const std::vector<JobKind>& JobKinds() {
    // Built on the first call and kept, so references to its entries stay valid.
    static const std::vector<JobKind> kKinds = [] {
        std::vector<JobKind> kinds;
        for (const auto family :
             {FileJobs, SegmentJobs, BatchAndMeetingJobs, SynthesisJobs, ClipJobs, TextJobs, RemoteJobs}) {
            std::ranges::move(family(), std::back_inserter(kinds));
        }
        return kinds;
    }();
    return kKinds;
}

bool BeginAndHold(const JobKind& kind, JobStage& stage) {
    // Must come before begin, or a quick job could be over before it is seen.
    stage.HoldEverything();
    kind.begin(stage);
    // Without a condition this is true at once, which says nothing of how far the job has come;
    // otherwise false means it was not seen in time.
    return !kind.isUnderWay || WaitUntil([&] { return kind.isUnderWay(stage); });
}

}  // namespace vormeli::test
