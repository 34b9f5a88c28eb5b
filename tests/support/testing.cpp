/*
 * Prints Qt strings on one line and long byte arrays cut to 400 bytes, and polls a condition while
 * events run.
 */
#include "support/testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << QString(text).replace('\r', "\\r").replace('\n', "\\n").toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.left(400).toStdString()) << " (" << bytes.size() << " bytes)";
}

namespace vormeli::test {

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents();
        // Outside an event loop processEvents leaves deleteLater objects alive, so their deletion
        // is forced here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(2);
    }
    return true;
}

}  // namespace vormeli::test
