/*
 * Leads each export through the same steps: choose a target, write it, report the outcome. Text,
 * bytes, tables and lists hand a writer to one shared routine, which runs it before returning.
 * Audio is copied by a worker instead, and the completion callback reports the result; until then
 * its target stays in a table of running copies. Import goes the other way and checks the file's
 * content before the list is touched.
 */
#include "workspace/export/exporter.h"

#include <QFileInfo>

#include <array>
#include <optional>

#include "core/files.h"
#include "platform/desktop/desktop.h"
#include "toolkit/dialogs.h"
#include "toolkit/list/list_view.h"
#include "toolkit/save_target.h"
#include "workspace/export/html_table.h"

namespace vormeli {

namespace {

struct ExportForm {
    const char* dialog;
    const char* caption;
    const char* extension;
};

// In the order of ExportKind.
constexpr std::array kForms{
    ExportForm{"通用对话框4", "文本文件", ".txt"},      ExportForm{"通用对话框4", "电子表格", ".xls"},
    ExportForm{"通用对话框4", "srt字幕文件", ".srt"},   ExportForm{"通用对话框4", "丰富文本(rtf)", ".rtf"},
    ExportForm{"通用对话框3", "丰富文本(rtf)", ".rtf"}, ExportForm{"通用对话框4", "配置文件", ".dat"},
    ExportForm{"通用对话框4", "录音文件", ".wav"},
};

// Far beyond any list. Videos end in ".dat" too, and reading one would hold up the window.
constexpr qint64 kLargestListFile = 64 << 20;

FileRequest RequestFor(ExportKind kind, FileRequest::Kind purpose, const QString& proposedName = {}) {
    // The enum value is the index into kForms, so both must change together; at() throws on a
    // value beyond the table. Text gives the filter "文本文件|*.txt".
    const ExportForm& form = kForms.at(size_t(kind));
    return {.kind = purpose,
            .dialog = form.dialog,
            .filter = QString(form.caption) + "|*" + form.extension,
            .proposedName = proposedName};
}

}  // namespace

void Exporter::ExportText(ExportKind kind, const QString& text, const QString& proposedName) {
    Export(kind, proposedName, [&](const QString& target) { return WriteTextFile(target, text); });
}

void Exporter::ExportBytes(ExportKind kind, const QByteArray& bytes, const QString& proposedName,
                           AfterExport after) {
    Export(
        kind, proposedName, [&](const QString& target) { return WriteWholeFile(target, bytes); }, after);
}

void Exporter::ExportTable(const ListView& list, const QList<int>& textColumns, const QString& proposedName) {
    Export(ExportKind::Table, proposedName,
           [&](const QString& target) { return ExportListViewAsHtmlTable(list, target, textColumns); });
}

void Exporter::ExportList(const ListView& list, const QString& proposedName) {
    Export(ExportKind::List, proposedName,
           [&](const QString& target) { return SaveListViewToFile(list, target); });
}

bool Exporter::ImportList(ListView& list) {
    const QString path = dialogs_.ChooseFile(RequestFor(ExportKind::List, FileRequest::Kind::Open));
    if (path.isEmpty()) {
        return false;
    }
    // A file over the limit is treated like one that cannot be read and ends in the same message.
    // The limit is 67,108,864 bytes, and a file of exactly that size is still read.
    const std::optional<QByteArray> bytes =
        QFileInfo(path).size() <= kLargestListFile ? ReadWholeFile(path) : std::nullopt;
    // An empty file is an empty list's backup; anything else without a row is no list file.
    if (!bytes || (!bytes->isEmpty() && ListViewContentFile::Decode(*bytes, 1).isEmpty())) {
        dialogs_.Tell("导入失败，无法读取配置文件：\r\n" + path);
        return false;
    }
    // The list is replaced only here, after every check, so a failed import leaves its rows alone.
    list.LoadContent(*bytes);
    return true;
}

void Exporter::ExportAudio(const QString& source) {
    const QString target = AskForTarget(ExportKind::Audio, {});
    if (target.isEmpty()) {
        return;
    }
    // The old job has to leave the table before the new one is stored under the same key. When no
    // copy to this target is running, take() yields a default Job.
    copies_.take(target).Abandon();
    // The paths are captured by value because the copy outlives this call.
    copies_[target] = workers_.Compute(
        [source, target](const Job& job) { return CopyWholeFile(source, target, job.AbortToken()); },
        [this, target](bool copied) {
            // The entry goes before the outcome is shown, so that the name no longer counts as
            // being copied to.
            copies_.remove(target);
            Finish(target, copied);
        });
}

void Exporter::ExportExistingAudio(const QString& source) {
    if (FileExists(source)) {
        ExportAudio(source);
    }
}

// Runs the writer before returning, which is why the callers' lambdas may capture their arguments
// by reference.
void Exporter::Export(ExportKind kind, const QString& proposedName,
                      const std::function<bool(const QString&)>& write, AfterExport after) {
    const QString target = AskForTarget(kind, proposedName);
    if (!target.isEmpty()) {
        Finish(target, write(target), after);
    }
}

QString Exporter::AskForTarget(ExportKind kind, const QString& proposedName) {
    const QString name = dialogs_.ChooseFile(RequestFor(kind, FileRequest::Kind::Save, proposedName));
    if (name.isEmpty()) {
        return {};
    }
    QString target = name + kForms.at(size_t(kind)).extension;
    // A running copy's target is not on the disk yet, so a look at the files alone would miss it.
    // The test needs the full name with its extension, as that is what gets written.
    const bool taken = FileExists(target) || copies_.contains(target);
    if (taken && !ConfirmReplacing(dialogs_, target)) {
        return {};
    }
    return target;
}

void Exporter::Finish(const QString& target, bool written, AfterExport after) {
    if (written && after == AfterExport::Open) {
        desktop_.Open(target);
    } else if (written) {
        desktop_.RevealInExplorer(target);
    } else {
        dialogs_.Tell("导出失败，无法保存文件：\r\n" + target);
    }
}

}  // namespace vormeli
