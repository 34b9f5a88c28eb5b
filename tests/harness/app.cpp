/*
 * Starts and ends the program inside a test process and finds its window, page and toolbar
 * buttons. Start must come before anything that uses the window, because Window dereferences the
 * program. finished_ is set by the program's own signal, and together with program_ it decides
 * whether Close still has a window to close.
 */
#include "harness/app.h"

#include <QApplication>
#include <QTest>

#include "shell/program.h"
#include "toolkit/theme.h"

namespace vormeli::test {

App::App() {
    ApplyTheme();
    ini.Write("更新提示", "假");
}

App::~App() {
    // The program must go while the folder, dialogs and desktop it was given still exist.
    Close();
}

void App::Start(double pace) {
    program_ =
        std::make_unique<Program>(Program::Environment{folder.Path("Vormeli"), dialogs, desktop, Pace(pace)});
    finished_ = false;
    QObject::connect(program_.get(), &Program::Finished, [this] { finished_ = true; });
    // The offscreen display is smaller than any real one.
    Window()->resize(1120, 760);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Window()));
}

void App::Close() {
    if (IsRunning()) {
        Window()->close();
    }
    program_.reset();
}

QWidget* App::Window() const {
    return &program_->Window();
}

int App::CurrentPage() const {
    return Find<QTabWidget>("高级选择夹1")->currentIndex();
}

void App::ClickToolbar(const QString& caption) const {
    auto* toolbar = Find<QToolBar>("工具条1");
    for (QAction* action : toolbar->actions()) {
        if (action->text() == caption) {
            test::Click(toolbar->widgetForAction(action));
            return;
        }
    }
    // An unknown caption fails the test but lets it go on.
    ADD_FAILURE() << "no toolbar button " << qPrintable(caption);
}

}  // namespace vormeli::test
