/*
 * Shows message, file, colour and print dialogs as modal windows and turns their outcome into
 * plain results. A Modal owns each dialog while it runs in a nested event loop, during which the
 * owner window, and so the dialog, may be destroyed. The button tables translate between request,
 * Qt button and result by position. File dialogs also remember the last choice under the request's
 * dialog name, as a source for the next start folder and name.
 */
#include "toolkit/screen_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QSplitter>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>

#include <array>

#include "core/paths.h"
#include "core/text.h"
#include "toolkit/window_lookup.h"

namespace vormeli {

namespace {

// In the order of MessageButtons and of MessageResult.
constexpr std::array<QMessageBox::StandardButtons, 6> kButtonSets{
    QMessageBox::Ok,
    QMessageBox::Ok | QMessageBox::Cancel,
    QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore,
    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
    QMessageBox::Yes | QMessageBox::No,
    QMessageBox::Retry | QMessageBox::Cancel,
};
// The position of a button is cast straight to MessageResult, so the order is part of the
// contract: Retry stands at 3 and yields MessageResult(3).
constexpr std::array kButtons{QMessageBox::Ok,    QMessageBox::Cancel, QMessageBox::Abort,
                              QMessageBox::Retry, QMessageBox::Ignore, QMessageBox::Yes,
                              QMessageBox::No};

QWidget* ForemostWindow() {
    return FindProcessWindow(QCoreApplication::applicationPid(), {}, {}, std::chrono::milliseconds(0));
}

// Owns a dialog whose owner window may close, and take the dialog with it, while it is open.
template <typename Dialog>
class Modal : public QPointer<Dialog> {
public:
    explicit Modal(Dialog* dialog) : QPointer<Dialog>(dialog) {}
    Modal(const Modal&) = delete;
    Modal& operator=(const Modal&) = delete;
    // The pointer is null if the owner has already destroyed the dialog, and deleting null does
    // nothing.
    ~Modal() { delete this->data(); }

    // exec() has to run first: only afterwards does isNull() tell whether the dialog survived, so
    // true means that its selection can still be read.
    bool Accepted() const { return this->data()->exec() == QDialog::Accepted && !this->isNull(); }
};

// Takes pairs of caption and patterns: "Text|*.txt;*.log|All|*.*" becomes "Text (*.txt *.log)" and
// "All (*)". A last part without a partner is dropped.
QStringList NameFilters(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        filters << parts[i] + " (" + QString(parts[i + 1]).replace("*.*", "*").replace(';', ' ') + ')';
    }
    return filters;
}

void SetKind(QFileDialog& dialog, FileRequest::Kind kind) {
    using enum FileRequest::Kind;
    const bool folder = kind == Folder || kind == FolderOrFile;
    dialog.setAcceptMode(kind == Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(folder                ? QFileDialog::Directory
                       : kind == Save        ? QFileDialog::AnyFile
                       : kind == OpenSeveral ? QFileDialog::ExistingFiles
                                             : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ShowDirsOnly, kind == Folder);
    // AskForSaveTarget() asks after it has appended the extension; Qt's question would concern the
    // bare name.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
}

// Qt's own dialog opens with sizes and dates cut short.
void MakeRoom(QFileDialog& dialog) {
    dialog.resize(780, 480);
    // A native dialog has no such child widgets, so both lookups may give null.
    if (auto* splitter = dialog.findChild<QSplitter*>()) {
        splitter->setSizes({110, 640});
    }
    if (auto* details = dialog.findChild<QTreeView*>(); details && details->header()->count() > 0) {
        details->header()->setStretchLastSection(false);
        details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        // Must follow the call for all columns, which would otherwise overwrite it.
        details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

}  // namespace

MessageResult ScreenDialogs::ShowTimedMessageBox(const MessageRequest& request) {
    const auto icon =
        request.buttons == MessageButtons::Ok ? QMessageBox::Information : QMessageBox::Question;
    const Modal box(new QMessageBox(icon, request.title, WithLf(request.text),
                                    kButtonSets[size_t(request.buttons)],
                                    request.owner ? request.owner : ForemostWindow()));
    // File names and server texts end up in messages.
    box->setTextFormat(Qt::PlainText);
    bool timedOut = false;
    if (request.timeout.count() > 0) {
        // With the box as context the callback cannot run once the box is gone, so its references
        // to locals stay valid.
        QTimer::singleShot(request.timeout, box.data(), [&] {
            timedOut = true;
            box->reject();
        });
    }
    const int pressed = box->exec();
    // Checked first, because the code left by reject() is in no table and would read as Cancel.
    if (timedOut) {
        return MessageResult::TimedOut;
    }
    const auto button = std::ranges::find(kButtons, pressed);
    return button == kButtons.end() ? MessageResult::Cancel : MessageResult(button - kButtons.begin());
}

QStringList ScreenDialogs::ChooseFiles(const FileRequest& request) {
    const QString last = lastChoices_.value(request.dialog);
    // The request's folder comes first, then that of the last choice, then the desktop; a folder
    // that does not exist gives way to the home folder.
    QString folder = request.startFolder.isEmpty() ? FolderOfPath(last) : request.startFolder;
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    }
    const Modal dialog(
        new QFileDialog(ForemostWindow(), request.title, QDir(folder).exists() ? folder : QDir::homePath()));
    dialog->setObjectName(request.dialog);
    SetKind(*dialog, request.kind);
    MakeRoom(*dialog);
    if (!request.filter.isEmpty()) {
        dialog->setNameFilters(NameFilters(request.filter));
    }
    if (request.kind == FileRequest::Kind::Save) {
        // A proposal is a name, never a way into another folder.
        dialog->selectFile(request.proposedName.isEmpty() ? GetFileName(last, true)
                                                          : QString(request.proposedName).replace('/', '-'));
    }
    if (!dialog.Accepted()) {
        return {};
    }
    // Reached only on acceptance, so giving up keeps the earlier memory. Of several files the
    // first is remembered.
    lastChoices_[request.dialog] = dialog->selectedFiles().value(0);
    return dialog->selectedFiles();
}

std::optional<QColor> ScreenDialogs::ChooseColor(const QColor& initial) {
    const Modal dialog(new QColorDialog(initial, ForemostWindow()));
    return dialog.Accepted() ? std::optional(dialog->selectedColor()) : std::nullopt;
}

bool ScreenDialogs::ChoosePrinter(QPrinter& printer) {
    return Modal(new QPrintDialog(&printer, ForemostWindow())).Accepted();
}

}  // namespace vormeli
