#pragma once

#include <QByteArray>
#include <QStringList>

#include <stop_token>

#include "core/guarded.h"

namespace vormeli {

struct ProcessResult {
    // Standard output and standard error, in arrival order.
    QByteArray output;
    // The program ran to its end and exited with 0.
    bool succeeded = false;
};

// Runs console programs without a shell and without input. Runs on several threads stay apart.
class ProcessRunner {
public:
    ~ProcessRunner() { Close(); }

    // Returns when the program has ended; the calling thread's events keep flowing meanwhile.
    ProcessResult RunHidden(const QStringList& arguments, const QString& program,
                            std::stop_token abort = {}) const;
    // Ends every program that is running now.
    void Close();
    // Sends three echo requests and waits for nothing.
    static bool PingTest(const QString& host = "www.baidu.com");

private:
    Guarded<std::stop_source> closing_;
};

}  // namespace vormeli
