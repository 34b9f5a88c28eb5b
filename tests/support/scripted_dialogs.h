#pragma once

#include <deque>
#include <functional>

#include "toolkit/dialogs.h"

namespace vormeli::test {

// Answers dialogs from a script, in order. A dialog that is not next in the script fails the test, and so
// does an answer that is never used.
class ScriptedDialogs : public Dialogs {
public:
    ~ScriptedDialogs() override;

    // A message whose text contains `part`. `whileOpen` runs before it is answered.
    void ExpectMessage(const QString& part, MessageResult answer = MessageResult::Ok,
                       std::function<void()> whileOpen = {});
    // A file or folder dialog; no paths is Cancel.
    void ExpectFiles(const QStringList& paths);
    void ExpectColor(std::optional<QColor> color);
    // A print dialog that chooses this PDF file; an empty path is Cancel.
    void ExpectPrintToPdf(const QString& path);

    // True once every expected dialog has been shown.
    bool AllShown() const { return script_.empty(); }
    const FileRequest& LastFileRequest() const { return lastFileRequest_; }

    MessageResult ShowTimedMessageBox(const MessageRequest& request) override;
    QStringList ChooseFiles(const FileRequest& request) override;
    std::optional<QColor> ChooseColor(const QColor& initial) override;
    bool ChoosePrinter(QPrinter& printer) override;

private:
    struct Answer {
        QString kind;
        QString part;
        MessageResult result = MessageResult::Cancel;
        QStringList paths;
        std::optional<QColor> color;
        std::function<void()> whileOpen;
    };

    Answer Take(const QString& kind, const QString& text);

    std::deque<Answer> script_;
    FileRequest lastFileRequest_;
};

}  // namespace vormeli::test
