#include "workflow/batch/result_names.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <array>

#include "core/paths.h"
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

bool HasResults(const QString& stem) {
    return std::ranges::any_of(std::array{kTextResult, kDocResult, kSubtitleResult},
                               [&](const char* extension) { return QFileInfo(stem + extension).isFile(); });
}

QString FreeName(const QList<ListRow>& rows, const QString& wanted, const QString& folder) {
    const QSet<QString> claimed = ClaimedNames(rows);
    QString name = wanted;
    for (int number = 2; claimed.contains(name.toCaseFolded()) || HasResults(folder + '/' + name); ++number) {
        name = wanted + '(' + QString::number(number) + ')';
    }
    return name;
}

}  // namespace

ListRow ClaimResultName(const QList<ListRow>& rows, int row, const QString& resultFolder) {
    ListRow claimant = rows[row];
    if (claimant.itemValue != kClaimed) {
        claimant.texts[QueueColumn::kName] = FreeName(rows, PlainName(claimant), resultFolder);
        claimant.itemValue = kClaimed;
    }
    return claimant;
}

QString ResultName(const QList<ListRow>& rows, int row) {
    if (rows.value(row).itemValue == kClaimed) {
        return NameOf(rows[row]);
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
