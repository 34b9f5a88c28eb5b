#pragma once

#include <memory>

#include "core/ini_store.h"
#include "support/gui.h"
#include "support/recording_desktop.h"
#include "support/run_directory.h"
#include "support/scripted_dialogs.h"
#include "support/testing.h"

namespace vormeli {
class Program;
}

namespace vormeli::test {

// The whole program in a fresh run directory. Write its files, start it, and use it as a user would.
class App {
public:
    // The announcements are switched off; every other setting is as on a first start.
    App();
    ~App();

    // Deliberate waits and timers take this share of their time.
    void Start(double pace = 0.01);
    // Closes the main window and waits for the program to end; it can be started again.
    void Close();
    bool IsRunning() const { return program_ && !finished_; }

    QWidget* Window() const;
    QString Title() const { return Window()->windowTitle(); }
    // The index of the page that shows.
    int CurrentPage() const;

    template <typename Control = QWidget>
    Control* Find(const QString& name) const {
        return test::Find<Control>(Window(), name);
    }
    QString Text(const QString& control) const { return TextOf(Find(control)); }
    bool IsTicked(const QString& control) const { return Find(control)->property("checked").toBool(); }
    void Click(const QString& control) const { test::Click(Find(control)); }
    void ClickToolbar(const QString& caption) const;
    void ChooseMenuItem(const QString& menu, const QString& item) const {
        test::ChooseMenuItem(Window(), menu, item);
    }

    RunDirectory folder;
    UserIni ini{folder.Path()};
    ScriptedDialogs dialogs;
    RecordingDesktop desktop;

private:
    std::unique_ptr<Program> program_;
    bool finished_ = false;
};

}  // namespace vormeli::test
