/*
 * Interrupts the program in the middle of its work, by closing it, filling the disk or sending it
 * a termination signal, and checks what is left on disk. The job tests share one fixture, which
 * prepares a stage for a JobKind, notes the sizes of its entries and compares them after the
 * interruption. Two tests at the end stand apart from it: one leaves a scratch folder for the next
 * start to sweep, the other runs the program as a child process.
 */
#include <QDir>
#include <QFileInfo>

#include <csignal>

#include "audio/wav/wav_layout.h"
#include "core/files.h"
#include "core/output_folders.h"
#include "core/scratch_folder.h"
#include "harness/job_kinds.h"
#include "platform/scratch_sweeper.h"
#include "support/child_process.h"
#include "support/full_disk.h"

namespace vormeli::test {
namespace {

using testing::IsEmpty;

QStringList ChildProcesses() {
    QStringList children;
    // The line breaks on both sides make the match exact, so that parent 12 is not found in 123.
    const QString parent = QString("\nPPid:\t%1\n").arg(QCoreApplication::applicationPid());
    for (const QString& process : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
        // A process may end between the listing and this read; it then counts as no child.
        if (ReadWholeFile("/proc/" + process + "/status").value_or("").contains(parent.toUtf8())) {
            children << process;
        }
    }
    return children;
}

class Interrupted : public testing::TestWithParam<const JobKind*> {
protected:
    void SetUp() override {
        GetParam()->prepare(stage);
        for (const QString& entry : stage.Entries()) {
            sizesBefore[entry] = QFileInfo(stage.app.folder.Path(entry)).size();
        }
    }

    // Settings, lists and the pieces of recordings may come about, as long as they are whole.
    bool IsLeftover(const QString& entry) const {
        const QFileInfo file(stage.app.folder.Path(entry));
        // A hidden entry counts as left over even if it was there before the job, while a visible
        // folder does not.
        if (file.isHidden() || file.isDir()) {
            return file.isHidden();
        }
        if (sizesBefore.contains(entry) || entry == "crawl" || entry.endsWith(".ini") ||
            entry.endsWith(".dat")) {
            return false;
        }
        // What remains has to be a WAV file whose header agrees with its size. One that declares
        // 1,000 bytes of sound but is 544 bytes long holds only 500 and counts as half written.
        const std::optional<WavLayout> layout = ReadWavLayout(file.filePath());
        return !layout || layout->declaredDataSize != file.size() - 44;
    }

    void ExpectNothingLeftOrLost() const {
        for (const QString& entry : stage.Entries()) {
            EXPECT_FALSE(IsLeftover(entry)) << qPrintable(entry);
        }
        for (auto before = sizesBefore.begin(); before != sizesBefore.end(); ++before) {
            // QFileInfo gives size 0 for a file that is gone, so the comparison also finds lost
            // files that held something. Settings may be rewritten and old scratch folders
            // removed, so both are passed over.
            const QFileInfo file(stage.app.folder.Path(before.key()));
            if (!before.key().contains("/.work-") && !file.isDir() && file.suffix() != "ini") {
                EXPECT_EQ(file.size(), *before) << qPrintable(before.key());
            }
        }
    }

    JobStage stage;
    QMap<QString, qint64> sizesBefore;
};

// The tests keep pointers to the entries of JobKinds(), so those have to stay in place until the
// last test has run.
auto Kinds(bool (*wanted)(const JobKind&)) {
    std::vector<const JobKind*> kinds;
    for (const JobKind& kind : JobKinds()) {
        if (wanted(kind)) {
            kinds.push_back(&kind);
        }
    }
    return testing::ValuesIn(kinds);
}

// GoogleTest takes only ASCII letters, digits and underscores in a name, and no name may occur
// twice in a suite.
std::string NameOf(const testing::TestParamInfo<const JobKind*>& info) {
    return info.param->name;
}

using ClosingInMidJob = Interrupted;

// The job is never let go, so a close that waited for it would not return.
TEST_P(ClosingInMidJob, LeavesNoChildAndNothingHalfWritten) {
    // Children that were there before the job may stay or end; only new ones fail the test.
    const QStringList ownServers = ChildProcesses();
    ASSERT_TRUE(BeginAndHold(*GetParam(), stage));
    stage.app.Close();
    EXPECT_THAT(ChildProcesses(), testing::IsSubsetOf(ownServers));
    ExpectNothingLeftOrLost();
}

INSTANTIATE_TEST_SUITE_P(Jobs, ClosingInMidJob, Kinds([](const JobKind&) { return true; }), NameOf);

using JobOnAFullDisk = Interrupted;

TEST_P(JobOnAFullDisk, SaysSoAndLosesNothing) {
    {
        const FullDisk disk(2000);
        GetParam()->begin(stage);
        stage.app.dialogs.ExpectMessage(GetParam()->fullDiskMessage);
        ASSERT_TRUE(WaitUntil([&] { return stage.app.dialogs.AllShown(); }));
    }
    stage.app.Close();
    ExpectNothingLeftOrLost();
    EXPECT_THAT(stage.Entries().filter("out"), IsEmpty());
}

// Kinds without a message for a full disk are left out, as the test waits for that very message.
INSTANTIATE_TEST_SUITE_P(Jobs, JobOnAFullDisk,
                         Kinds([](const JobKind& kind) { return kind.fullDiskMessage != nullptr; }), NameOf);

TEST(AfterAKill, TheNextStartRemovesScratchFoldersUnlessAnotherProgramRuns) {
    App app;
    ScratchFolder left(app.folder.Path("转换后的文件"));
    // Resembles a scratch folder by name but is not one of the program's, so the sweep must spare
    // it.
    const QString own = app.folder.Write("Temp/.work-notes/a.txt", "not ours");
    {
        // Plays the other running program and lasts until the end of the block. The first start
        // therefore has to spare the folder, and the second removes it.
        const ScratchSweeper running(app.folder.Path(), PrepareOutputFolders(app.folder.Path()));
        ASSERT_TRUE(CreateFolder(left.path()) && WriteWholeFile(left.filePath("audio.wav"), "half"));
        app.Start();
        app.Close();
        EXPECT_TRUE(FileExists(left.filePath("audio.wav")));
    }
    app.Start();
    EXPECT_FALSE(FileExists(left.path()));
    EXPECT_TRUE(FileExists(own));
}

TEST(ALogout, EndsTheProgramInGoodOrderAndKeepsTheUnsavedTexts) {
    const RunDirectory run;
    ASSERT_TRUE(QFile::copy(BuiltFile("Vormeli"), run.Path("Vormeli")));
    const QString backup = run.Write(QString("Temp") + kProofreadingBackup, "unsaved words");
    QProcess program;
    StartChild(program, run.Path("Vormeli"));
    const QString status = QString("/proc/%1/status").arg(program.processId());
    // A SIGTERM sent before the program catches it would simply kill the process. SigCgt is a
    // hexadecimal mask in which signal n has bit n − 1, so SIGTERM, 15, is 0x4000.
    ASSERT_TRUE(WaitUntil([&] {
        // When the field is absent, indexOf gives −1 and the first word is read instead, which is
        // no hexadecimal number, so the wait goes on.
        const QByteArrayList words = ReadWholeFile(status).value_or("").simplified().split(' ');
        return (words.value(words.indexOf("SigCgt:") + 1).toULongLong(nullptr, 16) & 1 << (SIGTERM - 1)) != 0;
    }));
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(60'000));
    // A sanitizer's report ends the program with another code; what it printed says why.
    EXPECT_TRUE(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0)
        << (program.exitStatus() == QProcess::CrashExit ? "a crash"
                                                        : "exit code " + std::to_string(program.exitCode()))
        << "\nstdout:\n"
        << program.readAllStandardOutput().constData() << "\nstderr:\n"
        << program.readAllStandardError().constData();
    EXPECT_EQ(BytesOf(backup), "unsaved words");
}

}  // namespace
}  // namespace vormeli::test
