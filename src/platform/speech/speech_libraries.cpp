#include "platform/speech/speech_libraries.h"

#include <QDir>
#include <QLibrary>

namespace vormeli {
namespace {

class FunctionFinder {
public:
    // The absolute path keeps the system's search path out of it.
    FunctionFinder(const QString& runDirectory, const QString& name)
        : library_(QDir(runDirectory).absoluteFilePath(name)) {}

    template <typename Function>
    bool operator()(const char* name, Function& function) {
        function = reinterpret_cast<Function>(library_.resolve(name));
        return function != nullptr;
    }

private:
    QLibrary library_;
};

}  // namespace

std::optional<RecognitionLibrary> LoadRecognitionLibrary(const QString& runDirectory) {
    FunctionFinder find(runDirectory, "mscc");
    RecognitionLibrary library{};
    const bool whole = find("MSPLogin", library.login) && find("QISRSessionBegin", library.sessionBegin) &&
                       find("QISRAudioWrite", library.audioWrite) &&
                       find("QISRGetResult", library.getResult) && find("QISRSessionEnd", library.sessionEnd);
    return whole ? std::optional(library) : std::nullopt;
}

std::optional<SynthesisLibrary> LoadSynthesisLibrary(const QString& runDirectory) {
    FunctionFinder find(runDirectory, "msc");
    SynthesisLibrary library{};
    const bool whole = find("QTTSInit", library.init) && find("QTTSSessionBegin", library.sessionBegin) &&
                       find("QTTSTextPut", library.textPut) && find("QTTSAudioGet", library.audioGet) &&
                       find("QTTSSessionEnd", library.sessionEnd);
    return whole ? std::optional(library) : std::nullopt;
}

}  // namespace vormeli
