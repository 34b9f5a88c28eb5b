#pragma once

#include <QImage>
#include <QStringList>

#include <functional>
#include <optional>

#include "core/workers.h"
#include "shell/remote/file_server.h"

namespace vormeli {

// Told on the GUI thread, in this order, as the answers arrive. A text that could not be fetched is empty.
struct RemoteSwitchListener {
    std::function<void(const QString& engineFaultList, const QString& remoteEngineSwitch)> onEngines;
    // `outdated` has no value when the server did not say.
    std::function<void(std::optional<bool> outdated, const QString& latestVersionText)> onVersion;
    // The picture is null when there is none to show.
    std::function<void(const QImage& bannerPicture, const QString& bannerLink)> onBanner;
    std::function<void(const QStringList& helpLinks)> onHelpLinks;
};

// The worker routine that asks the server, once after the start, for all that it steers.
void FetchRemoteSwitches(FileServer& server, const QString& runDirectory,
                         const RemoteSwitchListener& listener, const Job& job);

}  // namespace vormeli
