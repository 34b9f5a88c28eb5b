/*
 * Times work on a text box together with the drawing that it causes, for one action or as the mean
 * of 50 key presses at the end of the text.
 */
#pragma once

#include <QTest>
#include <QTextEdit>

#include <functional>

#include "measure.h"

namespace vormeli::bench {

// Until the result is on the screen.
inline double Milliseconds(QTextEdit& editor, const std::function<void()>& work) {
    const Measurement measured = Measure([&] {
        work();
        // Paints at once, where update() would only queue the painting and leave it out of the
        // time.
        editor.viewport()->repaint();
    });
    return measured.seconds * 1000;
}

inline double MillisecondsPerKey(QTextEdit& editor) {
    constexpr int kKeys = 50;
    editor.moveCursor(QTextCursor::End);
    double total = 0;
    for (int key = 0; key < kKeys; ++key) {
        total += Milliseconds(editor, [&] { QTest::keyClick(&editor, Qt::Key_A); });
    }
    return total / kKeys;
}

}  // namespace vormeli::bench
