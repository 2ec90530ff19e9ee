#include "sdk/core/AsyncTask.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "sdk/core/Console.h"
#include "sdk/core/PendingWork.h"
#include "sdk/core/ProcessState.h"
#include "sdk/core/Schedule.h"

namespace nimbo {
namespace {

struct Worker {
    std::mutex startMutex;
    bool started = false;
    std::thread thread;

    std::mutex queueMutex;
    std::condition_variable wake;
    std::deque<AsyncTask> queue;
    bool stopping = false;
    // The loop has ended: no task runs any more.
    bool ended = false;
    std::condition_variable endedWake;
};

Worker& worker() {
    // Never destroyed: the worker thread blocks on it for the rest of the process.
    static Worker* instance = new Worker();
    return *instance;
}

// A fresh process has an empty queue and a worker that starts at its first task. A worker that the
// managers' resets stopped (their objects' destructors stop it for good) is made ready to start again;
// one still running keeps its thread.
[[maybe_unused]] const bool kRegistered =
    ProcessState::add("nimbo::AsyncTask", ProcessState::Stage::Registries, [] {
        Worker& w = worker();
        std::lock_guard<std::mutex> startLock(w.startMutex);
        std::lock_guard<std::mutex> queueLock(w.queueMutex);
        PendingWork::end(static_cast<long>(w.queue.size()));
        w.queue.clear();
        if (w.stopping && !w.thread.joinable()) {
            w.stopping = false;
            w.ended = false;
            w.started = false;
        }
    });

bool runWork(const std::function<bool()>& work) {
    // A work function is not meant to raise; if one does, its task fails instead of ending the
    // process.
    try {
        return work();
    } catch (const std::exception& e) {
        Console::log("AsyncTask: work raised: %s", e.what());
    } catch (...) {
        Console::log("AsyncTask: work raised");
    }
    return false;
}

void taskThread() {
    Worker& w = worker();
    for (;;) {
        AsyncTask task;
        {
            std::unique_lock<std::mutex> lock(w.queueMutex);
            w.wake.wait(lock, [&w] { return w.stopping || !w.queue.empty(); });
            if (w.stopping) {
                w.ended = true;
                lock.unlock();
                w.endedWake.notify_all();
                return;
            }
            task = std::move(w.queue.front());
            w.queue.pop_front();
        }
        if (!task.work) {
            PendingWork::end();
            continue;
        }
        const bool result = runWork(task.work);
        if (task.done) {
            Schedule::getInstance()->performFunctionInMainThread(
                [done = std::move(task.done), result] { done(result); });
        }
        PendingWork::end();
    }
}

}  // namespace

void addAsyncTask(const std::function<bool()>& work, const std::function<void(bool)>& done) {
    Worker& w = worker();
    {
        std::lock_guard<std::mutex> lock(w.startMutex);
        if (!w.started) {
            {
                std::lock_guard<std::mutex> queueLock(w.queueMutex);
                if (w.stopping) {
                    return;
                }
            }
            w.thread = std::thread(taskThread);  // raises std::system_error; started stays false
            w.started = true;
        }
    }
    {
        std::lock_guard<std::mutex> lock(w.queueMutex);
        if (w.stopping) {
            return;
        }
        w.queue.push_back(AsyncTask{work, done});
        PendingWork::begin();
    }
    w.wake.notify_one();
}

bool tryAddAsyncTask(const std::function<bool()>& work, const std::function<void(bool)>& done) {
    try {
        addAsyncTask(work, done);
        return true;
    } catch (const std::exception& e) {
        Console::log("AsyncTask: no worker: %s", e.what());
        return false;
    }
}

void stopAsyncTaskWorker() {
    Worker& w = worker();
    {
        std::lock_guard<std::mutex> lock(w.queueMutex);
        w.stopping = true;
        PendingWork::end(static_cast<long>(w.queue.size()));
        w.queue.clear();
    }
    w.wake.notify_all();
    std::thread thread;
    {
        // Taken out before joining, so that a running task that adds another does not wait on us.
        std::lock_guard<std::mutex> startLock(w.startMutex);
        thread.swap(w.thread);
    }
    if (!thread.joinable()) {
        return;
    }
    if (thread.get_id() != std::this_thread::get_id()) {
        std::unique_lock<std::mutex> lock(w.queueMutex);
        w.endedWake.wait(lock, [&w] { return w.ended; });
    }
    // Waited for up to the end of its loop, never joined: a thread attached to the Java VM detaches
    // as it ends, which never returns while the VM itself is exiting (and running these destructors).
    thread.detach();
}

}  // namespace nimbo
