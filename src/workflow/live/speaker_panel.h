#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "toolkit/dialogs.h"
#include "toolkit/list/list_view.h"
#include "toolkit/tool_window.h"

namespace vormeli {

class AddSpeakerWindow : public ToolWindow {
    Q_OBJECT

public:
    // New speakers go to the end of `speakers`.
    AddSpeakerWindow(ListView& speakers, Dialogs& dialogs, QWidget* owner);

private:
    void AddSpeaker();

    ListView& speakers_;
    Dialogs& dialogs_;
    ListView* picker_;
    QLineEdit* nameEdit_;
};

// The people in the meeting. The selected one is taken to be speaking.
class SpeakerPanel : public QGroupBox {
    Q_OBJECT

public:
    SpeakerPanel(Dialogs& dialogs, QWidget* parent);

    // Sets what the resize rule leaves alone.
    void Arrange();

signals:
    // Empty when nobody is selected.
    void SpeakerChanged(const QString& name);

private:
    void AddRandomSpeaker();
    void DeleteSpeaker();

    Dialogs& dialogs_;
    QWidget* holder_;
    ListView* list_;
    QPushButton* addButton_;
    QPushButton* randomButton_;
    QPointer<AddSpeakerWindow> addWindow_;
};

}  // namespace vormeli
