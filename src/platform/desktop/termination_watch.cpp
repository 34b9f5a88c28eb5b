#include "platform/desktop/termination_watch.h"

#include <sys/eventfd.h>

#include <array>
#include <csignal>

namespace vormeli {

namespace {

constexpr std::array kSignals{SIGTERM, SIGHUP, SIGINT};

// A signal handler can reach no object, so this descriptor lasts as long as the process.
int RequestEvent() {
    static const int kEvent = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return kEvent;
}

void NoteRequest(int) {
    eventfd_write(RequestEvent(), 1);
}

}  // namespace

TerminationWatch::TerminationWatch(std::function<void()> onRequest) {
    if (RequestEvent() < 0) {
        return;
    }
    requested_.setSocket(RequestEvent());
    requested_.setEnabled(true);
    QObject::connect(&requested_, &QSocketNotifier::activated, [this, onRequest = std::move(onRequest)] {
        requested_.setEnabled(false);
        onRequest();
    });
    for (const int number : kSignals) {
        // Whoever started us with a signal ignored, as nohup does, meant that.
        if (std::signal(number, NoteRequest) == SIG_IGN) {
            std::signal(number, SIG_IGN);
        }
    }
}

}  // namespace vormeli
