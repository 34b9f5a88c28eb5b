#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace vormeli::test {

// The program as an install lays it out, with the settings that a newcomer starts on.
class InstalledProgram {
public:
    InstalledProgram();
    ~InstalledProgram();

    void Start();
    QProcess& Process() { return process_; }

private:
    QTemporaryDir folder_;
    QProcess process_;
};

}  // namespace vormeli::test
