#include "workflow/batch/result_names.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <array>

#include "core/paths.h"
#include "platform/source_note.h"
#include "workflow/batch/queue_row.h"

namespace vormeli {

namespace {

constexpr int kUnclaimed = 0;
constexpr int kClaimed = 1;

QString NameOf(const ListRow& row) {
    return row.texts.value(QueueColumn::kName);
}

QString SourceOf(const ListRow& row) {
    return row.texts.value(QueueColumn::kPath);
}

QString PlainName(const ListRow& row) {
    const QString name = GetFileName(SourceOf(row));
    return name.isEmpty() ? "未命名" : name;
}

// Whatever their letter case: the folder may be on a drive that ignores it.
QSet<QString> ClaimedNames(const QList<ListRow>& rows) {
    QSet<QString> names;
    for (const ListRow& row : rows) {
        if (row.itemValue == kClaimed) {
            names << NameOf(row).toCaseFolded();
        }
    }
    return names;
}

constexpr std::array kResults{kTextResult, kDocResult, kSubtitleResult};

// True also when there are none. Results noted by their path alone, or not at all, may be of a file that
// has been replaced since, so they are nobody's; unless this program wrote them for this very file, on a
// drive that keeps no notes, and they are as it left them.
bool AreResultsOf(const QString& stem, const QString& identity, const UnnotedResults& unnoted) {
    return !identity.isEmpty() && std::ranges::all_of(kResults, [&](const char* extension) {
        const QString path = stem + extension;
        if (!QFileInfo(path).isFile()) {
            return true;
        }
        const QString noted = NotedSource(path);
        const UnnotedResult written = unnoted.value(path);
        const UnnotedResult now = UnnotedResultOf(path, identity);
        return noted == identity || (noted.isEmpty() && written.identity == identity &&
                                     written.size == now.size && written.modified == now.modified);
    });
}

// Empty when no row of the source has claimed one whose results are of this very file.
QString NameClaimedFor(const QList<ListRow>& rows, const QString& source, const QString& identity,
                       const QString& folder, const UnnotedResults& unnoted) {
    const auto claimant = std::ranges::find_if(rows, [&](const ListRow& row) {
        return row.itemValue == kClaimed && SourceOf(row) == source &&
               AreResultsOf(folder + '/' + NameOf(row), identity, unnoted);
    });
    return claimant == rows.end() || source.isEmpty() ? QString() : NameOf(*claimant);
}

QString FreeName(const QList<ListRow>& rows, const ListRow& claimant, const QString& folder,
                 const QString& identity, const UnnotedResults& unnoted) {
    if (const QString own = NameClaimedFor(rows, SourceOf(claimant), identity, folder, unnoted);
        !own.isEmpty()) {
        return own;
    }
    const QSet<QString> claimed = ClaimedNames(rows);
    const QString wanted = PlainName(claimant);
    QString name = wanted;
    for (int number = 2;
         claimed.contains(name.toCaseFolded()) ||
         (HasResults(folder + '/' + name) && !AreResultsOf(folder + '/' + name, identity, unnoted));
         ++number) {
        name = wanted + '(' + QString::number(number) + ')';
    }
    return name;
}

}  // namespace

QString SourceIdentity(const QString& path) {
    // Two recordings of one size and one stamp (a recorder without a clock, cutting at a fixed length) still
    // differ in their sound, at the start or at the end; reading only there keeps this quick on a slow card.
    constexpr qint64 kBlock = 64 * 1024;
    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const qint64 size = file.size();
    QCryptographicHash digest(QCryptographicHash::Sha1);
    const QByteArray first = file.read(kBlock);
    digest.addData(first);
    if (first.size() != std::min(size, kBlock)) {
        return {};
    }
    if (size > kBlock) {
        const qint64 last = std::max(kBlock, size - kBlock);
        const QByteArray end = file.seek(last) ? file.read(size - last) : QByteArray();
        if (end.size() != size - last) {
            return {};
        }
        digest.addData(end);
    }
    // Joined by a character that no path holds, so that a note of the path alone is never one of these.
    return QStringList{path, QString::number(size), QString::number(info.lastModified().toMSecsSinceEpoch()),
                       QString::fromLatin1(digest.result().toHex())}
        .join(QChar::Null);
}

ListRow ClaimResultName(const QList<ListRow>& rows, int row, const QString& resultFolder,
                        const QString& identity, const UnnotedResults& unnoted) {
    ListRow claimant = rows[row];
    // A run that cannot read its source does not know which recording it is: the claim stays as it was.
    if (identity.isEmpty()) {
        return claimant;
    }
    // The row may have claimed its name for an earlier file at its path.
    if (claimant.itemValue != kClaimed ||
        !AreResultsOf(resultFolder + '/' + NameOf(claimant), identity, unnoted)) {
        claimant.texts[QueueColumn::kName] = FreeName(rows, claimant, resultFolder, identity, unnoted);
        claimant.itemValue = kClaimed;
    }
    return claimant;
}

bool HasResults(const QString& stem) {
    return std::ranges::any_of(kResults,
                               [&](const char* extension) { return QFileInfo(stem + extension).isFile(); });
}

bool NoteResultSource(const QString& path, const QString& identity) {
    return NoteSource(path, identity);
}

UnnotedResult UnnotedResultOf(const QString& path, const QString& identity) {
    const QFileInfo file(path);
    return {.identity = identity, .size = file.size(), .modified = file.lastModified().toMSecsSinceEpoch()};
}

QString ResultName(const QList<ListRow>& rows, int row, const QString& resultFolder,
                   const UnnotedResults& unnoted) {
    if (rows.value(row).itemValue == kClaimed) {
        return NameOf(rows[row]);
    }
    const QString identity = SourceIdentity(SourceOf(rows.value(row)));
    // The name that a run would take: whatever is there is of the row's own file.
    return identity.isEmpty() ? QString() : FreeName(rows, rows[row], resultFolder, identity, unnoted);
}

void RestoreClaims(QList<ListRow>& rows) {
    for (ListRow& row : rows) {
        if (NameOf(row).isEmpty() || NameOf(row).contains('/')) {
            row.itemValue = kUnclaimed;
        }
    }
    QSet<QString> claimed = ClaimedNames(rows);
    for (ListRow& row : rows) {
        const QString name = PlainName(row);
        if (row.itemValue != kClaimed && row.texts.value(QueueColumn::kStatus) == QueueStatus::kDone &&
            NameOf(row) == name && !claimed.contains(name.toCaseFolded())) {
            row.itemValue = kClaimed;
            claimed << name.toCaseFolded();
        }
    }
}

}  // namespace vormeli
