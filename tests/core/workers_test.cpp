/*
 * Checks how background jobs hand their results to the GUI thread. The test bodies run on that
 * thread, so nothing is delivered until WaitUntil or another call lets events run; the tests use
 * this to fix what is still queued when a job is stopped, abandoned or destroyed. One-hour waits
 * stand for work that must be cut short.
 */
#include "core/workers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <atomic>
#include <latch>
#include <numeric>

#include "core/pace.h"
#include "support/testing.h"

namespace vormeli::test {

using namespace std::chrono_literals;

TEST(Workers, DeliverInOrderOnTheGuiThreadAndThenFinish) {
    std::vector<int> delivered;
    const std::thread::id gui = std::this_thread::get_id();
    Workers workers;
    const Job job = workers.StartWorkerThread(
        [&](const Job& self) {
            EXPECT_NE(std::this_thread::get_id(), gui);
            for (int i = 0; i < 500; ++i) {
                // i is copied because the loop ends before the delivery runs. -1 marks a delivery
                // on a wrong thread; delivered needs no lock while the deliveries stay on this
                // one.
                self.Post([&, i] { delivered.push_back(std::this_thread::get_id() == gui ? i : -1); });
            }
        },
        [&] { delivered.push_back(500); });

    // No events have run yet, so the job still counts as running even if its thread has returned.
    EXPECT_TRUE(job.IsRunning());
    ASSERT_TRUE(WaitUntil([&] { return !job.IsRunning(); }));
    std::vector<int> expected(501);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(delivered, expected);
    EXPECT_FALSE(workers.IsBusy());
}

TEST(Workers, AStoppedJobStillDeliversAndAnAbandonedOneDoesNot) {
    QString delivered;
    std::latch posted(2);
    Workers workers;
    const auto start = [&](const QString& name) {
        return workers.Compute(
            [&, name](const Job& job) {
                job.Post([&, name] { delivered += name + ":piece "; });
                posted.count_down();
                Pace().Wait(1h, job.StopToken());
                return name + ":result";
            },
            [&](const QString& result) { delivered += result; });
    };
    const Job stopped = start("stopped");
    const Job abandoned = start("abandoned");
    // Blocks without running events, so both pieces are posted but undelivered when the stop and
    // the abandonment come.
    posted.wait();

    stopped.RequestStop();
    abandoned.Abandon();

    ASSERT_TRUE(WaitUntil([&] { return !workers.IsBusy(); }));
    EXPECT_EQ(delivered, "stopped:piece stopped:result");
    EXPECT_FALSE(stopped.AbortToken().stop_requested());
}

TEST(Workers, DestructionAbortsJoinsAndDeliversNothing) {
    std::atomic<bool> returned = false;
    const auto tooLate = [] { ADD_FAILURE() << "delivered after its owner had gone"; };
    Job job;
    job.Post(tooLate);
    {
        Workers workers;
        job = workers.StartWorkerThread(
            [&](const Job& self) {
                self.Post(tooLate);
                // Wait gives false when it is cut short. Joining the thread makes this store
                // visible before the check below.
                returned = !Pace().Wait(1h, self.AbortToken());
            },
            tooLate);
    }
    job.Post(tooLate);
    QCoreApplication::processEvents();

    EXPECT_TRUE(returned);
    EXPECT_FALSE(job.IsRunning());
}

TEST(Workers, ADeliveryMayStartAnotherJobAndDestroyItsOwner) {
    auto workers = std::make_unique<Workers>();
    const auto nothing = [](const Job&) {};
    // Destroys Workers from inside one of its own deliveries.
    workers->StartWorkerThread(nothing,
                               [&] { workers->StartWorkerThread(nothing, [&] { workers.reset(); }); });

    EXPECT_TRUE(WaitUntil([&] { return !workers; }));
}

TEST(Pace, AWaitOnTheGuiThreadLetsEventsFlowAndCanBeCutShort) {
    std::stop_source abort;
    // Fires only if Wait runs the event loop on this thread; a plain sleep would last the hour.
    QTimer::singleShot(0, [&] { abort.request_stop(); });
    EXPECT_FALSE(Pace().Wait(1h, abort.get_token()));
    EXPECT_FALSE(Pace().Wait(1h, abort.get_token()));

    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(WaitWithEvents(1, 2, Pace(0.001)));
    EXPECT_TRUE(WaitWithEvents(10, 7));
    EXPECT_GE(clock.elapsed(), 125);
    EXPECT_EQ(Pace(0.001).Scaled(1ms), 1ms);
}

}  // namespace vormeli::test
