#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

namespace vormeli {

class Workers;

// One run of a worker routine. The routine and whoever started it each hold a copy.
class Job {
public:
    // A job that is not running.
    Job();

    // For the routine.
    bool StopRequested() const { return state_->stop.stop_requested(); }
    // Set by RequestStop and by Abandon: look at it between two pieces of work.
    std::stop_token StopToken() const { return state_->stop.get_token(); }
    // Set by Abandon only: hand it to transfers, conversions and waits.
    std::stop_token AbortToken() const { return state_->abort.get_token(); }
    // Runs `deliver` on the GUI thread, in the order of posting, unless the job has been abandoned by then.
    void Post(std::function<void()> deliver) const;

    // For the GUI thread.
    // The routine finishes the piece in hand, and its results still arrive.
    void RequestStop() const { state_->stop.request_stop(); }
    // The routine gives up at once, and nothing more of this run arrives.
    void Abandon() const;
    // True until the routine has returned and all that it posted has been dealt with.
    bool IsRunning() const { return state_->running; }

private:
    friend class Workers;

    struct State {
        std::stop_source stop;
        std::stop_source abort;
        Workers* workers = nullptr;
        bool running = false;
    };

    std::shared_ptr<State> state_;
};

// The threads of one page or window. Destroying it abandons and joins them, so declare it as the last member:
// it then goes before anything that the routines use.
class Workers : public QObject {
public:
    Workers() = default;
    ~Workers() override;

    // `onFinished` runs on the GUI thread after all that the routine posted, unless the job was abandoned.
    Job StartWorkerThread(std::function<void(const Job&)> routine, std::function<void()> onFinished = {});

    // Hands the routine's result to `deliver` on the GUI thread, unless the job was abandoned.
    template <typename Routine, typename Deliver>
    Job Compute(Routine routine, Deliver deliver) {
        auto result = std::make_shared<std::invoke_result_t<Routine, const Job&>>();
        return StartWorkerThread(
            [routine = std::move(routine), result](const Job& job) { *result = routine(job); },
            [deliver = std::move(deliver), result] { deliver(std::move(*result)); });
    }

    bool IsBusy() const { return !threads_.empty(); }
    void AbandonAll();

private:
    friend class Job;

    struct Thread {
        Job job;
        std::jthread thread;
    };

    void Enqueue(std::function<void()> delivery);
    void DeliverNext();

    std::mutex mutex_;
    std::deque<std::function<void()>> deliveries_;
    std::list<Thread> threads_;
};

}  // namespace vormeli
