#pragma once

#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QTemporaryDir>

namespace vormeli::test {

// A private X server with a black screen. The children started while it lives show their windows on it.
class XServer {
public:
    XServer();
    ~XServer();

    // Read from the frame buffer itself, so it tells when something has really been painted.
    bool IsBlackAt(QPoint point) const;

private:
    QTemporaryDir folder_;
    QProcess server_;
    QFile screen_;
    const uchar* pixels_ = nullptr;
};

}  // namespace vormeli::test
