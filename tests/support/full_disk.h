#pragma once

#include <sys/resource.h>

#include <QtGlobal>

#include <csignal>

namespace vormeli::test {

// While it lives, no file of this process can grow beyond the given size.
class FullDisk {
public:
    explicit FullDisk(qint64 largestFile) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        const rlimit limit{.rlim_cur = static_cast<rlim_t>(largestFile), .rlim_max = previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*previousHandler_)(int);
    rlimit previous_{};
};

}  // namespace vormeli::test
