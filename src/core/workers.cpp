#include "core/workers.h"

#include <system_error>

namespace vormeli {

Job::Job() : state_(std::make_shared<State>()) {}

void Job::Post(std::function<void()> deliver) const {
    // A job that never started has no owner, and an abandoned one may have outlived it.
    if (!state_->workers || state_->abort.stop_requested()) {
        return;
    }
    state_->workers->Enqueue([abort = AbortToken(), deliver = std::move(deliver)] {
        if (!abort.stop_requested()) {
            deliver();
        }
    });
}

void Job::Abandon() const {
    state_->stop.request_stop();
    state_->abort.request_stop();
}

Workers::~Workers() {
    AbandonAll();
    for (Thread& entry : threads_) {
        entry.thread.join();
        entry.job.state_->running = false;
    }
}

Job Workers::StartWorkerThread(std::function<void(const Job&)> routine, std::function<void()> onFinished) {
    Job job;
    job.state_->workers = this;
    job.state_->running = true;
    const auto entry = threads_.insert(threads_.end(), {.job = job});
    auto finish = [this, job, entry, onFinished = std::move(onFinished)] {
        threads_.erase(entry);
        job.state_->running = false;
        if (onFinished && !job.AbortToken().stop_requested()) {
            onFinished();
        }
    };
    try {
        entry->thread =
            std::jthread([this, job, routine = std::move(routine), finish = std::move(finish)]() mutable {
                routine(job);
                Enqueue(std::move(finish));
            });
    } catch (const std::system_error&) {
        // With no thread to be had the job never runs; ending the program would lose the other jobs too.
        threads_.erase(entry);
        return {};
    }
    return job;
}

void Workers::AbandonAll() {
    for (const Thread& entry : threads_) {
        entry.job.Abandon();
    }
}

void Workers::Enqueue(std::function<void()> delivery) {
    {
        const std::scoped_lock lock(mutex_);
        deliveries_.push_back(std::move(delivery));
    }
    QMetaObject::invokeMethod(this, &Workers::DeliverNext, Qt::QueuedConnection);
}

void Workers::DeliverNext() {
    std::unique_lock lock(mutex_);
    const std::function<void()> delivery = std::move(deliveries_.front());
    deliveries_.pop_front();
    lock.unlock();
    delivery();
}

}  // namespace vormeli
