#pragma once

#include <QPointer>

#include "toolkit/dialogs.h"
#include "workspace/captions/lyrics_window.h"

namespace vormeli {

class CaptionSettingsWindow;

// The on-screen captions of a meeting, for the GUI thread. They start switched off.
class MeetingCaptions {
public:
    // `owner` owns the settings window.
    MeetingCaptions(Dialogs& dialogs, QWidget* owner);
    ~MeetingCaptions();

    // For the menu item 开启字幕, whose check mark is IsOn.
    void ToggleMeetingCaptions();
    bool IsOn() const { return on_; }
    // For the menu item 字幕设置. A window that is open already comes forward.
    void OpenCaptionSettings();
    // Does nothing while captions are off.
    void ShowText(const QString& text);

    const QuorinLyricsWindow& CaptionWindow() const { return captionWindow_; }

private:
    Dialogs& dialogs_;
    QWidget* owner_;
    bool on_ = false;
    QuorinLyricsWindow captionWindow_;
    QPointer<CaptionSettingsWindow> settings_;
};

}  // namespace vormeli
