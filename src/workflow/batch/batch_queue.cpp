/*
 * Holds the batch files as list rows and mirrors them in pl.ini. Dropped files, added files and
 * folder searches all end in Add, which appends queued rows, saves, and has a worker measure sizes
 * and durations. The workers never touch the list: they hand their results back, and rows are
 * found again by RowId because positions may have changed. A run takes rows through FirstQueued
 * and Take and reports back through SetStatus. unsaved_ keeps Reload from replacing rows that the
 * file does not hold yet.
 */
#include "workflow/batch/batch_queue.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <utility>

#include "audio/player/bass_player.h"
#include "core/files.h"
#include "core/paths.h"
#include "core/text.h"
#include "platform/sound/decoder.h"
#include "toolkit/theme.h"
#include "workflow/batch/queue_row.h"
#include "workflow/batch/result_names.h"

namespace vormeli {

namespace {

constexpr std::array kFolderMasks{"*.wav", "*.mp3", "*.m4a", "*.mp4", "*.avi", "*.wma", "*.flv"};
constexpr int kMillisecondsPerDelivery = 50;

struct StatusPicture {
    const char* status;
    const char* picture;
};

// The position in this array is also the image index: the constructor loads the pictures in this
// order and WithStatus stores the index. A status missing here gets no picture.
constexpr std::array kStatusPictures{
    StatusPicture{QueueStatus::kQueued, "row-pending"},
    StatusPicture{QueueStatus::kConverting, "row-sound"},
    StatusPicture{QueueStatus::kRecognizing, "row-sound"},
    StatusPicture{QueueStatus::kDone, "row-done"},
    StatusPicture{QueueStatus::kFailed, "engine-fault"},
    StatusPicture{QueueStatus::kUnheard, "engine-fault"},
    StatusPicture{QueueStatus::kNoPath, "engine-fault"},
};

ListRow WithStatus(ListRow row, const QString& status) {
    row.texts[QueueColumn::kStatus] = status;
    row.cellImages = QList<int>(QueueColumn::kStatus, kNoImage);
    for (size_t image = 0; image < kStatusPictures.size(); ++image) {
        if (status == kStatusPictures[image].status) {
            row.cellImages.last() = int(image);
        }
    }
    return row;
}

// A missing file, a failed probe and an abort all end as the text for 0 seconds.
QString DurationText(const QString& path, const std::stop_token& abort) {
    // Opening a pipe or a device could wait for ever.
    return MinutesSecondsText(QFileInfo(path).isFile() ? ProbeSeconds(path, abort).value_or(0) : 0);
}

}  // namespace

BatchQueue::BatchQueue(const QString& runDirectory)
    : ListView("超级列表框3", {{"序号", 52},
                               {"文件名称", 190},
                               {"大小", 88},
                               {"时长", 68},
                               {"标记", 0},
                               {"文件地址", 300, true},
                               {"状态", 132},
                               {"备注", 56}}),
      file_(runDirectory + "/pl.ini"),
      found_(new QListWidget(this)) {
    found_->setObjectName("列表框2");
    found_->hide();
    QList<QIcon> pictures;
    for (const StatusPicture& row : kStatusPictures) {
        pictures << Picture(row.picture);
    }
    SetImages(pictures);
    SetGridLines(true);
    SetHint(
        "把录音或视频文件拖到这里，或从上方添加文件、目录，再点击“开始转换”\n"
        "转换完成后，双击一行即可校对，右键有更多操作");
    FileDropTarget::Register(this, [this](const DroppedFile& file) { AddDroppedFileToQueue(file); });
    Reload();
}

void BatchQueue::Reload() {
    const std::optional<QByteArray> bytes = unsaved_ ? std::nullopt : ReadWholeFile(file_);
    if (!bytes) {
        return;
    }
    QList<ListRow> rows = ListViewContentFile::Decode(*bytes, ColumnCount());
    bool interrupted = false;
    for (ListRow& row : rows) {
        // A row from the file may have fewer texts than the list has columns, so it is filled up
        // before kStatus is read.
        row.texts.resize(ColumnCount());
        row.image = row.stateImage = kNoImage;
        QString status = row.texts[QueueColumn::kStatus];
        // A row still converting or recognising in the file belongs to a run that never finished
        // it. It goes back to queued, since FirstQueued looks for that status alone; finished and
        // failed rows keep theirs.
        if (status == QueueStatus::kConverting || status == QueueStatus::kRecognizing) {
            status = QueueStatus::kQueued;
            interrupted = true;
        }
        row = WithStatus(row, status);
    }
    RestoreClaims(rows);
    SetRows(rows);
    if (interrupted) {
        Save();
    }
    FillInDetails(0);
}

// A failed write leaves unsaved_ set, and Reload then does nothing until a later save succeeds.
void BatchQueue::Save() {
    unsaved_ = !SaveListViewToFile(*this, file_);
}

// A drop is added and saved as one, however many files it brings.
void BatchQueue::AddDroppedFileToQueue(const DroppedFile& file) {
    dropped_ << file.path;
    // The index counts from 1. With three files, the first schedules AddDropped, and the third (3
    // of 3) adds all of them at once; the scheduled call then finds nothing. If the third never
    // arrives, the scheduled call adds the first two.
    if (file.index == file.count) {
        AddDropped();
    } else if (dropped_.size() == 1) {
        // The drop's last item may be no local file, and then it never arrives.
        QMetaObject::invokeMethod(this, &BatchQueue::AddDropped, Qt::QueuedConnection);
    }
}

void BatchQueue::AddDropped() {
    if (!dropped_.isEmpty()) {
        AddFiles(std::exchange(dropped_, {}));
    }
}

void BatchQueue::AddFolder(const QString& folder) {
    // Counted before the worker starts, so that a run which empties the queue meanwhile sees
    // IsSearching and waits for the files.
    ++searches_;
    workers_.Compute(
        [folder](const Job& job) {
            QStringList paths;
            // One pass for each mask, so the files come grouped by type: first .wav, then .mp3 and
            // so on.
            for (const char* mask : kFolderMasks) {
                paths << SearchFilesToList(folder, {.mask = mask}, job.AbortToken());
            }
            return paths;
        },
        [this](const QStringList& paths) { AddFound(paths); });
}

void BatchQueue::AddFound(const QStringList& paths) {
    // Lowered before Add, so whoever handles FilesAdded no longer sees this search as running.
    --searches_;
    found_->addItems(paths);
    Add(paths, {});
    found_->clear();
}

void BatchQueue::Add(const QStringList& paths, const QString& mark) {
    const int first = RowCount();
    QList<ListRow> rows;
    for (const QString& path : paths) {
        // Numbers count from 0: in a list of four rows the next two files get 4 and 5.
        const QString number = QString::number(first + rows.size());
        rows << WithStatus({{number, GetFileName(path), {}, {}, mark, path, {}, {}}}, QueueStatus::kQueued);
    }
    AppendRows(rows);
    Save();
    if (!rows.isEmpty()) {
        ScrollToRow(first);
        FillInDetails(first);
        emit FilesAdded();
    }
}

void BatchQueue::FillInDetails(int firstRow) {
    QList<Details> files;
    for (int row = firstRow; row < RowCount(); ++row) {
        const QString path = CellText(row, QueueColumn::kPath);
        // An empty size marks a row as not yet measured, so rows read from pl.ini with their size
        // are not probed again.
        if (!path.isEmpty() && CellText(row, QueueColumn::kSize).isEmpty()) {
            files << Details{IdOf(row), path};
        }
    }
    if (!files.isEmpty()) {
        workers_.StartWorkerThread([this, files](const Job& job) { MeasureFiles(files, job); },
                                   [this] { Save(); });
    }
}

void BatchQueue::MeasureFiles(const QList<Details>& files, const Job& job) {
    QList<Details> measured;
    QElapsedTimer clock;
    clock.start();
    // A stop drops what is measured but not yet posted. Those rows keep an empty size and are
    // picked up by a later FillInDetails.
    for (qsizetype index = 0; index < files.size() && !job.StopRequested(); ++index) {
        Details& file = measured.emplace_back(files[index]);
        // Divided as a double, so 1536 KB comes to 1.5 and not to 1.
        file.size = DecimalText(double(GetFileSizeKb(file.path)) / 1024, 2) + " MB";
        file.duration = DurationText(file.path, job.AbortToken());
        // Posting in batches spares the list an update for every quick file; the last file posts
        // whatever is left.
        if (index + 1 == files.size() || clock.hasExpired(kMillisecondsPerDelivery)) {
            job.Post([this, ready = std::exchange(measured, {})] { ShowDetails(ready); });
            clock.restart();
        }
    }
}

void BatchQueue::ShowDetails(const QList<Details>& files) {
    for (const Details& file : files) {
        SetCellText(IndexOf(file.id), QueueColumn::kSize, file.size);
        SetCellText(IndexOf(file.id), QueueColumn::kDuration, file.duration);
    }
    // The save follows only when the worker has ended. Until then the flag keeps Reload from
    // dropping these values.
    unsaved_ = true;
}

RowId BatchQueue::FirstQueued() const {
    // The topmost queued row in the list's present order, so moving rows changes which file comes
    // next.
    return IdOf(int(ColumnTexts(QueueColumn::kStatus).indexOf(QString(QueueStatus::kQueued))));
}

QString BatchQueue::Take(RowId id, const QString& resultFolder, const QString& identity) {
    const int row = IndexOf(id);
    // The claim must be in the row before SetStatus, which reads the row again and saves it: claim
    // and status reach pl.ini in one write. The name is read back last, as the claim may have
    // changed it.
    SetRow(row, ClaimResultName(Rows(), row, resultFolder, identity, unnoted_));
    SetStatus(id, QueueStatus::kConverting);
    return CellText(row, QueueColumn::kName);
}

QString BatchQueue::ResultNameOf(int row, const QString& resultFolder) const {
    return ResultName(Rows(), row, resultFolder, unnoted_);
}

void BatchQueue::RememberUnnotedResults(const UnnotedResults& results) {
    unnoted_.insert(results);
}

void BatchQueue::SetStatus(RowId id, const QString& status) {
    // The row may have been deleted while its file was in work; then there is nothing to mark or
    // save.
    if (const int row = IndexOf(id); row != kNoRow) {
        SetRow(row, WithStatus(Row(row), status));
        Save();
    }
}

void BatchQueue::SetRemark(RowId id, const QString& remark) {
    SetCellText(IndexOf(id), QueueColumn::kRemark, remark);
    Save();
}

void BatchQueue::RemoveDuplicateQueueRows() {
    sorter_.RemoveDuplicateRows(*this, QueueColumn::kPath);
    Save();
}

void BatchQueue::DeleteQueueRow() {
    RemoveRow(SelectedRow());
    Save();
}

}  // namespace vormeli
