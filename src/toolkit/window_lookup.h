#pragma once

#include <QWidget>

#include <chrono>

namespace vormeli {

// The foremost visible window of the process whose title or class contains the given part; with neither part
// given, any. It searches, with events flowing, until the limit passes. Only this process's windows can be
// seen.
QWidget* FindProcessWindow(qint64 processId, const QString& titlePart = {}, const QString& classPart = {},
                           std::chrono::milliseconds limit = std::chrono::milliseconds(31'536'000));
qint64 GetWindowProcessId(const QWidget* window);
QString GetWindowTitle(const QWidget* window);
// At most 49 characters.
QString GetWindowClass(const QWidget* window);

}  // namespace vormeli
