#pragma once

#include <QWidget>

class QAction;
class QComboBox;
class QToolBar;

namespace vormeli {

class ColorPicker;
class Dialogs;
class ProofEdit;
class RichEditFormatter;

// The row above the editor. Its controls act on the editor's selection and follow it.
class FormatBar : public QWidget {
    Q_OBJECT

public:
    FormatBar(ProofEdit& editor, Dialogs& dialogs, QWidget* parent);

    void UsePresetFontSize(int points);
    // The number in the size box plus `change`; the box stays as it is.
    void ApplyShownFontSize(int change);

signals:
    void SaveRequested();
    void LineSpacingRequested();
    void HelpRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum class Tool;

    void BuildToolbar();
    QLayout* BuildFontControls();
    QAction* Button(Tool tool) const;
    void FillFontList();
    void SyncFormatControls();
    void SyncToolbar();
    void HandleFormatToolbar(Tool tool);
    void PickColor(bool forText);
    void ApplyPickedColor();
    void ApplyFontName(const QString& face);
    void StepFontSize(int entries);

    ProofEdit& editor_;
    RichEditFormatter& formatter_;
    Dialogs& dialogs_;
    QToolBar* toolbar_;
    QComboBox* faceBox_;
    QComboBox* sizeBox_;
    ColorPicker* colorPicker_;
    // Otherwise the picker sets the highlight.
    bool pickingTextColor_ = true;
};

}  // namespace vormeli
