/*
 * Builds the argument lists that go before and after the options of an ffmpeg run, and reads its
 * printed text for failures. The file's extension, compared in lower case, decides whether raw PCM
 * or WAV arguments are added. Joining has two routes: raw PCM is chained byte by byte, while other
 * types go through a list file, both by way of links with simple names.
 */
#include "audio/convert/ffmpeg_lines.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "core/files.h"
#include "core/paths.h"
#include "core/text.h"

namespace vormeli {

namespace {

// Matched as plain substrings, with case, so they depend on ffmpeg's own wording.
constexpr std::array kIncompleteOutputMarkers{"Error writing trailer", "Error closing file",
                                              "output file will be broken", "Impossible to open",
                                              "Input/output error"};

QString TypeOf(const QString& path) {
    return GetFileExtension(path).toLower();
}

QString FileUrl(const QString& path) {
    // Without the prefix, ffmpeg could take a colon in the name for a protocol, or a leading dash
    // for an option.
    return "file:" + QFileInfo(path).absoluteFilePath();
}

// Raw PCM has no header, so ffmpeg must be told its sample type, rate and channels.
QStringList RawPcmArguments() {
    return {"-f",  "s16le",
            "-ar", QString::number(kRawPcmFormat.rate),
            "-ac", QString::number(kRawPcmFormat.channels)};
}

}  // namespace

bool IsRawPcmPath(const QString& path) {
    return TypeOf(path) == ".pcm";
}

bool IsWavPath(const QString& path) {
    return TypeOf(path) == ".wav";
}

QStringList InputArguments(const QString& path) {
    return (IsRawPcmPath(path) ? RawPcmArguments() : QStringList()) << "-i" << FileUrl(path);
}

QStringList OutputArguments(const FfmpegLine& line, const QList<double>& numbers, const QString& path) {
    QString options = line.options;
    for (const double number : numbers) {
        // Each call fills the lowest marker left: for a clip, the start takes %1 and then the
        // length takes %2.
        options = options.arg(DecimalText(number, 3));
    }
    // The line's own options come later, and so override these.
    QStringList arguments = IsRawPcmPath(path) ? RawPcmArguments() : QStringList();
    if (IsWavPath(path)) {
        // Without tags the header is normal from the start, which saves rewriting the whole file.
        arguments << "-map_metadata"
                  << "-1"
                  << "-fflags"
                  << "+bitexact";
    }
    // The path is added after the split, so blanks in it survive.
    return arguments << options.split(' ', Qt::SkipEmptyParts) << FileUrl(path);
}

QStringList JoinedInputArguments(const QStringList& sources, const QString& scratch) {
    const QString type = TypeOf(sources.value(0));
    // The type goes into ffmpeg's list, so only a plain one may.
    const bool plain =
        std::all_of(type.begin(), type.end(), [](QChar c) { return c == '.' || c.isLetterOrNumber(); });
    QStringList links;
    QString list;
    for (const QString& source : sources) {
        // Three WAV sources become 0.wav, 1.wav and 2.wav, so no character of the original paths
        // reaches the list or the "|" chain.
        const QString name = QString::number(links.size()) + (plain ? type : QString());
        links << scratch + '/' + name;
        list += "file " + name + '\n';
        if (TypeOf(source) != type || !QFile::link(QFileInfo(source).absoluteFilePath(), links.last())) {
            return {};
        }
    }
    if (type == ".pcm") {
        return RawPcmArguments() << "-i"
                                 << "concat:" + links.join('|');
    }
    // Joined byte by byte, a container such as M4A would end with its first clip.
    const QString listPath = scratch + "/list";
    if (!WriteWholeFile(listPath, list.toUtf8())) {
        return {};
    }
    // The list holds bare names, which ffmpeg looks up in the list's own folder.
    return {"-f", "concat", "-i", FileUrl(listPath)};
}

bool ReportsIncompleteOutput(const QByteArray& printed) {
    return std::any_of(kIncompleteOutputMarkers.begin(), kIncompleteOutputMarkers.end(),
                       [&](const char* marker) { return printed.contains(marker); });
}

}  // namespace vormeli
