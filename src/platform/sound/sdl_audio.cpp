#include "platform/sound/sdl_audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <mutex>

namespace vormeli {

namespace {

// SDL counts its users and lists its open devices without a lock of its own.
std::mutex& SdlMutex() {
    static std::mutex mutex;
    return mutex;
}

template <typename Function>
Function* AlsaFunction(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_DEFAULT, name));
}

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// Without a card ALSA prints a screenful of complaints about its configuration.
void SilenceAlsa() {
    if (auto* setHandler = AlsaFunction<int(decltype(&IgnoreAlsaMessage))>("snd_lib_error_set_handler")) {
        setHandler(IgnoreAlsaMessage);
    }
}

// ALSA lists its plug-ins as devices even when there is no card behind them.
bool IsAlsaWithoutCard() {
    auto* nextCard = AlsaFunction<int(int*)>("snd_card_next");
    int card = -1;
    return qstrcmp(SDL_GetCurrentAudioDriver(), "alsa") == 0 && nextCard != nullptr &&
           (nextCard(&card) != 0 || card < 0);
}

int IsCapture(SoundDirection direction) {
    return direction == SoundDirection::Input ? 1 : 0;
}

}  // namespace

SdlAudio::SdlAudio() {
    const std::scoped_lock lock(SdlMutex());
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The computer's own sound is recorded from the monitor of an output.
        SDL_SetHint(SDL_HINT_AUDIO_INCLUDE_MONITORS, "1");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Vormeli");
        SilenceAlsa();
    }
    ready_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

SdlAudio::~SdlAudio() {
    if (ready_) {
        const std::scoped_lock lock(SdlMutex());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // SDL keeps an error text for each thread, and frees it only for the threads that it started.
    SDL_TLSCleanup();
}

std::optional<QString> SdlAudio::DefaultDevice(SoundDirection direction) const {
    const std::scoped_lock lock(SdlMutex());
    if (!ready_ || SDL_GetNumAudioDevices(IsCapture(direction)) == 0 || IsAlsaWithoutCard()) {
        return std::nullopt;
    }
    char* name = nullptr;
    SDL_AudioSpec format{};
    if (SDL_GetDefaultAudioInfo(&name, &format, IsCapture(direction)) != 0) {
        // Not every driver tells which device is the default.
        return QString::fromUtf8(SDL_GetAudioDeviceName(0, IsCapture(direction)));
    }
    const QString result = QString::fromUtf8(name);
    SDL_free(name);
    return result;
}

SdlDevice::SdlDevice(SoundDirection direction, PcmFormat format, int framesPerBuffer, Callback callback)
    : callback_(std::move(callback)) {
    // SDL would put defaults of its own in place of a zero.
    if (format.rate <= 0 || format.channels <= 0 || format.channels > 8) {
        error_ = "不支持的音频格式";
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = format.rate;
    wanted.format = AUDIO_S16LSB;
    wanted.channels = static_cast<Uint8>(format.channels);
    wanted.samples = static_cast<Uint16>(framesPerBuffer);
    wanted.userdata = this;
    wanted.callback = [](void* self, Uint8* buffer, int size) {
        static_cast<SdlDevice*>(self)->callback_(
            {reinterpret_cast<char*>(buffer), static_cast<size_t>(size)});
    };
    const std::scoped_lock lock(SdlMutex());
    if (audio_.IsReady()) {
        id_ = SDL_OpenAudioDevice(nullptr, IsCapture(direction), &wanted, nullptr, 0);
    }
    if (id_ == 0) {
        error_ = QString::fromUtf8(SDL_GetError());
    }
}

SdlDevice::~SdlDevice() {
    if (IsOpen()) {
        const std::scoped_lock lock(SdlMutex());
        SDL_CloseAudioDevice(id_);
    }
}

void SdlDevice::SetPaused(bool paused) const {
    if (IsOpen()) {
        SDL_PauseAudioDevice(id_, paused ? 1 : 0);
    }
}

bool SdlDevice::IsLost() const {
    return IsOpen() && SDL_GetAudioDeviceStatus(id_) == SDL_AUDIO_STOPPED;
}

}  // namespace vormeli
