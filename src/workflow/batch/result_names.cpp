#include "workflow/batch/result_names.h"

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
// has been replaced since, so they are nobody's.
bool AreResultsOf(const QString& stem, const QString& identity) {
    return std::ranges::all_of(kResults, [&](const char* extension) {
        const QString path = stem + extension;
        return !QFileInfo(path).isFile() || NotedSource(path) == identity;
    });
}

// Empty when no row of the source has claimed one whose results are of this very file.
QString NameClaimedFor(const QList<ListRow>& rows, const QString& source, const QString& identity,
                       const QString& folder) {
    const auto claimant = std::ranges::find_if(rows, [&](const ListRow& row) {
        return row.itemValue == kClaimed && SourceOf(row) == source &&
               AreResultsOf(folder + '/' + NameOf(row), identity);
    });
    return claimant == rows.end() || source.isEmpty() ? QString() : NameOf(*claimant);
}

QString FreeName(const QList<ListRow>& rows, const ListRow& claimant, const QString& folder,
                 const QString& identity) {
    if (const QString own = NameClaimedFor(rows, SourceOf(claimant), identity, folder); !own.isEmpty()) {
        return own;
    }
    const QSet<QString> claimed = ClaimedNames(rows);
    const QString wanted = PlainName(claimant);
    QString name = wanted;
    for (int number = 2; claimed.contains(name.toCaseFolded()) ||
                         (HasResults(folder + '/' + name) && !AreResultsOf(folder + '/' + name, identity));
         ++number) {
        name = wanted + '(' + QString::number(number) + ')';
    }
    return name;
}

}  // namespace

QString SourceIdentity(const QString& path) {
    const QFileInfo file(path);
    // Joined by a character that no path holds, so that a note of the path alone is never one of these.
    return QStringList{path, QString::number(file.size()),
                       QString::number(file.lastModified().toMSecsSinceEpoch())}
        .join(QChar::Null);
}

ListRow ClaimResultName(const QList<ListRow>& rows, int row, const QString& resultFolder,
                        const QString& identity) {
    ListRow claimant = rows[row];
    // The row may have claimed its name for an earlier file at its path.
    if (claimant.itemValue != kClaimed || !AreResultsOf(resultFolder + '/' + NameOf(claimant), identity)) {
        claimant.texts[QueueColumn::kName] = FreeName(rows, claimant, resultFolder, identity);
        claimant.itemValue = kClaimed;
    }
    return claimant;
}

bool HasResults(const QString& stem) {
    return std::ranges::any_of(kResults,
                               [&](const char* extension) { return QFileInfo(stem + extension).isFile(); });
}

void NoteResultSource(const QString& path, const QString& identity) {
    // Where it cannot be noted, the source's next results take a name of their own instead.
    NoteSource(path, identity);
}

QString ResultName(const QList<ListRow>& rows, int row, const QString& resultFolder) {
    if (rows.value(row).itemValue == kClaimed) {
        return NameOf(rows[row]);
    }
    const QString source = SourceOf(rows.value(row));
    if (const QString own = NameClaimedFor(rows, source, SourceIdentity(source), resultFolder);
        !own.isEmpty()) {
        return own;
    }
    const QString name = GetFileName(SourceOf(rows.value(row)));
    return ClaimedNames(rows).contains(name.toCaseFolded()) ? QString() : name;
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
