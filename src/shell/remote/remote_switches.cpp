#include "shell/remote/remote_switches.h"

#include <QBuffer>
#include <QImageReader>

#include <tuple>

#include "core/files.h"
#include "core/text.h"

namespace vormeli {

namespace {

// Only plain bitmaps of a modest size: a few bytes of anything else can keep a decoder busy past the exit.
QImage DecodeBanner(QByteArray bytes) {
    constexpr int kLongestSide = 4096;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const bool bitmap = QByteArrayList{"jpeg", "png", "gif", "bmp"}.contains(reader.format());
    return bitmap && reader.size().width() <= kLongestSide && reader.size().height() <= kLongestSide
               ? reader.read()
               : QImage();
}

QImage FetchBanner(const FileServer& server, const QString& address, const QString& runDirectory,
                   const Job& job) {
    if (!IsWebAddress(address)) {
        return {};
    }
    const HttpResponse response = server.Fetch(address, job.AbortToken());
    QImage picture = response.Succeeded() ? DecodeBanner(response.body) : QImage();
    if (!picture.isNull()) {
        // The banner shows from memory, so a missing folder costs only this copy.
        std::ignore = WriteWholeFile(runDirectory + "/Temp/gg.jpg", response.body);
    }
    return picture;
}

}  // namespace

void FetchRemoteSwitches(FileServer& server, const QString& runDirectory,
                         const RemoteSwitchListener& listener, const Job& job) {
    const auto fetch = [&](const QString& path) { return server.FetchText(path, job.AbortToken()).text; };
    const auto text = [&](const QString& path) { return fetch(path).value_or(QString()); };

    const bool firstBaseWorks = text("bb/Connect.txt") == "ok";
    const QString faults = text("bb/fault.txt");
    const QString engineSwitch = text("bb/soft1.txt");
    if (!firstBaseWorks) {
        server.UseSecondBase();
    }
    job.Post([=] { listener.onEngines(faults, engineSwitch); });

    // These two answers, and that of gg/gx.txt, mean nothing to us; the server may count the requests.
    fetch({});
    fetch({});
    const std::optional<QString> verdict = fetch("bb/51.txt");
    const QString latestVersion = text("bb/bb.txt");
    job.Post([=] {
        listener.onVersion(verdict ? std::optional(*verdict == "不允许") : std::nullopt, latestVersion);
    });
    fetch("gg/gx.txt");

    const QString pictureAddress = text("tp.txt").trimmed();
    const QString link = text("dj.txt").trimmed();
    const QImage picture = FetchBanner(server, pictureAddress, runDirectory, job);
    job.Post([=] { listener.onBanner(picture, link); });

    const QStringList helpLinks = SplitText(WithLf(text("video.txt")), "\n");
    job.Post([=] { listener.onHelpLinks(helpLinks); });
}

}  // namespace vormeli
