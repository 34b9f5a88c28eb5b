#include "workspace/captions/meeting_captions.h"

#include "workspace/captions/caption_settings_window.h"

namespace vormeli {

MeetingCaptions::MeetingCaptions(Dialogs& dialogs, QWidget* owner) : dialogs_(dialogs), owner_(owner) {}

MeetingCaptions::~MeetingCaptions() {
    delete settings_;
}

void MeetingCaptions::ToggleMeetingCaptions() {
    on_ = !on_;
    if (!on_) {
        captionWindow_.Destroy();
        return;
    }
    captionWindow_.Create();
    captionWindow_.SetNoClose(true);
    captionWindow_.SetText("会议录音字幕显示 - 已开启");
}

void MeetingCaptions::OpenCaptionSettings() {
    OpenToolWindow(settings_, captionWindow_, dialogs_, owner_);
}

void MeetingCaptions::ShowText(const QString& text) {
    if (on_) {
        captionWindow_.SetText(text);
    }
}

}  // namespace vormeli
