/*
 * Runs whole batch conversions against a faked recogniser and checks the row statuses, the result
 * files, the pieces kept for keyword hits and the requests sent. A test opens the page, drops
 * recordings, and either runs to the end or holds an answer at the gate to act in the middle of a
 * run. Answers are numbered or lettered by request, so a text tells which request made it, and
 * recordings of different loudness tell which source a sound came from. Results carry a note of
 * their source, which decides whether a later run replaces a file or takes the next free name.
 * Requests are counted over the whole test, restarts of the page included.
 */
#include <QCryptographicHash>
#include <QSignalSpy>

#include "audio/wav/wav_splitter.h"
#include "batch_app.h"
#include "platform/source_note.h"
#include "support/full_disk.h"
#include "support/own_mounts.h"
#include "support/recorded_speech.h"

namespace vormeli::test {
namespace {

using QueueStatus::kDone;
using QueueStatus::kFailed;
using QueueStatus::kQueued;
using QueueStatus::kRecognizing;
using QueueStatus::kUnheard;
using testing::ElementsAre;

class BatchRunning : public BatchApp {};

// The samples start after the 44 bytes of the WAV header. Recordings are made with a chosen peak,
// such as 1000 or 2000, so the peak names the source of a piece even after it was converted and
// cut.
int PeakOf(const QByteArray& wav) {
    return Peak(SamplesOfPcm(wav.mid(44)));
}

// Qt sets the time only on an open file, and ReadWrite opens it without emptying it. A failed
// assertion leaves just this helper; the calling test goes on.
void SetModified(const QString& path, const QDateTime& time) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime));
}

TEST_F(BatchRunning, AMixedQueueEndsWithTrueStatusesAndEveryOutput) {
    QStringList files;
    QStringList encoding{"-i", Recording("tone.wav")};
    for (const char* name : {"a.mp3", "b.m4a", "c.mp4", "d.wma", "e.avi", "f.flv"}) {
        files << app.folder.Path(name);
        // ffmpeg applies output options to the next output file only, so the rate is repeated
        // before each name.
        encoding << "-ar"
                 << "44100" << files.last();
    }
    RunFfmpeg(encoding);
    // The rows from here on are 6 to 10: a second "a", a broken file, a missing file, a folder,
    // which becomes one failing row, and a recording of four pieces.
    files << Recording("other/a.wav") << app.folder.Write("corrupt.mp3", "no sound")
          << app.folder.Path("gone.mp3") << app.folder.Path("other") << Recording("long.wav", 160);
    // Requests 0 to 5 are the six encoded files and 6 is the second "a". The failing rows send
    // nothing, so the long recording has 7 to 10, and its second piece is the one not heard.
    cloud.OnRecognition([](const RecognitionRequest& request) {
        return request.index == 8 ? CloudServices::Answer() : "第" + QString::number(request.index);
    });
    app.ini.Write(
        {{"批量记忆1", "开启"}, {"批量记忆2", "开启"}, {"批量记忆3", "开启"}, {"批量记忆4", "开启"}});
    Open();
    DropFiles(Queue(), files);
    // The computer may shut down only once the message is answered, so the count is still 0 while
    // the message is open.
    app.dialogs.ExpectMessage("批量转换完毕！请查阅文件", MessageResult::Ok,
                              [&] { EXPECT_EQ(app.desktop.shutDowns, 0); });
    RunToTheEnd();

    EXPECT_EQ(Statuses(), QStringList(7, kDone) + QStringList(3, kFailed) + QStringList{kUnheard});
    EXPECT_EQ(Saved(QueueColumn::kStatus), Statuses());
    EXPECT_EQ(app.desktop.shutDowns, 1);
    EXPECT_EQ(app.Text("按钮23"), "开始转换");
    // The first text of a run starts at the margin, later ones after two spaces. A line ends after
    // every second piece, and an unheard piece counts too: 7 and the lost 8 fill the first line, 9
    // and 10 the next.
    const std::pair<const char*, const char*> results[]{
        {"a.txt", "第0"},
        {"b.txt", "  第1"},
        {"c.txt", "  第2"},
        {"d.txt", "  第3"},
        {"e.txt", "  第4"},
        {"f.txt", "  第5"},
        {"a(2).txt", "  第6"},
        {"corrupt.txt", "(none)"},
        {"gone.txt", "(none)"},
        {"long.txt", "  第7\r\n  第9第10"},
        {"a.srt", "1\r\n00:00:00,100 --> 00:00:50,100\r\n第0\r\n\r\n"}};
    for (const auto& [name, text] : results) {
        EXPECT_EQ(Result(name), text) << name;
    }
    EXPECT_EQ(FormatOfFile(Output("a(2).wav")), kStereo8k);
    // ffmpeg reads the subtitles as GBK, which proves both their encoding and their form. The
    // third piece starts at 2 × 50 seconds plus 0.1, so the unheard second piece still takes up
    // its time.
    const QByteArray read = RunFfmpeg({"-sub_charenc", "GBK", "-i", Output("long.srt"), "-f", "srt", "-"});
    EXPECT_TRUE(read.contains("00:01:40,100 --> 00:02:30,100\n第9")) << read.toStdString();
}

TEST_F(BatchRunning, EachRowOwnsItsResultsAndReplacesNoOthers) {
    HearLetters();
    app.folder.Write("转换后的文件/会议.txt", "last week");
    const QString second = Recording("2/会议.wav");
    Open();
    DropFiles(Queue(), {Recording("1/会议.wav"), second});
    RunToTheEnd();
    app.Close();
    Open();
    Choose(0, "队列中");
    RunToTheEnd();
    // The old text has no note of a source, so the rows took (2) and (3) with A and B. The second
    // run sent only row 0, as request C, and replaced A alone.
    EXPECT_EQ(Result("会议.txt"), "last week");
    EXPECT_EQ(Result("会议(2).txt"), "C");
    EXPECT_EQ(Result("会议(3).txt"), "  B");
    EXPECT_EQ(QDir(Output({})).entryList({"*.wav"}).size(), 2);

    // An attempt that wins nothing leaves the earlier text.
    cloud.AlwaysHear(std::nullopt);
    Choose(0, "队列中");
    RunToTheEnd();
    EXPECT_THAT(Statuses(), ElementsAre(kUnheard, kDone));
    EXPECT_EQ(Result("会议(2).txt"), "C");

    Choose(1, "打开文本");
    EXPECT_THAT(app.desktop.opened, ElementsAre(Output("会议(3).txt")));
    QSignalSpy proofread(Page(), &BatchPage::TextProofreadingRequested);
    DoubleClickCell(Queue(), 1);
    // The proofreading text is the stored "  B" with one more space in front, and the path passed
    // along is the row's source, not its result.
    EXPECT_EQ(proofread.value(0), QVariantList({"   B", second}));
    EXPECT_EQ(app.CurrentPage(), 9);
}

TEST_F(BatchRunning, ASourceQueuedAgainReplacesItsOwnResultsAndPiecesEvenOnceTheListHasForgottenThem) {
    HearLetters();
    app.ini.Write("监控关键词", "A|B|C|D|E");
    const QString first = Recording("1/会议.wav", 1, 1000);
    const QString second = Recording("2/会议.wav", 1, 2000);
    Open();
    DropFiles(Queue(), {first, first, second});
    RunToTheEnd();
    // A source queued twice shares one name and one result, so the B of its second row replaces A.
    // The other source of that name gets (2) and C.
    EXPECT_THAT(Queue()->ColumnTexts(QueueColumn::kName), ElementsAre("会议", "会议", "会议(2)"));
    EXPECT_EQ(Result("会议.txt"), "  B");
    EXPECT_EQ(Result("会议(2).txt"), "  C");

    app.dialogs.ExpectMessage("您确认清空内容吗");
    app.ChooseMenuItem("批量操作", "清空列表");
    DropFiles(Queue(), {second, first});
    RunToTheEnd();
    // The names follow the sources and not the order of the rows: the list was emptied, yet the
    // second source gets its (2) back although it now comes first.
    EXPECT_THAT(Queue()->ColumnTexts(QueueColumn::kName), ElementsAre("会议(2)", "会议"));
    EXPECT_EQ(Result("会议(2).txt"), "D");
    EXPECT_EQ(Result("会议.txt"), "  E");
    EXPECT_EQ(QDir(Output({})).entryList({"*.txt"}).size(), 2);

    const auto pieceFolders = [&] {
        return QDir(app.folder.Path("Temp")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    };
    // Five runs of two sources leave two folders, because each new run of a source replaces the
    // pieces of its last one.
    EXPECT_EQ(pieceFolders().size(), 2) << pieceFolders().join(' ').toStdString();
    // Each source's last run lists its own.
    EXPECT_THAT(Hits()->ColumnTexts(4), ElementsAre("D", "E"));
    for (int hit = 0; hit < Hits()->RowCount(); ++hit) {
        EXPECT_EQ(PeakOf(BytesOf(Hits()->CellText(hit, 5))), hit == 0 ? 2000 : 1000) << hit;
    }

    // Cut by seconds now, for subtitles.
    app.Close();
    app.ini.Write("批量记忆1", "开启");
    Open();
    Choose(1, "队列中");
    RunToTheEnd();
    EXPECT_EQ(pieceFolders().size(), 2) << pieceFolders().join(' ').toStdString();
    EXPECT_EQ(QDir(Output({})).entryList({"*.txt"}).size(), 2);
}

// A recorder numbers its recordings anew on every card, so next week's recording comes under last week's
// path.
TEST_F(BatchRunning, ALaterRecordingAtTheSamePathIsAnotherSourceHoweverTheListMeetsIt) {
    HearLetters();
    const QDateTime lastWeek = QDateTime::currentDateTime().addDays(-7).addMSecs(-321);
    // Each entry changes something against the one before: sound and stamp, then length, then
    // sound alone, and at last nothing. Five runs thus leave four results, the fifth run replacing
    // the fourth result.
    const struct {
        double seconds;
        int peak;
        QDateTime modified;
        const char* result;
    } recordings[]{
        {1, 1000, lastWeek, ".txt"},
        {1, 2000, lastWeek.addDays(1), "(2).txt"},
        {2, 2000, lastWeek.addDays(1), "(3).txt"},
        // A recorder without a clock, cutting at a fixed length: the same size and stamp, another sound.
        {2, 3000, lastWeek.addDays(1), "(4).txt"},
        // The same file once more, as if copied back with its stamp, replaces its own results.
        {2, 3000, lastWeek.addDays(1), "(4).txt"},
    };
    // A row that has not run opens only results of its own file.
    const auto proofreadBeforeItsRun = [&](bool changed) {
        QSignalSpy proofread(Page(), &BatchPage::TextProofreadingRequested);
        DoubleClickCell(Queue(), Queue()->RowCount() - 1);
        app.ClickToolbar("批量转换");
        Choose(Queue()->RowCount() - 1, "文稿校对");
        app.ClickToolbar("批量转换");
        EXPECT_EQ(proofread.size(), changed ? 0 : 2);
    };
    const struct {
        const char* way;
        const char* name;
        std::function<void(const QString& path, bool changed)> queueAgain;
    } ways[]{
        {"its own row queued again", "REC001", [&](const QString&, bool) { Choose(0, "队列中"); }},
        {"a row of its own beside the old one", "REC002",
         [&](const QString& path, bool changed) {
             DropFiles(Queue(), {path});
             proofreadBeforeItsRun(changed);
         }},
        {"a row of its own once the list is cleared", "REC003",
         [&](const QString& path, bool changed) {
             app.dialogs.ExpectMessage("您确认清空内容吗");
             app.ChooseMenuItem("批量操作", "清空列表");
             DropFiles(Queue(), {path});
             proofreadBeforeItsRun(changed);
         }},
    };
    Open();
    // Every way has a file name of its own, so its results start without a number whatever the
    // ways before it left behind.
    for (const auto& test : ways) {
        SCOPED_TRACE(test.way);
        const QString name = test.name;
        QMap<QString, QString> heard;
        for (size_t step = 0; step < std::size(recordings); ++step) {
            const auto& recording = recordings[step];
            const QString path = Recording("卡/" + name + ".wav", recording.seconds, recording.peak);
            // Writing the recording gives it a new stamp, so the wanted one is set afterwards.
            SetModified(path, recording.modified);
            // These recordings are one piece each, so a run sends one request, and the count
            // before the run is the index of its letter: with 5 sent before, the text is "F".
            const qsizetype sent = cloud.Recognitions().size();
            if (step == 0) {
                DropFiles(Queue(), {path});
            } else {
                test.queueAgain(path, QString(recording.result) != recordings[step - 1].result);
            }
            RunToTheEnd();
            // The last two recordings share a key, so the letter expected for "(4).txt" is that of
            // the later run.
            heard[name + recording.result] = QChar(char16_t('A' + sent));
        }
        for (auto [result, text] : heard.asKeyValueRange()) {
            EXPECT_EQ(Result(result), text) << result.toStdString();
        }
        EXPECT_EQ(QDir(Output({})).entryList({name + "*.txt"}).size(), 4);
        app.dialogs.ExpectMessage("您确认清空内容吗");
        app.ChooseMenuItem("批量操作", "清空列表");
    }
}

// Such notes cannot tell two recordings of one size and one stamp apart.
TEST_F(BatchRunning, AResultNotedWithItsSourcesPathAloneOrWithItsSizeAndStampIsNeverReplaced) {
    HearLetters();
    const QString source = Recording("卡/REC001.wav");
    const QFileInfo file(source);
    // The two kinds of note hold the path alone, or path, size and stamp parted by null
    // characters. The trace below shows them as 0 and 2.
    const QStringList notes{
        source,
        QStringList{source, QString::number(file.size()),
                    QString::number(file.lastModified().toMSecsSinceEpoch())}
            .join(QChar::Null),
    };
    Open();
    for (const QString& note : notes) {
        SCOPED_TRACE(note.count(QChar::Null));
        const QString old = app.folder.Write("转换后的文件/REC001.txt", "last week");
        ASSERT_TRUE(NoteSource(old, note));
        DropFiles(Queue(), {source});
        RunToTheEnd();
        EXPECT_EQ(Result("REC001.txt"), "last week");
        // One piece is sent in each round, so the last request made this text: A in the first
        // round, B in the second.
        EXPECT_EQ(Result("REC001(2).txt"), QString(QChar(char16_t('A' + cloud.Recognitions().size() - 1))));
        app.dialogs.ExpectMessage("您确认清空内容吗");
        app.ChooseMenuItem("批量操作", "清空列表");
        QFile::remove(Output("REC001(2).txt"));
    }
}

// The card is out for one run, and back as it was after a restart.
TEST_F(BatchRunning, ASourceMissingForARunKeepsItsNameAndItsOneTranscript) {
    HearLetters();
    const QString source = Recording("卡/REC001.wav");
    const QString away = app.folder.Path("REC001.wav");
    Open();
    DropFiles(Queue(), {source});
    RunToTheEnd();
    // Renaming keeps content and stamp, so the file that comes back counts as the same source.
    ASSERT_TRUE(QFile::rename(source, away));
    Choose(0, "队列中");
    RunToTheEnd();
    EXPECT_THAT(Statuses(), ElementsAre(kFailed));
    EXPECT_THAT(Queue()->ColumnTexts(QueueColumn::kName), ElementsAre("REC001"));
    QSignalSpy proofread(Page(), &BatchPage::TextProofreadingRequested);
    Choose(0, "文稿校对");
    ASSERT_EQ(proofread.size(), 1);
    EXPECT_EQ(proofread[0][0].toString(), " A");

    app.Close();
    ASSERT_TRUE(QFile::rename(away, source));
    Open();
    Choose(0, "队列中");
    RunToTheEnd();
    // The run without the file sent nothing, so this is the second request. It replaces A under
    // the old name instead of adding "(2)".
    EXPECT_EQ(Result("REC001.txt"), "B");
    EXPECT_THAT(QDir(Output({})).entryList({"*.txt"}), ElementsAre("REC001.txt"));
}

// A vfat or exFAT stick, or some network shares, keep no notes beside the results.
TEST_F(BatchRunning, OnADriveThatKeepsNoNotesAnUnchangedRowReplacesItsOwnTranscriptWhileTheProgramRuns) {
    // Without mounts of its own the test ends here and counts as passed.
    if (!RunsWithOwnMounts()) {
        return;
    }
    const QString stick = app.folder.Path("优盘");
    const auto drive = MountDriveWithoutNotes(stick);
    ASSERT_TRUE(drive);
    app.ini.Write("输出路径5", stick);
    // Names come sorted, and "(" sorts before ".", so the numbered files stand ahead of
    // "REC001.txt" in the lists below.
    const auto transcripts = [&] {
        QStringList texts;
        for (const QString& name : QDir(stick).entryList({"*.txt"})) {
            texts << name + ' ' + ReadTextFile(stick + '/' + name).value_or("(none)");
        }
        return texts;
    };
    HearLetters();
    const QString source = Recording("卡/REC001.wav", 1, 1000);
    Open();
    DropFiles(Queue(), {source});
    RunToTheEnd();
    Choose(0, "队列中");
    RunToTheEnd();
    // The page reads its list again when it is opened; then the list forgets the row.
    app.ClickToolbar("录音转文字");
    app.ClickToolbar("批量转换");
    app.dialogs.ExpectMessage("您确认清空内容吗");
    app.ChooseMenuItem("批量操作", "清空列表");
    DropFiles(Queue(), {source});
    RunToTheEnd();
    // Three runs, A to C, have gone into one file. With no note on the drive, the running program
    // itself has to remember what it wrote, even after the list has lost the row.
    EXPECT_THAT(transcripts(), ElementsAre("REC001.txt C"));

    // Another stick in its place, or the text corrected elsewhere: what is there now is not what was written.
    ASSERT_TRUE(WriteTextFile(stick + "/REC001.txt", "另一份"));
    Choose(0, "队列中");
    RunToTheEnd();
    EXPECT_THAT(transcripts(), ElementsAre("REC001(2).txt D", "REC001.txt 另一份"));

    // Same path and same length but another sound, so D belongs to a different source now and has
    // to stay beside the new E.
    Recording("卡/REC001.wav", 1, 2000);
    Choose(0, "队列中");
    RunToTheEnd();
    EXPECT_THAT(transcripts(), ElementsAre("REC001(2).txt D", "REC001(3).txt E", "REC001.txt 另一份"));

    // After a restart nothing tells the row's transcript from another recording's: it stays.
    app.Close();
    Open();
    Choose(0, "队列中");
    RunToTheEnd();
    EXPECT_THAT(transcripts(),
                ElementsAre("REC001(2).txt D", "REC001(3).txt E", "REC001(4).txt F", "REC001.txt 另一份"));
}

// The hits of a source stay listed while it is cut again, another way or after it changed.
TEST_F(BatchRunning, EveryHitPlaysThePieceInWhichItsKeywordWasHeard) {
    const auto heard = [](qsizetype request) { return "第" + QString::number(request); };
    cloud.OnRecognition([heard](const RecognitionRequest& request) { return heard(request.index); });
    // Every answer contains this keyword, so each piece gives one hit, and the number in the hit's
    // text names the request that heard it.
    app.ini.Write("监控关键词", "第");
    const auto onFilePanel = [this](const std::function<void()>& change) {
        app.ClickToolbar("录音转文字");
        change();
        app.ClickToolbar("批量转换");
    };
    // The first three cases cut the same source another way, so its old hits may give way to new
    // ones. The last case puts a new recording at the path, and the old hits have to outlive it.
    const struct {
        const char* change;
        bool subtitles;
        std::function<void()> cutAgain;
        // The earlier hits are another source's then.
        bool keepsEarlierHits;
    } cases[]{
        {"SinoVoice's pieces", false, [&] { onFilePanel([&] { app.Click("单选框4"); }); }, false},
        {"another interval", true, [&] { onFilePanel([&] { Type(app.Find("编辑框16"), "6"); }); }, false},
        {"by bytes after by seconds", true, [&] { app.Click("选择框27"); }, false},
        {"another recording at its path", false, [&] { Recording("1/会议.wav", 20, 3000); }, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.change);
        app.ini.Write("批量记忆1", test.subtitles ? "开启" : "关闭");
        // Without the stored list each case starts with an empty queue, and row 0 is the first
        // source.
        QFile::remove(app.folder.Path("pl.ini"));
        Open();
        // What each hit plays now, by its text: the peak of its sound and a digest of its file.
        const auto played = [this] {
            QMap<QString, QString> audio;
            for (int hit = 0; hit < Hits()->RowCount(); ++hit) {
                // The pieces of one source can share a peak, so the digest is needed to notice
                // that one piece has taken another's place. A file that is gone reads as empty and
                // differs from any piece.
                const QByteArray bytes = ReadWholeFile(Hits()->CellText(hit, 5)).value_or(QByteArray());
                audio[Hits()->CellText(hit, 4)] =
                    QString::number(PeakOf(bytes)) + ' ' +
                    QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
            }
            return audio;
        };
        // Two sources of one name; the second one is left alone.
        DropFiles(Queue(), {Recording("1/会议.wav", 30, 1000), Recording("2/会议.wav", 30, 2000)});
        RunToTheEnd();
        const QMap<QString, QString> before = played();
        const qsizetype sent = cloud.Recognitions().size();
        test.cutAgain();
        Choose(0, "队列中");
        RunToTheEnd();
        ASSERT_GT(cloud.Recognitions().size(), sent);

        const QMap<QString, QString> after = played();
        // Hits of the untouched source, with peak 2000, must all remain. An earlier hit of the
        // source run again may vanish, but while it is listed it has to play exactly the sound it
        // played before.
        for (auto [text, audio] : before.asKeyValueRange()) {
            if (test.keepsEarlierHits || audio.startsWith("2000 ")) {
                EXPECT_TRUE(after.contains(text)) << text.toStdString();
            }
            if (after.contains(text)) {
                EXPECT_EQ(after[text], audio) << text.toStdString();
            }
        }
        for (qsizetype request = sent; request < cloud.Recognitions().size(); ++request) {
            EXPECT_TRUE(after.contains(heard(request))) << request;
        }
        app.Close();
    }
}

TEST_F(BatchRunning, ARunThatFailsOrIsStoppedLeavesTheCompleteResultsOfAnEarlierOne) {
    // Three pieces a run. The second run's middle piece is not heard; the third run stops in its middle one.
    cloud.OnRecognition([this](const RecognitionRequest& request) -> CloudServices::Answer {
        if (request.index == 4) {
            return std::nullopt;
        }
        if (request.index == 7) {
            gate.Wait(request.closing);
        }
        return QString(QChar('A' + request.index));
    });
    Open();
    DropFiles(Queue(), {Recording("a.wav", 60)});
    RunToTheEnd();
    EXPECT_EQ(Result("a.txt"), "AB\r\n  C");

    Choose(0, "队列中");
    RunToTheEnd();
    // One lost piece out of three makes the whole row unheard, and the two pieces that were heard
    // must not replace the complete text.
    EXPECT_THAT(Statuses(), ElementsAre(kUnheard));
    EXPECT_EQ(Result("a.txt"), "AB\r\n  C");
    Choose(0, "队列中");
    app.Click("按钮23");
    // The eighth request has index 7, the one held at the gate, so the stop surely falls into the
    // middle piece.
    WaitForRequests(8);
    app.Click("按钮23");
    gate.Open();
    WaitUntilIdle();
    EXPECT_THAT(Statuses(), ElementsAre(kQueued));
    EXPECT_EQ(Result("a.txt"), "AB\r\n  C");

    // The stopped row starts over from its first piece; the answers G and H of the stopped run are
    // not used.
    RunToTheEnd();
    EXPECT_THAT(Statuses(), ElementsAre(kDone));
    EXPECT_EQ(Result("a.txt"), "IJ\r\n  K");
}

TEST_F(BatchRunning, AFileThatConvertedButWasNotHeardIsToldFromABrokenOneAndWaitsForTheUser) {
    const QString speech = app.folder.Write("speech.wav", BytesOf(kShortSpeech.Path()));
    const struct {
        const char* engine;
        // Makes the next attempt heard.
        std::function<void()> mend;
    } cases[]{
        {"云知声", [&] { cloud.AlwaysHear("好"); }},
        // The local recogniser refuses every language but English.
        {"讯飞", [&] { app.Click("选择框21"); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.engine);
        cloud.AlwaysHear(std::nullopt);
        app.ini.Write("默认引擎", test.engine);
        Open();
        DropFiles(Queue(), {speech, app.folder.Write("corrupt.mp3", "no sound")});
        Choose(0, "重要");
        RunToTheEnd();
        EXPECT_THAT(Statuses(), ElementsAre(kUnheard, kFailed));
        app.Close();

        Open();
        // Neither status is taken up by a plain run: the count of requests stays the same until
        // the user queues the row again.
        const qsizetype sent = cloud.Recognitions().size();
        RunToTheEnd();
        EXPECT_THAT(Statuses(), ElementsAre(kUnheard, kFailed));
        EXPECT_EQ(cloud.Recognitions().size(), sent);
        test.mend();
        Choose(0, "队列中");
        RunToTheEnd();
        EXPECT_THAT(Statuses(), ElementsAre(kDone, kFailed));
        EXPECT_THAT(Saved(QueueColumn::kRemark), ElementsAre("重要", ""));
        // The engines hear different words in this speech, so the test asks only that a text was
        // written.
        EXPECT_NE(Result("speech.txt"), "(none)");
        app.dialogs.ExpectMessage("您确认清空内容吗");
        app.ChooseMenuItem("批量操作", "清空列表");
        app.Close();
    }
}

TEST_F(BatchRunning, AStopQueuesTheRowAgainKeepsItsTextAndRunsNoEndAction) {
    HearLetters(1);
    app.ini.Write({{"批量记忆0", "开启"}, {"批量记忆3", "开启"}, {"批量记忆4", "开启"}});
    Open();
    DropFiles(Queue(), {Recording("a.wav", 60), Recording("b.wav")});
    app.Click("按钮23");
    WaitForRequests(2);
    app.Click("按钮23");
    gate.Open();
    WaitUntilIdle();

    EXPECT_THAT(Saved(QueueColumn::kStatus), ElementsAre(kQueued, kQueued));
    // The stop comes while the second of three pieces is out. Its answer still goes into the text,
    // the third piece is not sent, and with no earlier complete result the part is kept.
    EXPECT_EQ(Result("a.doc"), "AB");
    EXPECT_EQ(cloud.Recognitions().size(), 2);
    EXPECT_EQ(app.desktop.shutDowns, 0);
}

TEST_F(BatchRunning, TheQueueMayChangeUnderTheRun) {
    HearLetters(0);
    Open();
    const QString z = Recording("z.wav", 30);
    DropFiles(Queue(), {z, Recording("x.wav"), Recording("y.wav"), z});
    app.Click("按钮23");
    WaitForRequests(1);
    // This takes x away, and then one of the two rows of z goes as well, while z is being
    // recognised. What is left is y, z and late, in that order, as the wait below shows.
    Choose(1, "删除文件");
    Choose(0, "去除重复");
    app.ClickToolbar("批量转换");
    DropFiles(Queue(), {Recording("late.wav")});
    // A quick stop and start lets the file carry on.
    app.Click("按钮23");
    app.Click("按钮23");
    ASSERT_TRUE(WaitUntil([&] { return Statuses() == QStringList{kQueued, kRecognizing, kQueued}; }));
    gate.Open();
    WaitUntilIdle();

    EXPECT_EQ(Statuses(), QStringList(3, kDone));
    // The half-minute recording has two pieces. "AB" shows that the first one was not sent again
    // after the stop and start, and y follows with C.
    EXPECT_EQ(Result("z.txt"), "AB");
    EXPECT_EQ(Result("y.txt"), "  C");
    EXPECT_EQ(Result("late.txt"), "  D");
}

TEST_F(BatchRunning, AfterAKillNoFinishedFileIsSentTwice) {
    HearLetters(1);
    Open();
    DropFiles(Queue(),
              {Recording("a.wav", 1, 1000), Recording("b.wav", 1, 2000), Recording("c.wav", 1, 3000)});
    app.Click("按钮23");
    WaitForRequests(2);
    ASSERT_TRUE(WaitUntil([&] { return Statuses()[1] == kRecognizing; }));
    // These bytes are what a killed program would leave behind. They are taken before the orderly
    // close, which writes the list once more with b queued, and are put back afterwards.
    const QByteArray asKilled = BytesOf(app.folder.Path("pl.ini"));
    app.Close();
    EXPECT_THAT(Saved(QueueColumn::kStatus), ElementsAre(kDone, kQueued, kQueued));
    EXPECT_THAT(QDir(Output({})).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), ElementsAre());

    app.folder.Write("pl.ini", asKilled);
    Open();
    RunToTheEnd();
    EXPECT_EQ(Statuses(), QStringList(3, kDone));
    QList<int> sent;
    for (const RecognitionRequest& request : cloud.Recognitions()) {
        sent << PeakOf(request.audio);
    }
    // The peaks name the files: b was out when the program ended and is sent again, while a,
    // already finished, is sent once.
    EXPECT_THAT(sent, ElementsAre(1000, 2000, 2000, 3000));
}

TEST_F(BatchRunning, ClosingTheProgramOverTheLastMessageDoesNotShutDown) {
    app.ini.Write({{"批量记忆3", "开启"}, {"批量记忆4", "开启"}});
    Open();
    // The window closes from inside the answer to the message, so the end action finds the program
    // closing and must not follow.
    app.dialogs.ExpectMessage("批量转换完毕", MessageResult::Ok, [&] { app.Window()->close(); });
    RunToTheEnd();
    EXPECT_EQ(app.desktop.shutDowns, 0);
}

TEST_F(BatchRunning, AResultThatCannotBeWrittenIsAFailure) {
    HearLetters(0);
    Open();
    DropFiles(Queue(), {Recording("a.wav")});
    app.Click("按钮23");
    WaitForRequests(1);
    {
        // The disk is full only within this block. The run is already waiting for its answer, so
        // what fails is the writing of the result.
        const FullDisk full(0);
        gate.Open();
        WaitUntilIdle();
    }
    // The list could not be saved either, and the file must not win over it.
    app.ClickToolbar("批量转换");
    EXPECT_THAT(Statuses(), ElementsAre(kFailed));
    EXPECT_EQ(Result("a.txt"), "(none)");

    // A folder that cannot take the results is found out before anything is sent.
    app.Close();
    // The path leads through a plain file, so the result folder can never be made there.
    app.ini.Write("输出路径5", app.folder.Write("文本", "a file") + "/结果");
    Open();
    Choose(0, "队列中");
    RunToTheEnd();
    EXPECT_THAT(Statuses(), ElementsAre(kFailed));
    EXPECT_EQ(cloud.Recognitions().size(), 1);
}

TEST_F(BatchRunning, OtherPagesFilesOfTheSameNameAreNeitherHeardNorHarmed) {
    HearLetters(0);
    app.ini.Write("监控关键词", "A|B");
    const QString theirs = Recording("转换后的文件/a.wav", 30, 1000);
    const QString theirText = app.folder.Write("Temp/a_按长度分割/1.txt", "to be resumed");
    Open();
    DropFiles(Queue(), {Recording("a.wav", 30, 2000)});
    app.Click("按钮23");
    WaitForRequests(1);
    EXPECT_EQ(PeakOf(BytesOf(theirs)), 1000);
    EXPECT_TRUE(FileExists(theirText));
    // The other page's recording changes and is cut anew between the two pieces of this run. Had
    // the run shared its files or folder, the second request would carry the peak 3000.
    Recording("转换后的文件/a.wav", 30, 3000);
    // 30 seconds are 960,000 bytes, so cutting at 855,360 gives two pieces.
    ASSERT_EQ(SplitWavFile(theirs, app.folder.Path("Temp"), {.bytes = 855'360}), 2);
    gate.Open();
    WaitUntilIdle();

    EXPECT_EQ(PeakOf(cloud.Recognitions().value(1).audio), 2000);
    EXPECT_EQ(PeakOf(BytesOf(theirs)), 3000);
    ASSERT_EQ(Hits()->RowCount(), 2);
    for (const QString& piece : Hits()->ColumnTexts(5)) {
        EXPECT_EQ(PeakOf(BytesOf(piece)), 2000);
    }
}

TEST_F(BatchRunning, EveryEngineGetsItsOwnFormatAndPieces) {
    struct Case {
        const char* stored;
        CloudEngine engine;
        qsizetype firstPiece;
    };
    // The sizes include the 44 bytes of the WAV header where one is sent: 855,404 is a piece of
    // 855,360 bytes, and 480,044 one of 480,000.
    for (const Case& wanted :
         {Case{"IBM", CloudEngine::Ibm, 855'404}, Case{"google", CloudEngine::Google, 480'044},
          Case{"百度", CloudEngine::Baidu, 480'044}, Case{"捷通华声", CloudEngine::SinoVoice, 255'360}}) {
        SCOPED_TRACE(wanted.stored);
        const qsizetype first = cloud.Recognitions().size();
        app.ini.Write("默认引擎", wanted.stored);
        Open();
        DropFiles(Queue(), {Recording("a.wav", 30)});
        RunToTheEnd();
        // The list grows by one row with each engine. The earlier rows are done and not sent
        // again, so the last row and the requests from "first" on belong to this case.
        EXPECT_EQ(Statuses().last(), kDone);
        EXPECT_EQ(app.Title(), "Vormeli");
        EXPECT_EQ(cloud.Recognitions().value(first).engine, wanted.engine);
        EXPECT_EQ(cloud.Recognitions().value(first).audio.size(), wanted.firstPiece);
        app.Close();
    }
}

TEST_F(BatchRunning, TheLocalRecogniserHearsRealSpeech) {
    app.ini.Write("默认引擎", "讯飞");
    Open();
    // The local recogniser takes English only, so the language has to be chosen before the run.
    app.Click("选择框21");
    DropFiles(Queue(), {app.folder.Write("speech.wav", BytesOf(kShortSpeech.Path()))});
    RunToTheEnd();
    EXPECT_THAT(Statuses(), ElementsAre(kDone));
    EXPECT_TRUE(Result("speech.txt").contains(kShortSpeech.sureWords, Qt::CaseInsensitive));
}

}  // namespace
}  // namespace vormeli::test
