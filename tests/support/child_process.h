#pragma once

#include <QProcess>

namespace vormeli::test {

// The child also ends when the test crashes or is killed.
void StartChild(QProcess& child, const QString& program, const QStringList& arguments = {});
void EndChild(QProcess& child);
// Runs a program to its end, fails the test unless it succeeds, and returns what it printed.
QString RunTool(const QString& program, const QStringList& arguments);

}  // namespace vormeli::test
