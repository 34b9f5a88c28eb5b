#include "core/files.h"

#include <sys/resource.h>

#include <QDir>
#include <QScopeGuard>

#include <csignal>

#include "core/ini_store.h"
#include "core/paths.h"
#include "support/run_directory.h"
#include "support/testing.h"

namespace vormeli::test {

namespace {

// Until the guard goes, a write beyond this size fails as on a full disk.
auto LimitFileSize(rlim_t bytes) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit limit{bytes, before.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    return qScopeGuard([before, handler] {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    });
}

}  // namespace

TEST(Files, AFailedWriteLeavesTheOldFileAndNothingElse) {
    const RunDirectory folder;
    const QString file = folder.Write("out/a.ini", "[a]\r\nx=1\r\n");

    // The small size fails only when the buffer is flushed.
    for (const int size : {200, 3'000'000}) {
        const QByteArray bytes(size, 'x');
        const QString source = folder.Write("source", bytes);
        const bool reportedSuccess = [&] {
            const auto limit = LimitFileSize(100);
            return WriteWholeFile(file, bytes) || CopyWholeFile(source, file) ||
                   WriteUserIni("a", "x", bytes, file);
        }();

        EXPECT_FALSE(reportedSuccess) << size;
        EXPECT_EQ(BytesOf(file), "[a]\r\nx=1\r\n");
        EXPECT_EQ(QDir(folder.Path("out")).entryList(QDir::Files | QDir::Hidden), QStringList{"a.ini"});
    }
    EXPECT_FALSE(WriteWholeFile(folder.Path("missing/a"), "x"));
    EXPECT_FALSE(WriteWholeFile(folder.Path("out"), "x"));
    EXPECT_FALSE(ReadWholeFile(folder.Path("out")));
}

TEST(Files, ACopyIsWholeOrLeavesItsTargetAlone) {
    const RunDirectory folder;
    const QByteArray bytes = QByteArray("0123456").repeated(400'000);
    const QString source = folder.Write("source", bytes);
    const QString target = folder.Write("target", "old");
    std::stop_source stopped;
    stopped.request_stop();

    EXPECT_FALSE(CopyWholeFile(source, target, stopped.get_token()));
    EXPECT_FALSE(CopyWholeFile(folder.Path("missing"), target));
    EXPECT_FALSE(CopyWholeFile(folder.Path("Encoder"), folder.Path("Encoder")));
    EXPECT_EQ(BytesOf(target), "old");

    EXPECT_TRUE(CopyWholeFile(source, folder.Path("Encoder/../source")));
    EXPECT_TRUE(CopyWholeFile(source, target));
    EXPECT_EQ(BytesOf(target), bytes);
}

TEST(Files, TextFilesAreGbkWithCrLfAndLoseNoCharacter) {
    const RunDirectory folder;
    ASSERT_TRUE(WriteTextFile(folder.Path("a.txt"), "中\n한\r\n\r"));

    EXPECT_EQ(BytesOf(folder.Path("a.txt")), "\xD6\xD0\r\n\x83\x36\x84\x33\r\n\r\n");
    EXPECT_EQ(ReadTextFile(folder.Path("a.txt")), "中\r\n한\r\n\r\n");
}

TEST(Files, SizesTimesAndUnusedNames) {
    const RunDirectory folder;
    EXPECT_EQ(GetFileSizeKb(folder.Write("d/a.wav", "")), 0);
    EXPECT_EQ(GetFileSizeKb(folder.Write("d/a(2).wav", QByteArray(1024, 'x'))), 1);
    EXPECT_EQ(GetFileSizeKb(folder.Write("d/.sub/.b", QByteArray(1025, 'x'))), 2);
    EXPECT_EQ(GetFileSizeKb(folder.Path("missing")), -1);
    EXPECT_EQ(UnusedPath(folder.Path("d/a"), ".wav"), folder.Path("d/a(3).wav"));

    ASSERT_TRUE(QFile::link(folder.Path(), folder.Path("d/loop")));
    EXPECT_EQ(GetFolderSize(folder.Path("d")), 2049);
    EXPECT_EQ(GetFolderSize(folder.Path("missing")), -1);

    QFile file(folder.Path("d/a.wav"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    file.setFileTime(QDateTime({2017, 12, 5}, {9, 7, 3}), QFile::FileModificationTime);
    file.setFileTime(QDateTime({2017, 12, 6}, {0, 0}), QFile::FileAccessTime);
    const FileTimes times = GetFileTimes(file.fileName()).value_or(FileTimes());
    EXPECT_EQ(times.lastWritten, "2017-12-05 09:07:03");
    EXPECT_EQ(times.lastAccessed, "2017-12-06 ");
    EXPECT_FALSE(GetFileTimes(folder.Path("missing")));
}

TEST(Files, ASearchTakesFilesBeforeFoldersInAnyLetterCase) {
    const RunDirectory folder;
    for (const char* name : {"d/z.WAV", "d/a/Talk.wav", "d/a/talk.mp3", "d/.hidden/talk.wav", "d/plain"}) {
        folder.Write(name, "");
    }
    ASSERT_TRUE(QFile::link(folder.Path("d"), folder.Path("d/a/loop")));

    EXPECT_EQ(SearchFilesToList(folder.Path("d/"), {.mask = "*.wav"}),
              (QStringList{folder.Path("d/z.WAV"), folder.Path("d/a/Talk.wav")}));
    int matched = 0;
    EXPECT_EQ(SearchFilesToList(
                  folder.Path("d"),
                  {.filter = "TALK", .fullPath = false, .onMatch = [&](const QString&) { ++matched; }}),
              (QStringList{"Talk.wav", "talk.mp3"}));
    EXPECT_EQ(matched, 4);
}

TEST(Paths, NameExtensionAndBaseName) {
    const std::vector<std::array<const char*, 4>> cases{{"/a/b.c.WAV", "b.c", ".WAV", "b"},
                                                        {"/a.b/", "", "", ""},
                                                        {"/a.b/c", "c", "", ""},
                                                        {"b.wav", "b", ".wav", ""},
                                                        {"/a/No. 5", "No. 5", "", "No"}};
    for (const auto& [path, name, extension, base] : cases) {
        EXPECT_EQ(GetFileName(path), name);
        EXPECT_EQ(GetFileExtension(path), extension);
        EXPECT_EQ(GetBaseName(path), base);
        EXPECT_EQ(FolderOfPath(path) + GetFileName(path, true), path);
    }
}

}  // namespace vormeli::test
