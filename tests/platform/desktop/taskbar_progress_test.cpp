/*
 * Drives the taskbar progress against a dock on a private bus and compares the updates that arrive
 * there. Each is a text of the fraction, whether a bar shows and whether the error state is on.
 */
#include "platform/desktop/taskbar_progress.h"

#include <thread>

#include "support/dock.h"
#include "support/private_bus.h"
#include "support/testing.h"

namespace vormeli::test {

TEST(TaskbarProgress, TellsTheDockEachChangeFromAnyThread) {
    const PrivateBus bus;
    Dock dock(bus);
    TaskbarProgress taskbar;
    ASSERT_TRUE(taskbar.RegisterTaskbarButton());

    std::jthread([&] { taskbar.SetValue(25, 100); }).join();
    taskbar.SetValue(1, 4);
    taskbar.SetValue(300, 100);
    taskbar.SetValue(-1, 100);
    taskbar.SetState(TaskbarState::Error);
    taskbar.SetValue(50, 100);
    taskbar.SetValue(50, 0);

    EXPECT_TRUE(WaitUntil([&] { return dock.Updates().size() >= 6; }));
    // Seven calls make six updates, since 1 of 4 is the same quarter as 25 of 100. 300 of 100 is
    // capped at 1, -1 hides the bar, and a total of 0 gives 0.
    EXPECT_THAT(dock.Updates(), testing::ElementsAre("0.25 true false", "1 true false", "0 false false",
                                                     "0 true true", "0.5 true true", "0 true true"));
}

TEST(TaskbarList3, ReleaseClearsTheButtonAndLeavesNoInterface) {
    EXPECT_FALSE(TaskbarProgress().RegisterTaskbarButton());

    const PrivateBus bus;
    Dock dock(bus);
    TaskbarList3 taskbar;
    EXPECT_EQ(taskbar.SetProgressValue(1, 2), TaskbarList3::kDone);
    EXPECT_EQ(taskbar.HrInit(), TaskbarList3::kDone);
    taskbar.Release();
    taskbar.Release();

    EXPECT_FALSE(taskbar.IsCreated());
    EXPECT_EQ(taskbar.SetProgressValue(1, 2), TaskbarList3::kNoInterface);
    EXPECT_TRUE(WaitUntil([&] { return dock.Updates().size() >= 3; }));
    // HrInit sends the current state again, hence 0.5 twice. The second Release adds nothing.
    EXPECT_THAT(dock.Updates(), testing::ElementsAre("0.5 true false", "0.5 true false", "0 false false"));
}

TEST(TaskbarProgress, AThumbButtonRunsTheCallbackAtItsPosition) {
    TaskbarProgress taskbar;
    QString ran;
    taskbar.HookThumbButtons({[&] { ran += 'a'; }, [&] { ran += 'b'; }});
    for (const int id : {2, 0, 3, 1}) {
        taskbar.OnThumbButtonClicked(id);
    }
    // Ids count from 1: 2 runs the second callback, 1 the first, and 0 and 3 none.
    EXPECT_EQ(ran, "ba");
}

}  // namespace vormeli::test
