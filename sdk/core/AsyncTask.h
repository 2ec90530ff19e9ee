#pragma once

#include <functional>

namespace nimbo {

// One entry of the worker's queue: the work (true for success) and its completion; either may be
// empty.
struct AsyncTask {
    std::function<bool()> work;
    std::function<void(bool)> done;
};

// Runs `work` on the SDK's single worker thread, after every task added before it, and then posts
// `done(result)` to the SDK loop. The first call starts the worker; when its thread cannot be
// created this raises std::system_error and queues nothing. Callable from any thread.
void addAsyncTask(const std::function<bool()>& work, const std::function<void(bool)>& done);
// The same, but false, with nothing queued, instead of raising when the worker cannot start.
bool tryAddAsyncTask(const std::function<bool()>& work, const std::function<void(bool)>& done);

// Stops the worker for good, for the destructors of the objects its tasks use: the running task
// ends, queued tasks are dropped, later tasks are dropped too. Returns once the worker runs no task
// any more (at once when it never started or when called from the worker itself); its thread then
// ends by itself.
void stopAsyncTaskWorker();

}  // namespace nimbo
