/*
 * Takes recordings that are picked, dropped or handed over into the file panel one at a time. All
 * of them go through Enqueue. LoadNext takes the next file off the queue, may offer to resume, and
 * either shows it as it is or starts a background conversion, whose result comes to ShowConversion
 * and from there back to LoadNext. The flag loading_ stays set over that chain, so files that
 * arrive meanwhile only join the queue. A file replaces the one before it, and the last stays in
 * the panel. Close can come while a question is open, so closed_ is tested again after some of
 * them.
 */
#include "workflow/file/file_loader.h"

#include <utility>

#include "core/paths.h"
#include "core/text.h"
#include "workflow/loading/load_texts.h"

namespace vormeli {

void FileLoader::PickFileForFilePanel() {
    if (Refused()) {
        return;
    }
    // Happens before the question, so the panel is empty even when the user then picks nothing.
    Cancel();
    Empty();
    const QString path = needs_.dialogs.ChooseFile(RecordingFileRequest());
    if (path.isEmpty()) {
        view_.source->DropZone()->clearFocus();
        view_.source->window()->setFocus();
    } else {
        Enqueue({path}, Origin::Dialog);
    }
}

void FileLoader::LoadDroppedFileIntoFilePanel(const QString& path) {
    // The files of one drop are taken together, so that the first does not start a run that refuses the rest.
    dropped_ << path;
    // Of three files only the first posts the call, which runs from the event loop and takes the
    // whole list, so that the next drop starts from an empty one.
    if (dropped_.size() == 1) {
        QMetaObject::invokeMethod(
            this, [this] { Enqueue(std::exchange(dropped_, {}), Origin::Drop); }, Qt::QueuedConnection);
    }
}

void FileLoader::RecognizeFullRecording(const QString& path) {
    if (!path.isEmpty()) {
        Enqueue({path}, Origin::Meeting);
    } else if (!runner_.IsRunning()) {
        Cancel();
        Empty();
    }
}

bool FileLoader::Refused() {
    const bool running = runner_.IsRunning();
    if (running) {
        needs_.dialogs.Tell(kStillRecognizingMessage);
    }
    return running;
}

void FileLoader::Enqueue(const QStringList& paths, Origin origin) {
    // Refused shows a message, so closed_ comes first to keep it from appearing after Close.
    if (closed_ || Refused()) {
        return;
    }
    for (const QString& path : paths) {
        waiting_.push_back({path, origin});
    }
    if (!loading_) {
        LoadNext();
    }
}

void FileLoader::LoadNext() {
    // Without conversion the loop runs through the queue in one go. With it, each call starts one
    // job and returns with loading_ still set.
    while (!waiting_.empty()) {
        SetLoading(true);
        const Load load = waiting_.front();
        waiting_.pop_front();
        runner_.Forget();
        audio_.reset();
        view_.source->ClearMeasures();
        view_.source->ShowName(GetFileName(load.path, true));
        view_.source->ShowPath(load.path);
        if (load.origin == Origin::Meeting) {
            emit FullRecordingLoaded(GetFileName(load.path, true));
        } else {
            if (IsPhoneRecording(load.path)) {
                view_.results->ShowTip(kPhoneRecordingTip);
            }
            OfferResume(load);
        }
        // Close may have come while the resume question was open.
        if (closed_) {
            return;
        }
        if (!needs_.preferences.Get().skipConversion) {
            Convert(load);
            return;
        }
        ShowAudio(UnconvertedAudio(load.path));
        view_.player->Load(*audio_);
    }
    SetLoading(false);
}

void FileLoader::OfferResume(const Load& load) {
    const RecognitionChoice choice = needs_.engineChoice.Current();
    if (load.origin == Origin::Drop && choice.engine == Engine::Baidu) {
        return;
    }
    const int channels = needs_.preferences.Get().skipConversion ? 0 : choice.Channels();
    if (view_.options->BySize() && Offer(load, CutFor(choice.engine, channels, 0))) {
        return;
    }
    if (view_.options->Timed()) {
        // The interval is not known yet. A length of one second serves to find the folder of a
        // timed cut, and the record there holds the interval.
        const QString folder =
            PieceStore::FolderOf(load.path, needs_.folders.Get().tempFolder, {.seconds = 1});
        const int seconds = IntegerValue(ResumeRecord(folder, {}).Read(ResumeRecord::kInterval));
        if (seconds > 0) {
            Offer(load, CutFor(choice.engine, channels, seconds));
        }
    }
}

// False when there is nothing to offer.
bool FileLoader::Offer(const Load& load, const Cut& cut) {
    const PieceStore store(load.path, needs_.folders.Get().tempFolder, cut);
    if (!store.Record().Matches()) {
        return false;
    }
    // The options follow the record before the question and stay that way whatever the answer.
    if (cut.length.BySeconds()) {
        view_.options->SetInterval(store.Record().Read(ResumeRecord::kInterval));
    } else {
        view_.options->UntickTimed();
    }
    const Resume resume{cut, store.ReadTexts()};
    if (needs_.dialogs.Confirm(store.Record().Question())) {
        runner_.AcceptResume(resume, load.origin == Origin::Dialog && !cut.length.BySeconds());
    }
    // True even if the user declined, so OfferResume does not follow with a second question about
    // a timed cut.
    return true;
}

void FileLoader::Convert(const Load& load) {
    ConvertInBackground(
        [this, load, channels = needs_.engineChoice.Current().Channels()](std::stop_token abort) {
            return PrepareAudio(needs_.converter, load.path, channels,
                                needs_.folders.Get().convertedAudioFolder, abort);
        },
        [this, load](const Conversion& conversion) { ShowConversion(load, conversion); });
}

void FileLoader::ShowConversion(const Load& load, const Conversion& conversion) {
    const bool dropped = load.origin == Origin::Drop;
    // No audio means that the conversion failed; audio that cannot be opened is reported as a file
    // in use. Either way the panel is emptied and the queue goes on.
    if (!conversion.audio || conversion.header.status == WavStatus::CannotOpen) {
        Empty();
        const char* failure = dropped ? kDroppedConversionFailedMessage : kPickedConversionFailedMessage;
        needs_.dialogs.Tell(conversion.audio ? kFileInUseMessage : failure);
        LoadNext();
        return;
    }
    // The user has chosen another engine meanwhile.
    if (conversion.audio->channels != needs_.engineChoice.Current().Channels()) {
        // Loading stays set: a mono result that meets a stereo engine is made again with two
        // channels from the same source.
        Convert(load);
        return;
    }
    ShowAudio(*conversion.audio);
    const bool measured = conversion.header.IsUsable();
    if (measured) {
        ShowMeasures(conversion.header);
        view_.player->Load(dropped ? UnconvertedAudio(load.path) : *conversion.audio);
    }
    // Read before LoadNext, which takes the next file off the queue. With one file waiting, a test
    // afterwards would find the queue empty and start a run on the file just replaced.
    const bool last = waiting_.empty();
    LoadNext();
    if (last && measured && needs_.preferences.Get().recognizeAfterConversion) {
        runner_.Start(*conversion.audio);
    }
}

void FileLoader::ConvertForEngine() {
    const Engine engine = needs_.engineChoice.Current().engine;
    // Loading is tested before Refused, so a click during a load passes without a message.
    if ((engine != Engine::Baidu && engine != Engine::Unisound) || loading_ || Refused()) {
        return;
    }
    const bool fits = audio_ && audio_->channels == InfoOf(engine).channels;
    // No file can be loaded while the question is open.
    SetLoading(true);
    const bool wanted = needs_.dialogs.Confirm(
        fits ? "您的文件已经符合需求了，是否还需要转换?..."
             : "您的文件需要进行转换，点击确定后软件开始执行转换！该操作需要一点点时间...");
    if (wanted && !closed_ && needs_.converter.IsReady()) {
        ConvertWithConverterControl(engine);
        return;
    }
    if (wanted && !closed_) {
        needs_.dialogs.Tell(
            "初始化失败，需要管理员权限！您可以关闭软件后，在软件的图标按右键，选择【以管理员权限运行】\r\n");
    }
    // Loads what was queued while the question was open, or clears loading_ when nothing was.
    LoadNext();
}

void FileLoader::ConvertWithConverterControl(Engine engine) {
    const bool baidu = engine == Engine::Baidu;
    ConvertInBackground(
        // From the source, since an earlier conversion may have been replaced by another recording.
        [this, engine, baidu, source = audio_ ? audio_->source : QString()](std::stop_token abort) {
            const Converter::Output output = needs_.converter.ConvertToPcmEntry(
                source, baidu ? PcmEntry::Mono8k : PcmEntry::Stereo8k, abort);
            return output ? std::optional(StampAudio(source, *output, InfoOf(engine).channels))
                          : std::nullopt;
        },
        [this, baidu](const Conversion& conversion) {
            bool starts = false;
            if (conversion.audio) {
                ShowAudio(*conversion.audio);
                ShowMeasures(conversion.header);
                starts = waiting_.empty() && needs_.dialogs.Confirm("转换成功，是否立即开始识别？...");
            } else {
                // The first line of the message for Baidu, and two reasons more for Unisound.
                needs_.dialogs.Tell(
                    QString(kDroppedConversionFailedMessage).section("\r\n", 0, baidu ? 0 : 2));
                if (!baidu) {
                    needs_.desktop.OpenLink(needs_.services.product.webSite);
                }
            }
            LoadNext();
            // With conversion on, a file queued during the question is being converted by now, and
            // loading_ holds back the start.
            if (starts && audio_ && !loading_ && !closed_) {
                runner_.Start(*audio_);
            }
        });
}

void FileLoader::ConvertInBackground(std::function<std::optional<PreparedAudio>(std::stop_token)> convert,
                                     std::function<void(const Conversion&)> deliver) {
    OpenToolWindow(preprocessingWindow_, view_.source->window());
    workers_.Compute(
        [convert = std::move(convert)](const Job& job) {
            const std::optional<PreparedAudio> audio = convert(job.AbortToken());
            return Conversion{audio, audio ? ReadWavHeader(audio->path) : WavHeader()};
        },
        [this, deliver = std::move(deliver)](const Conversion& conversion) {
            // Closed before deliver, which may open a dialog of its own.
            ClosePreprocessingWindow();
            deliver(conversion);
        });
}

void FileLoader::ClosePreprocessingWindow() {
    if (preprocessingWindow_) {
        preprocessingWindow_->close();
    }
}

void FileLoader::DropUnfitFile() {
    const bool wantsStereo = needs_.engineChoice.Current().Channels() == 2;
    // Compares stereo with not stereo, not the exact counts: one channel against an engine that
    // wants two empties the panel.
    if (audio_ && wantsStereo != (audio_->channels == 2)) {
        Empty();
        view_.results->ShowNotice("该引擎需要另一种录音格式，请重新添加文件。");
    }
}

void FileLoader::ShowAudio(const PreparedAudio& audio) {
    audio_ = audio;
    view_.source->ShowName(GetFileName(audio.source, true));
    view_.source->ShowPath(audio.path);
}

void FileLoader::ShowMeasures(const WavHeader& header) {
    view_.source->ShowMeasures(header);
    view_.runBar->ShowEstimate(view_.source->Seconds());
}

// Leaves the queue and loading_ alone, so ShowConversion can clear a failed file and go on with
// the next.
void FileLoader::Empty() {
    runner_.Forget();
    audio_.reset();
    view_.source->ShowNoFile();
    view_.player->Load({});
}

void FileLoader::Cancel() {
    workers_.AbandonAll();
    waiting_.clear();
    ClosePreprocessingWindow();
    SetLoading(false);
}

void FileLoader::Close() {
    // Set first and not reset, so that Enqueue turns away whatever arrives later.
    closed_ = true;
    Cancel();
}

void FileLoader::SetLoading(bool loading) {
    // The one place that changes loading_, which keeps the start button in line with it.
    loading_ = loading;
    view_.runBar->EnableStart(!loading);
}

}  // namespace vormeli
