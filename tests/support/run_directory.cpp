/*
 * Builds a temporary run directory out of links and gives tests access to built and source files.
 * Built files are looked up beside the test program, and source files under "source" there. Failed
 * reads and writes are reported as test failures, but the test goes on.
 */
#include "support/run_directory.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "core/files.h"

namespace vormeli::test {

RunDirectory::RunDirectory() {
    QDir(Path()).mkdir("Encoder");
    QFile::link(QStandardPaths::findExecutable("ffmpeg"), Path("Encoder/ffmpeg"));
    for (const char* library : {"libmscc.so", "libmsc.so"}) {
        QFile::link(BuiltFile(library), Path(library));
    }
}

QString RunDirectory::Write(const QString& relative, const QByteArray& bytes) const {
    const QString path = Path(relative);
    QDir().mkpath(QFileInfo(path).path());
    EXPECT_TRUE(WriteWholeFile(path, bytes)) << qPrintable(path);
    return path;
}

QString BuiltFile(const QString& name) {
    return QCoreApplication::applicationDirPath() + '/' + name;
}

QString SourceFile(const QString& relative) {
    return BuiltFile("source/" + relative);
}

QByteArray BytesOf(const QString& path) {
    const std::optional<QByteArray> bytes = ReadWholeFile(path);
    EXPECT_TRUE(bytes) << "cannot read " << qPrintable(path);
    // After a failure the caller gets empty bytes, not an exception.
    return bytes.value_or(QByteArray());
}

}  // namespace vormeli::test
