#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>

#include <array>

#include "toolkit/dialogs.h"
#include "toolkit/tool_window.h"
#include "workspace/captions/color_picker.h"
#include "workspace/captions/lyrics_window.h"

namespace vormeli {

// Changes the caption's font and colours as they are chosen. It always opens on the same values, and stores
// nothing.
class CaptionSettingsWindow : public ToolWindow {
    Q_OBJECT

public:
    CaptionSettingsWindow(QuorinLyricsWindow& captionWindow, Dialogs& dialogs, QWidget* owner);

    void ApplyCaptionFont();
    void ApplyCaptionColors();

private:
    struct ColorSet;

    struct ColorControls {
        // The first colour, the second, the outline.
        std::array<ColorPicker*, 3> pickers{};
        QComboBox* mode = nullptr;

        CaptionColors Colors() const;
    };

    QWidget* MakeFontGroup();
    QWidget* MakeColorGroup(Dialogs& dialogs);
    ColorControls AddColorRows(QFormLayout* form, const ColorSet& set, Dialogs& dialogs);
    QWidget* MakeApplyGroup(const QString& caption, QFormLayout* form, const QString& buttonName,
                            void (CaptionSettingsWindow::*apply)());

    QuorinLyricsWindow& captionWindow_;
    QComboBox* faceBox_ = nullptr;
    QComboBox* sizeBox_ = nullptr;
    QCheckBox* boldBox_ = nullptr;
    QCheckBox* italicBox_ = nullptr;
    QCheckBox* underlineBox_ = nullptr;
    ColorControls text_;
    ColorControls highlight_;
};

}  // namespace vormeli
