#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace vormeli::test {

// A fresh folder laid out like an installed run directory: the converter and the speech libraries.
class RunDirectory {
public:
    RunDirectory();

    QString Path() const { return folder_.path(); }
    QString Path(const QString& relative) const { return folder_.filePath(relative); }
    // Creates the folders on the way and returns the full path.
    QString Write(const QString& relative, const QByteArray& bytes) const;

private:
    QTemporaryDir folder_;
};

// A file that the build made, such as "Vormeli".
QString BuiltFile(const QString& name);
// A file of the source tree, such as "tests/fixtures/letter.rtf".
QString SourceFile(const QString& relative);
// Fails the test when the file cannot be read.
QByteArray BytesOf(const QString& path);

}  // namespace vormeli::test
