#pragma once

#include <QObject>

#include <mutex>
#include <optional>

#include "core/workers.h"
#include "workflow/file/file_run.h"
#include "workflow/file/file_view.h"

namespace vormeli {

// Starts and stops the file panel's runs, and shows what they find.
class FileRunner : public QObject {
    Q_OBJECT

public:
    FileRunner(const FileNeeds& needs, const FileView& view) : needs_(needs), view_(view) {}

    // The start button reads "停止识别".
    bool IsRunning() const { return running_; }
    bool IsBusy() const { return workers_.IsBusy(); }

    void Start(const PreparedAudio& audio);
    // The piece in hand is finished, and its text still arrives.
    void Stop();
    // Another file is coming: nothing more of the last one's run arrives, and its resume is void.
    void Forget();
    // Shows the texts of an interrupted run, which the next start completes.
    void AcceptResume(const Resume& resume, bool paragraphs);
    void ShowFileProgress(int percent);
    void AbandonAll() { workers_.AbandonAll(); }

signals:
    void TitleStatusChanged(const QString& word);
    void TaskbarProgressChanged(int value, int maximum);
    void PieceRowAdded(int key, const QStringList& cells);
    void PieceTextArrived(int key, const QString& text);
    void ProgressCleared();

private:
    FileOrder TakeOrder(const PreparedAudio& audio);
    void RecognizeWholeFile(const FileOrder& order);
    void RecognizeFileInPieces(const FileOrder& order);
    void RecognizeInFastMode(const FileOrder& order);
    FileRun::Callbacks CallbacksFor(const Job& job);
    void ShowPiece(int number, const QString& text);
    void AppendTranslation(const QString& text);
    void ShowFastModeEnd(const RunOutcome& outcome);
    void Finish(const RunOutcome& outcome, bool failed, const QString& successWord);
    void SetRunning(bool running);
    bool WordsAreSpaced() const { return needs_.engineChoice.Current().languages.english; }

    const FileNeeds& needs_;
    FileView view_;
    std::optional<Resume> resume_;
    bool running_ = false;
    // Counts the starts and the loads: fast mode outlives both, and must then keep off the panel.
    int generation_ = 0;
    int lastRowKey_ = 0;
    // A new run waits here until an abandoned one has left the piece folder.
    std::mutex pieceFolders_;
    Job job_;
    Workers workers_;
};

}  // namespace vormeli
