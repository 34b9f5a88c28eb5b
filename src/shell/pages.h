#pragma once

#include "shell/main_window.h"

namespace vormeli {

class BatchPage;
class ClipPage;
class EditorPage;
class FilePanel;
class GuidePage;
class MeetingPage;
class SegmentPanel;
class SettingsPage;
class SynthesisPage;
class TranslationPage;

// The main window owns them.
struct Pages {
    GuidePage* guide;
    MeetingPage* meeting;
    FilePanel* file;
    SynthesisPage* synthesis;
    SettingsPage* settings;
    BatchPage* batch;
    TranslationPage* translation;
    SegmentPanel* segments;
    ClipPage* clips;
    EditorPage* editor;
};

// Connects what one page asks of another.
void ConnectPages(const Pages& pages, MainWindow& window);

}  // namespace vormeli
