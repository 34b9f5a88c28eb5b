/*
 * Starts Xvfb with its frame buffer in a temporary file and maps that file, so pixels are read
 * without asking the server. The environment points at this server from construction to
 * destruction.
 */
#include "support/x_server.h"

#include <QtEndian>

#include <stdexcept>

#include "support/child_process.h"

namespace vormeli::test {

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 900;
constexpr int kBytesPerPixel = 4;

}  // namespace

XServer::XServer() : screen_(folder_.filePath("Xvfb_screen0")) {
    StartChild(server_, "Xvfb",
               {"-displayfd", "1", "-screen", "0", QString("%1x%2x24").arg(kWidth).arg(kHeight), "-fbdir",
                folder_.path(), "-nolisten", "tcp", "-noreset"});
    // Xvfb writes its display number to standard output once it is ready, so the first output also
    // means that the screen file can be opened.
    if (!server_.waitForReadyRead() || !screen_.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("no X server: " + server_.readAllStandardError().toStdString());
    }
    // The pixels follow a header of varying length.
    const qint64 size = qint64(kWidth) * kHeight * kBytesPerPixel;
    pixels_ = screen_.map(screen_.size() - size, size);
    qputenv("DISPLAY", ':' + server_.readLine().trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
}

XServer::~XServer() {
    qunsetenv("DISPLAY");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    server_.terminate();
    server_.waitForFinished();
}

// The mask drops the fourth byte, which holds no colour.
bool XServer::IsBlackAt(QPoint point) const {
    return (qFromLittleEndian<quint32>(pixels_ + (point.y() * kWidth + point.x()) * kBytesPerPixel) &
            0xFFFFFF) == 0;
}

}  // namespace vormeli::test
