#pragma once

#include <QStringList>

#include <optional>
#include <stop_token>

#include "audio/convert/converter.h"

namespace vormeli {

// "ss", "mm:ss" or "hh:mm:ss", with any decimals, in seconds; nothing for any other text.
std::optional<double> ParseClipTime(const QString& text);

struct ClipRequest {
    QString source;
    // As typed.
    QString start;
    QString end;
    QString clipFolder;
};

// The path of the new clip, which is named by its times and never replaces another. Nothing on failure, and
// unless the two texts are times in order.
std::optional<QString> CutClip(const Converter& converter, const ClipRequest& request, std::stop_token abort);

enum class JoinResult { Failed, Joined, FormatsDiffer };

// The target's extension is that of the clips. It is replaced whole or not at all.
JoinResult JoinClipFiles(const Converter& converter, const QStringList& clips, const QString& target,
                         const QString& tempFolder, std::stop_token abort);

}  // namespace vormeli
