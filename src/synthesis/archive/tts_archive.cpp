/*
 * Shows the archived sounds as list rows that each name a file, and carries out the menu's work on
 * them. A path for a new sound is reserved first, so that two running jobs cannot get the same
 * one; the row appended after the job takes over that claim. Adding, deleting and clearing rows
 * save the list at once, while sorting does not. Copies and conversions run on workers, whose
 * second function reports the outcome and touches the list.
 */
#include "synthesis/archive/tts_archive.h"

#include <QDateTime>
#include <QFile>

#include <utility>

#include "audio/audio_file_request.h"
#include "core/date_time.h"
#include "core/files.h"
#include "core/paths.h"
#include "core/random.h"
#include "toolkit/controls.h"
#include "toolkit/list/row_sorter.h"
#include "toolkit/save_target.h"

namespace vormeli {

namespace {

using namespace std::chrono_literals;

// The order must match the headers in the constructor and the texts in AppendTtsArchiveRow,
// because cells are read and written by these numbers.
enum Column { kIcon, kTime, kContent, kVoiceName, kPath };

}  // namespace

// `needs` is kept as a member, but most of its fields are references: what they refer to must
// outlive this widget and its jobs.
TtsArchive::TtsArchive(Needs needs, QWidget* parent)
    : QGroupBox(parent),
      needs_(std::move(needs)),
      list_(new ListView(
          "超级列表框5",
          {{"", 35}, {"生成时间", 150}, {"生成内容", 260}, {"声音名称", 130}, {"文件路径", 140, true}},
          this)),
      menu_(MakeMenu("文字右键", this)) {
    setObjectName("分组框5");
    setAccessibleName("存档区");
    list_->SetImages({Picture("row-sound")});
    list_->SetHint("转换好的声音会保存在这里，也可以右键导入已有的声音");
    BuildMenu();
    connect(list_, &ListView::RightClicked, this, &TtsArchive::ShowArchiveMenu);
    connect(list_, &ListView::CellDoubleClicked, this, &TtsArchive::PlayArchiveItem);
    connect(list_, &ListView::HeaderClicked, this, &TtsArchive::OnArchiveColumnClick);
}

void TtsArchive::BuildMenu() {
    AddMenuItem(menu_, "打开文件", [this] { OpenArchiveFile(); });
    AddMenuItem(menu_, "文件定位", [this] { LocateArchiveFile(); });
    AddMenuItem(menu_, "导入声音", [this] { ImportSoundToArchive(); });
    AddMenuItem(menu_, "声音文件夹", [this] { OpenSoundFolder(); });
    menu_->addSeparator();
    AddMenuItem(menu_, "另存为其他位置", [this] { ExportArchiveItem(SoundExport::Copy); });
    AddMenuItem(menu_, "转换为WAV格式", [this] { ExportArchiveItem(SoundExport::ToWav); });
    AddMenuItem(menu_, "转换为MP3格式", [this] { ExportArchiveItem(SoundExport::ToMp3); });
    menu_->addSeparator();
    AddMenuItem(menu_, "删除声音", [this] { DeleteArchiveItem(); });
    menu_->addSeparator();
    AddMenuItem(menu_, "全部删除", [this] { ClearArchive(); });
}

void TtsArchive::LoadTtsArchive() {
    LoadListViewFromFile(*list_, needs_.listFile);
}

// The space left above and below the list also becomes the margin at its sides. A group 700 wide
// and 200 high with a list 180 high gives a margin of 10 and a list 680 wide.
void TtsArchive::Arrange() {
    const int margin = (height() - list_->height()) / 2;
    list_->setGeometry(margin, margin, width() - 2 * margin, list_->height());
}

std::optional<ArchivedSound> TtsArchive::SelectedSound() const {
    if (list_->SelectedRow() == kNoRow) {
        return std::nullopt;
    }
    return ArchivedSound{list_->SelectedText(kContent), list_->SelectedText(kVoiceName),
                         list_->SelectedText(kPath)};
}

// Draws a random number, then walks round the ring of 1 to `highest` until a name is free. With
// `highest` 100 and 99 drawn, it tries 99, 100, 1, 2 and so on. `highest` must be at least 1,
// since it is a divisor.
QString TtsArchive::ReserveSoundPath(int highest, const QString& suffix) {
    const QString folder = needs_.folders.Get().ttsOutputFolder;
    const int drawn = RandomBetween(1, highest);
    const auto stem = [&](int step) {
        return folder + '/' + QString::number((drawn - 1 + step) % highest + 1) + suffix;
    };
    int step = 0;
    while (step < highest && IsTaken(stem(step) + ".mp3")) {
        ++step;
    }
    // When every number is taken, `step` equals `highest`, which leads back to the drawn number,
    // and ReservePath adds a counter: "99.mp3" becomes "99(2).mp3" if there is no suffix.
    return ReservePath(stem(step), ".mp3");
}

// Tries the plain name, then "(2)", "(3)" and so on before the extension. The caller owns the
// claim and must end it, either with a row for the path or by taking it out of `reserved_`.
QString TtsArchive::ReservePath(const QString& stem, const QString& extension) {
    QString path = stem + extension;
    for (int copy = 2; IsTaken(path); ++copy) {
        path = stem + QString("(%1)").arg(copy) + extension;
    }
    reserved_.insert(path);
    return path;
}

// A row whose file is gone still owns its name, or it would play a stranger's sound.
bool TtsArchive::IsTaken(const QString& path) const {
    // A reserved path may have neither a file nor a row yet, so each of the three places can be
    // the only one that knows the name.
    return reserved_.contains(path) || FileExists(path) || list_->ColumnTexts(kPath).contains(path);
}

void TtsArchive::AddAndPlay(const ArchivedSound& sound) {
    needs_.playback.PlaySoundOnCurrentStream(sound.path);
    AppendTtsArchiveRow(sound);
}

void TtsArchive::AppendTtsArchiveRow(const ArchivedSound& sound) {
    const QString now = FormatDateTime(QDateTime::currentDateTime(), "yyyy-MM-dd HH:mm:ss");
    // The first text is empty because that column shows only image 0, the picture set in the
    // constructor.
    list_->AppendRow({.texts = {{}, now, sound.content, sound.voiceName, sound.path}, .image = 0});
    list_->ScrollToRow(list_->RowCount() - 1);
    // From here the row itself keeps the name taken, so the claim can go. For a path that was
    // never reserved this does nothing.
    reserved_.remove(sound.path);
    SaveTtsArchive();
}

void TtsArchive::SaveTtsArchive() {
    if (!SaveListViewToFile(*list_, needs_.listFile)) {
        needs_.dialogs.Tell("存档列表保存失败，请检查磁盘空间！");
    }
}

void TtsArchive::ShowArchiveMenu(const QPoint& at) {
    menu_->popup(at);
}

void TtsArchive::PlayArchiveItem() {
    if (const QString path = list_->SelectedText(kPath); !path.isEmpty()) {
        needs_.playback.PlaySoundOnCurrentStream(path);
    }
}

void TtsArchive::OnArchiveColumnClick(int column) {
    if (column == kTime) {
        // The flag flips before the sort, so the first click on the time column puts the newest
        // sounds on top and the second click the oldest.
        archiveSortDescending_ = !archiveSortDescending_;
        SortListViewRows(*list_, kTime,
                         {.kind = RowSortKind::DateTime, .ascending = !archiveSortDescending_});
    }
}

void TtsArchive::OpenArchiveFile() {
    if (const QString path = list_->SelectedText(kPath); !path.isEmpty()) {
        needs_.desktop.Open(path);
    }
}

void TtsArchive::LocateArchiveFile() {
    if (const QString path = list_->SelectedText(kPath); !path.isEmpty()) {
        needs_.desktop.RevealInExplorer(path);
    }
}

void TtsArchive::ImportSoundToArchive() {
    const QString chosen = needs_.dialogs.ChooseFile({.dialog = "通用对话框2", .filter = kAudioFilter});
    if (chosen.isEmpty()) {
        return;
    }
    const QString folder = needs_.folders.Get().ttsOutputFolder;
    // Reserved before the job starts, so a second import of the same sound during the copying gets
    // "(2)" instead of the same target.
    const QString copy = ReservePath(folder + '/' + GetFileName(chosen), GetFileExtension(chosen));
    workers_.Compute(
        [folder, chosen, copy](const Job& job) {
            return CreateFolder(folder) && CopyWholeFile(chosen, copy, job.AbortToken());
        },
        [this, chosen, copy](bool copied) {
            // Both branches end the claim: a finished copy gets a row, a failed one gives its name
            // back. An imported sound has no known text, so its content column stays empty.
            if (copied) {
                AppendTtsArchiveRow({.voiceName = GetFileName(chosen), .path = copy});
            } else {
                reserved_.remove(copy);
                needs_.dialogs.Tell("导入失败，无法复制文件：\r\n" + chosen);
            }
        });
}

void TtsArchive::OpenSoundFolder() {
    const QString folder = needs_.folders.Get().ttsOutputFolder;
    CreateFolder(folder);
    needs_.desktop.Open(folder + '/');
}

void TtsArchive::ExportArchiveItem(SoundExport kind) {
    const QString source = list_->SelectedText(kPath);
    if (source.isEmpty()) {
        return;
    }
    const QString target = AskForSaveTarget(
        needs_.dialogs,
        {.kind = FileRequest::Kind::Save, .dialog = "通用对话框1", .filter = "音频文件|*.wav"},
        ExtensionOf(kind));
    if (target.isEmpty()) {
        return;
    }
    // The job takes the paths by value, so another row may be selected while it runs. After a
    // conversion it waits two seconds before the target is shown in its folder; a plain copy skips
    // the wait, and so does a failed conversion.
    workers_.Compute(
        [this, kind, source, target](const Job& job) {
            return ExportSound(kind, source, target, needs_.converter, job.AbortToken()) &&
                   (kind == SoundExport::Copy || needs_.pace.Wait(2000ms, job.AbortToken()));
        },
        [this, target](bool written) {
            if (written) {
                needs_.desktop.RevealInExplorer(target);
            } else {
                needs_.dialogs.Tell("导出失败，无法保存文件：\r\n" + target);
            }
        });
}

void TtsArchive::DeleteArchiveItem() {
    // Remembered by id, not by position, because a job that ends while the question is open may
    // change the list. The position is looked up only when the row is removed.
    const RowId row = list_->SelectedId();
    const QString path = list_->SelectedText(kPath);
    if (!needs_.dialogs.Confirm("您确认删除[" + list_->SelectedText(kVoiceName) + "],删除后无法恢复")) {
        return;
    }
    // In an old list two rows can name one file.
    const bool onlyOwner = list_->ColumnTexts(kPath).count(path) == 1;
    // The file goes before the row, so a file that cannot be deleted keeps its row and can be
    // tried again. A file that is already gone is no failure. If two rows name one file, the first
    // deletion removes just the row and the second removes the file too.
    if (onlyOwner && FileExists(path) && !QFile::remove(path)) {
        needs_.dialogs.Tell("删除失败，无法删除文件：\r\n" + path);
        return;
    }
    list_->RemoveRow(list_->IndexOf(row));
    SaveTtsArchive();
}

// Empties the list but leaves the sound files on the disk, unlike DeleteArchiveItem. Their names
// stay taken through FileExists, and the claims of running jobs stay in `reserved_`.
void TtsArchive::ClearArchive() {
    if (needs_.dialogs.Confirm("您确认清空列表吗？清空后无法恢复")) {
        list_->Clear();
        SaveTtsArchive();
    }
}

}  // namespace vormeli
