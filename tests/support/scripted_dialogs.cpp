/*
 * Plays back a queue of prepared answers in place of real dialogs. The Expect methods append to
 * it, and each dialog the program opens takes the front entry through Take, which checks its kind
 * and text. Entries left at destruction are reported as failures.
 */
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <QPrinter>

namespace vormeli::test {

ScriptedDialogs::~ScriptedDialogs() {
    for (const Answer& answer : script_) {
        ADD_FAILURE() << "never shown: " << qPrintable(answer.kind + ' ' + answer.part);
    }
}

void ScriptedDialogs::ExpectMessage(const QString& part, MessageResult answer,
                                    std::function<void()> whileOpen) {
    script_.push_back({.kind = "message", .part = part, .result = answer, .whileOpen = std::move(whileOpen)});
}

void ScriptedDialogs::ExpectFiles(const QStringList& paths) {
    script_.push_back({.kind = "file dialog", .paths = paths});
}

void ScriptedDialogs::ExpectColor(std::optional<QColor> color) {
    script_.push_back({.kind = "colour dialog", .color = color});
}

void ScriptedDialogs::ExpectPrintToPdf(const QString& path) {
    script_.push_back({.kind = "print dialog", .paths = {path}});
}

MessageResult ScriptedDialogs::ShowTimedMessageBox(const MessageRequest& request) {
    const Answer answer = Take("message", request.text);
    if (answer.whileOpen) {
        // The entry has already left the script, so this may open further dialogs, which take the
        // entries after it.
        answer.whileOpen();
    }
    return answer.result;
}

QStringList ScriptedDialogs::ChooseFiles(const FileRequest& request) {
    // Stored before the script is checked, so the request can be read even if it was unexpected.
    lastFileRequest_ = request;
    return Take("file dialog", request.filter).paths;
}

std::optional<QColor> ScriptedDialogs::ChooseColor(const QColor&) {
    return Take("colour dialog", {}).color;
}

bool ScriptedDialogs::ChoosePrinter(QPrinter& printer) {
    const QString path = Take("print dialog", {}).paths.value(0);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return !path.isEmpty();
}

ScriptedDialogs::Answer ScriptedDialogs::Take(const QString& kind, const QString& text) {
    // On a mismatch the entry stays in front, so the dialog it was meant for can still take it.
    if (script_.empty() || script_.front().kind != kind || !text.contains(script_.front().part)) {
        ADD_FAILURE() << "unexpected " << qPrintable(kind + ": " + text);
        // A default answer amounts to Cancel for every kind of dialog.
        return {};
    }
    Answer answer = std::move(script_.front());
    script_.pop_front();
    return answer;
}

}  // namespace vormeli::test
