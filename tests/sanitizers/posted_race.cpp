// Built by the preset "tsan" with the settings of thread.cpp. A worker posts a call that owns a value, and
// goes on writing into that value without a lock: the settings must leave the race to be reported.

#include <QCoreApplication>

#include <atomic>
#include <memory>
#include <thread>

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QObject receiver;
    std::atomic<bool> written = false;
    std::thread worker([&receiver, &written] {
        auto owned = std::make_shared<int>(0);
        int* const stale = owned.get();
        QMetaObject::invokeMethod(
            &receiver,
            [owned = std::move(owned), &written] {
                // A relaxed flag orders nothing; it only makes the write come before the value is freed.
                while (!written.load(std::memory_order_relaxed)) {
                    std::this_thread::yield();
                }
                QCoreApplication::quit();
            },
            Qt::QueuedConnection);
        *stale = 1;
        written.store(true, std::memory_order_relaxed);
    });
    QCoreApplication::exec();
    worker.join();
}
