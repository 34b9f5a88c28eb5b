/*
 * Chooses between three kinds of run, whole file, pieces and fast mode, and shows their results in
 * the panel. Start drops the former job, settles the order, including any accepted resume, and
 * gives the work to a worker, whose results come back through Job::Post. Whole and piece runs are
 * held in job_, can be stopped or abandoned there, and end in Finish. Fast mode is not held there;
 * it compares generation_ before it moves the progress bar or shows its end.
 */
#include "workflow/file/file_runner.h"

#include <array>
#include <memory>

#include "core/text.h"
#include "web/translation/translation_page.h"
#include "workflow/file/fast_run.h"
#include "workflow/loading/paragraphs.h"

namespace vormeli {

namespace {

// From this length on a file goes out in pieces; the services take no more than a minute.
constexpr int kShortestSplitSeconds = 55;

constexpr const char* kRecognizing = "—识别中";
constexpr const char* kDelivering = "—输出识别";
constexpr const char* kFinished = "—识别完成";
constexpr const char* kFailed = "—识别失败";

// What each engine does with a file that goes out whole.
struct WholeFileDriver {
    // These defaults are what an empty entry of the table gets; the other entries name only where
    // they differ.
    const char* startWord = kRecognizing;
    const char* successWord = kFinished;
    bool translates = true;
    // The text also becomes a row of the segment list, and a file without words is a failure.
    bool listsText = false;
};

// In the order of `Engine`.
constexpr std::array<WholeFileDriver, kEngines.size()> kWholeFileDrivers{{
    {.successWord = kDelivering, .listsText = true},
    {.startWord = kDelivering},
    {.translates = false, .listsText = true},
    {},
    {.translates = false},
    {},
}};

}  // namespace

void FileRunner::Start(const PreparedAudio& audio) {
    // Comes before the result box is emptied, so that no late text of the former run lands in the
    // new one. Raising the generation does the same for a fast run's progress, which this job does
    // not govern.
    job_.Abandon();
    ++generation_;
    const FileOrder order = TakeOrder(audio);
    view_.results->ShowNotice({});
    SetRunning(true);
    // Until the first piece is done there is no position to show.
    view_.runBar->ShowActivity();
    emit ProgressCleared();
    // Length is decided first: a file of 54 seconds goes out whole even with fast mode on, and one
    // of 55 goes to fast mode or into pieces.
    if (view_.source->Seconds() < kShortestSplitSeconds) {
        RecognizeWholeFile(order);
    } else if (needs_.preferences.Get().fastMode) {
        RecognizeInFastMode(order);
    } else {
        RecognizeFileInPieces(order);
    }
}

FileOrder FileRunner::TakeOrder(const PreparedAudio& audio) {
    const QString interval = view_.options->Interval();
    const Engine engine = needs_.engineChoice.Current().engine;
    FileOrder order{
        .audio = audio,
        .cut = CutFor(engine, audio.channels, view_.options->BySize() ? 0 : IntegerValue(interval)),
        .interval = interval};
    PieceTextBox& result = view_.results->Result();
    if (resume_) {
        // The cut is worked out again with the present engine but the interrupted run's piece
        // length. If the descriptions differ, the kept texts would belong to other stretches of
        // sound, so the code falls through to a fresh run and empties both boxes.
        const Cut resumed = CutFor(engine, audio.channels, static_cast<int>(resume_->cut.length.seconds));
        // An engine chosen since the offer may cut other pieces.
        if (resumed.Description() == resume_->cut.Description()) {
            order.cut = resumed;
            order.kept = resume_->texts;
            // The record must name the length really used: if the run was cut at 30 seconds and
            // the option now reads 20, "30" is noted.
            if (resumed.length.BySeconds()) {
                order.interval = QString::number(resumed.length.seconds);
            }
            // The box may have been cleared since the resume was accepted. The run does not
            // deliver kept pieces again, so they must be shown here.
            if (result.document()->isEmpty()) {
                result.ShowKeptTexts(resume_->texts, false, WordsAreSpaced());
            }
            return order;
        }
    }
    result.Restart(kIndent);
    view_.results->Translation().SetText(kIndent);
    return order;
}

// Only a request: the job is not abandoned, so the text in hand still arrives and Finish still
// runs. The button changes at once, without waiting for the worker.
void FileRunner::Stop() {
    job_.RequestStop();
    SetRunning(false);
}

void FileRunner::Forget() {
    // Tested before the job is abandoned. A run cut off here never reaches Finish, which would
    // have replaced its title word; the word of a run that has already ended stays.
    if (job_.IsRunning() && !job_.AbortToken().stop_requested()) {
        emit TitleStatusChanged({});
    }
    job_.Abandon();
    ++generation_;
    resume_.reset();
    view_.runBar->EndActivity();
    view_.results->ShowNotice({});
}

void FileRunner::AcceptResume(const Resume& resume, bool paragraphs) {
    // Held until the next whole or piece run starts or Forget drops it; TakeOrder reads it.
    resume_ = resume;
    view_.results->Result().ShowKeptTexts(resume.texts, paragraphs, WordsAreSpaced());
}

void FileRunner::RecognizeWholeFile(const FileOrder& order) {
    resume_.reset();
    const Engine engine = needs_.engineChoice.Current().ServingEngine();
    // The table is indexed by the engine's value, so its entries must stay in step with the enum.
    const WholeFileDriver driver = kWholeFileDrivers.at(static_cast<std::size_t>(engine));
    emit TitleStatusChanged(driver.startWord);
    const auto showText = [this, driver](const QString& text, const QString& audio) {
        view_.results->Result().Append(text);
        if (driver.listsText && !text.isEmpty()) {
            // The row has neither number nor stamp, and its key goes on from the last one given,
            // so that keys stay distinct across runs.
            emit PieceRowAdded(++lastRowKey_, PieceRowCells({}, {}, text, audio));
        }
    };
    job_ = workers_.Compute(
        [this, order, driver, showText](const Job& job) {
            // The shared callbacks are the base; the two replaced below add this engine's say on
            // translation and send the text to the box and list together.
            FileRun::Callbacks callbacks = CallbacksFor(job);
            callbacks.wantsTranslation = [&] {
                return driver.translates && view_.results->WantsTranslation();
            };
            // FileRun fills this before it reports the text. The posted lambda takes a copy,
            // because it may run after this local is gone.
            QString keptAudio;
            if (driver.listsText) {
                callbacks.onAudioKept = [&](const QString& audio) { keptAudio = audio; };
            }
            callbacks.onText = [&](int, const QString& text) {
                job.Post([showText, text, keptAudio] { showText(text, keptAudio); });
            };
            return FileRun(needs_, order, job, callbacks).RecognizeWholeFile();
        },
        [this, driver](const RunOutcome& outcome) {
            // For an engine that lists its text, a silent recording ends with the bar at 0 and the
            // failure word; for the others, silence alone is no failure.
            const bool failed = outcome.Failed() || (driver.listsText && !outcome.heard);
            view_.runBar->SetBar(failed ? 0 : 100);
            view_.runBar->SetClearCaption("×");
            Finish(outcome, failed, driver.successWord);
        });
}

void FileRunner::RecognizeFileInPieces(const FileOrder& order) {
    // The order already carries the kept texts, so the resume is used up here and cannot colour a
    // later start.
    resume_.reset();
    emit TitleStatusChanged(kRecognizing);
    view_.runBar->SetClearCaption("0");
    job_ = workers_.Compute(
        [this, order](const Job& job) {
            // The lock is waited for on the worker, so an abandoned run that still holds it does
            // not freeze the panel.
            return FileRun(needs_, order, job, CallbacksFor(job)).SplitAndRecognizeFile(pieceFolders_);
        },
        [this](const RunOutcome& outcome) { Finish(outcome, outcome.Failed(), kFinished); });
}

// The question about translation is answered directly on the worker, at the moment it is asked.
// The others copy their arguments and post them. onAudioKept stays empty, which FileRun takes as
// no need to keep the audio.
FileRun::Callbacks FileRunner::CallbacksFor(const Job& job) {
    return {
        .wantsTranslation = [this] { return view_.results->WantsTranslation(); },
        .onText = [this, job](
                      int piece,
                      const QString& text) { job.Post([this, piece, text] { ShowPiece(piece, text); }); },
        .onTranslation = [this,
                          job](const QString& text) { job.Post([this, text] { AppendTranslation(text); }); },
        .onProgress = [this, job](int percent) { job.Post([this, percent] { ShowFileProgress(percent); }); },
    };
}

void FileRunner::ShowPiece(int number, const QString& text) {
    view_.results->Result().AddPiece(number, text, WordsAreSpaced());
    // The text of a piece is reported before its translation, so the break comes ahead of this
    // piece's translated words.
    if (BreaksParagraph(number) && view_.results->WantsTranslation()) {
        view_.results->Translation().Append(kParagraphBreak);
    }
}

void FileRunner::AppendTranslation(const QString& text) {
    AppendTranslatedPiece(view_.results->Translation(), text, needs_.translator.textTabLanguages.Get().to);
}

void FileRunner::RecognizeInFastMode(const FileOrder& order) {
    view_.results->setCurrentIndex(ResultTabs::kTranslation);
    emit TitleStatusChanged({});
    view_.results->ShowNotice(needs_.engineChoice.Current().engine == Engine::Unisound
                                  ? "极速模式的识别结果显示在“速录听打”的列表中。"
                                  : "极速模式只支持云知声引擎，本次只切割录音，不会识别。");
    // Compares the number at the start with the present one: a run begun as 4 loses the progress
    // bar as soon as another start or Forget makes it 5. Its rows and texts are not held back by
    // this.
    const auto isCurrent = [this, generation = generation_] { return generation == generation_; };
    // Only the GUI thread touches it.
    const auto keyBeforeFirst = std::make_shared<int>();
    const auto showProgress = [this, isCurrent](int percent) {
        if (isCurrent()) {
            ShowFileProgress(percent);
        }
    };
    // Remembers the last key given before this run's rows, which must come in piece order and
    // before their texts. If that key is 7, three rows get 8, 9 and 10, and the text of piece 2
    // goes to 7 + 2 = 9.
    const auto addRows = [this, keyBeforeFirst](const QList<QStringList>& rows) {
        *keyBeforeFirst = lastRowKey_;
        for (const QStringList& cells : rows) {
            emit PieceRowAdded(++lastRowKey_, cells);
        }
    };
    const auto showText = [this, keyBeforeFirst](int piece, const QString& text) {
        emit PieceTextArrived(*keyBeforeFirst + piece, text);
    };
    // The returned job is not stored, so neither Stop nor a later Start ends this run through
    // job_. The stamp option is read now, before the worker begins, and later changes to it do not
    // count.
    workers_.Compute(
        [=, this, stamped = view_.options->Timed()](const Job& job) {
            return RunFastMode(
                needs_, order, stamped, pieceFolders_, job.AbortToken(),
                {.onProgress = [&](int percent) { job.Post([=] { showProgress(percent); }); },
                 .onListed = [&](const QList<QStringList>& rows) { job.Post([=] { addRows(rows); }); },
                 .onText = [&](int piece, const QString& text) { job.Post([=] { showText(piece, text); }); },
                 .onAllStarted = [&] { job.Post([this] { needs_.dialogs.Tell("切割完成"); }); }});
        },
        [this, isCurrent](const RunOutcome& outcome) {
            if (isCurrent()) {
                ShowFastModeEnd(outcome);
            }
        });
}

void FileRunner::ShowFastModeEnd(const RunOutcome& outcome) {
    if (outcome.unusable) {
        // With the failure flag set, Finish uses its own failure word and ignores the empty
        // success word.
        Finish(outcome, true, {});
    } else if (outcome.Failed()) {
        emit TitleStatusChanged(kFailed);
        view_.results->ShowNotice(
            QString("有%1段录音识别失败，它们在“速录听打”的列表中没有文字。").arg(outcome.failedPieces),
            true);
    }
}

void FileRunner::ShowFileProgress(int percent) {
    view_.runBar->SetBar(percent);
    view_.runBar->SetClearCaption(QString::number(percent));
    emit TaskbarProgressChanged(percent, 100);
}

void FileRunner::Finish(const RunOutcome& outcome, bool failed, const QString& successWord) {
    SetRunning(false);
    view_.runBar->EndActivity();
    const QString notice = ExplainOutcome(outcome, needs_.engineChoice.Current(), needs_.services);
    if (!notice.isEmpty()) {
        // Missing translations mark the notice even when recognition succeeded: with ten pieces
        // recognised and two untranslated, the notice is flagged while the title still gets the
        // success word.
        view_.results->ShowNotice(notice, failed || outcome.untranslatedPieces > 0);
    }
    emit TitleStatusChanged(failed ? kFailed : successWord);
    if (!failed && needs_.preferences.Get().completionSound) {
        needs_.playback.PlayNotification(":/sounds/recognition-done.wav");
    }
}

// The flag, the run bar and the engine choice are told together here, so that they cannot disagree
// about whether a run is on.
void FileRunner::SetRunning(bool running) {
    running_ = running;
    view_.runBar->ShowRunning(running);
    needs_.engineChoice.SetFileRunActive(running);
}

}  // namespace vormeli
