/*
 * Declares the object that owns the file panel's prepared audio and the queue of recordings still
 * to come. The public methods fill or clear that state, background jobs deliver a Conversion into
 * it, and Audio gives the result to whoever starts a run. Close ends its use for good.
 */
#pragma once

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <optional>

#include "core/workers.h"
#include "workflow/file/file_runner.h"
#include "workflow/loading/prepared_audio.h"
#include "workflow/loading/preprocessing_window.h"

namespace vormeli {

// Brings a recording into the file panel: the resume offer, the conversion and the measuring.
class FileLoader : public QObject {
    Q_OBJECT

public:
    // Keeps references to needs and runner, which must outlive the loader; the view is copied.
    FileLoader(const FileNeeds& needs, const FileView& view, FileRunner& runner)
        : needs_(needs), view_(view), runner_(runner) {}

    // Nothing while the panel is empty.
    const std::optional<PreparedAudio>& Audio() const { return audio_; }
    bool IsBusy() const { return loading_ || workers_.IsBusy(); }

    void PickFileForFilePanel();
    void LoadDroppedFileIntoFilePanel(const QString& path);
    void RecognizeFullRecording(const QString& path);
    // The convert button.
    void ConvertForEngine();
    void DropUnfitFile();
    void Close();

signals:
    void FullRecordingLoaded(const QString& name);

private:
    // Decides what is offered and played: a meeting file gets no resume offer, and a dropped one
    // plays from its source even when it was converted.
    enum class Origin { Dialog, Drop, Meeting };

    struct Load {
        QString path;
        Origin origin;
    };

    struct Conversion {
        std::optional<PreparedAudio> audio;
        // Default-made when there is no audio.
        WavHeader header;
    };

    bool Refused();
    void Enqueue(const QStringList& paths, Origin origin);
    void LoadNext();
    void OfferResume(const Load& load);
    bool Offer(const Load& load, const Cut& cut);
    void Convert(const Load& load);
    void ShowConversion(const Load& load, const Conversion& conversion);
    void ConvertWithConverterControl(Engine engine);
    void ConvertInBackground(std::function<std::optional<PreparedAudio>(std::stop_token)> convert,
                             std::function<void(const Conversion&)> deliver);
    void ClosePreprocessingWindow();
    void ShowAudio(const PreparedAudio& audio);
    void ShowMeasures(const WavHeader& header);
    void Empty();
    void Cancel();
    void SetLoading(bool loading);

    const FileNeeds& needs_;
    FileView view_;
    FileRunner& runner_;
    std::optional<PreparedAudio> audio_;
    // Holds the files of a drop until the queued call moves them to waiting_.
    QStringList dropped_;
    std::deque<Load> waiting_;
    bool loading_ = false;
    bool closed_ = false;
    QPointer<PreprocessingWindow> preprocessingWindow_;
    // Declared last and so destroyed first, while the members that its jobs use still exist.
    Workers workers_;
};

}  // namespace vormeli
