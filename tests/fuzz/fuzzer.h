#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstddef>

namespace vormeli::test {

// What each target does with one input.
void Fuzz(const QByteArray& bytes);

inline void Require(bool holds, const char* promise) {
    if (!holds) {
        qFatal("Broken: %s", promise);
    }
}

}  // namespace vormeli::test

// NOLINTNEXTLINE(misc-definitions-in-headers): a target is one file.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    vormeli::test::Fuzz(QByteArray(data, qsizetype(size)));
    return 0;
}
