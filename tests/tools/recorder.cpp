// Records the default input, two channels of 16 bits at 8000 Hz, into the file that it is given, until it is
// killed. A program of its own: a fork of a test's process would take along the locks of its sound and Qt
// threads, but not the threads that release them.

#include <QCoreApplication>
#include <QTextStream>

#include "audio/record/wave_in_recorder.h"

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    vormeli::WaveInRecorder recorder;
    const vormeli::CaptureStart start = recorder.Start(2, 16, 8000, QCoreApplication::arguments().value(1));
    if (!start.Succeeded()) {
        QTextStream(stderr) << start.message << '\n';
        return 1;
    }
    return QCoreApplication::exec();
}
