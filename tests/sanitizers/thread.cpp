// Linked into the tests and the program by the preset "tsan". Qt and the other libraries are not
// instrumented, so ThreadSanitizer sees what they allocate and copy, but not the locks and atomics that make
// it safe.

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>
#include <sched.h>
#include <sys/prctl.h>

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <array>
#include <cstdarg>
#include <cstdlib>
#include <ctime>
#include <functional>

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the names are not ours to choose.

// A stack holds a library's frame only where the library itself makes the access or calls our code directly,
// so these do not cover the slots and event handlers that run below an event loop.
extern "C" const char* __tsan_default_suppressions() {
    return
        // An event loop is woken through a descriptor that its own thread has opened.
        "race:libglib-2.0.so\n"
        // Qt looks up the names of types in a registry that any thread may have filled.
        "race:QtPrivate::compareMemory\n"
        // Qt learns that a thread of its own (a file dialog's gatherer) has ended under a lock not seen.
        "race:QWaitCondition::~QWaitCondition\n"
        // PulseAudio passes its packets from thread to thread through a lock-free pool.
        "race:libpulsecommon\n"
        // SDL compares the name of the default device, which its hot-plug thread stores without a lock.
        "race_top:strcmp\n"
        // The threads of the loopback server share tables that the first of them builds.
        "race:libcpp-httplib.so\n";
}

// QProcess starts a child that shares our memory until it execs. ThreadSanitizer takes it for a fork, and
// from then on would overlook every lock of the parent. A child with a copy does the same job.
extern "C" int clone(int (*routine)(void*), void* stack, int flags, void* argument, ...) noexcept {
    va_list rest;
    va_start(rest, argument);
    auto* childHandle = va_arg(rest, int*);
    va_end(rest);
    static const auto kNext = reinterpret_cast<decltype(&clone)>(dlsym(RTLD_NEXT, "clone"));
    return kNext(routine, stack, flags & ~CLONE_VM, argument, childHandle, nullptr, nullptr);
}

extern "C" void AnnotateIgnoreWritesBegin(const char* file, int line);
extern "C" void AnnotateIgnoreWritesEnd(const char* file, int line);

// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

// What a thread did before it queued a call happens before that call runs.
bool QMetaObject::invokeMethodImpl(QObject* receiver, QtPrivate::QSlotObjectBase* slot,
                                   Qt::ConnectionType type, void* result) {
    using Invoke = bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*);
    static const auto kNext = reinterpret_cast<Invoke>(dlsym(
        RTLD_NEXT,
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv"));
    __tsan_release(receiver);
    if (type != Qt::QueuedConnection) {
        return kNext(receiver, slot, type, result);
    }
    // Queueing runs none of our code, and grows the list of events under a lock of Qt's.
    AnnotateIgnoreWritesBegin(__FILE__, __LINE__);
    const bool queued = kNext(receiver, slot, type, result);
    AnnotateIgnoreWritesEnd(__FILE__, __LINE__);
    return queued;
}

// Stands in for QString's copy assignment, in our code only. Qt's own gives up the old text with an atomic
// that goes unseen, so freeing a text that another thread once held would look like a race.
[[gnu::visibility("hidden")]] QString& AssignText(QString& to, const QString& from) asm("_ZN7QStringaSERKS_");
QString& AssignText(QString& to, const QString& from) {
    return to = QString(from);
}

// Only Qt uses the pool, to fill or convert a large picture in stripes while the caller waits on a semaphore.
// Done in turn on the caller's thread, the stripes need no synchronisation.
// NOLINTNEXTLINE(performance-unnecessary-value-param): Qt's signature.
void QThreadPool::start(std::function<void()> functionToRun, int /*priority*/) {
    functionToRun();
}

namespace {

// Qt's D-Bus thread runs none of our code, and shares all that it touches under locks of Qt's.
class UnwatchedIfBusThread {
public:
    UnwatchedIfBusThread() {
        std::array<char, 16> name{};
        prctl(PR_GET_NAME, name.data());
        isBusThread_ = qstrcmp(name.data(), "QDBusConnection") == 0;
        if (isBusThread_) {
            AnnotateIgnoreWritesBegin(__FILE__, __LINE__);
        }
    }
    ~UnwatchedIfBusThread() {
        if (isBusThread_) {
            AnnotateIgnoreWritesEnd(__FILE__, __LINE__);
        }
    }

private:
    bool isBusThread_;
};

bool BeforeEvent(void** receiverAndEvent) {
    thread_local const UnwatchedIfBusThread kThisThread;
    __tsan_acquire(receiverAndEvent[0]);
    return false;
}

const bool kRegistered = QInternal::registerCallback(QInternal::EventNotifyCallback, BeforeEvent);

// Unless the time zone is named, the C library loads it anew for every local time, under a lock of its own.
[[gnu::constructor]] void LoadTimeZoneOnce() {
    setenv("TZ", ":/etc/localtime", 0);
    tzset();
}

}  // namespace
