/*
 * Drives timers, per-frame updates and posted functions. Entries live in vectors that set the
 * running order, with maps beside them for lookup by target or key. Removing an entry marks it
 * dead and unmaps it at once, but it stays in its vector until a compaction outside the loops that
 * walk it. Each entry carries a frame stamp from its registration, and the run loops skip entries
 * stamped with the current frame. Pause state belongs to the target and covers both its timers and
 * its update. Only the posted queue is guarded by a mutex.
 */
#include "engine/scheduler/Scheduler.h"

#include <algorithm>

#include "engine/base/ProcessState.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {
constexpr size_t kFiringLogLimit = 10000;

[[maybe_unused]] const bool kRegistered = ProcessState::add(
    "engine::Scheduler", ProcessState::Stage::Registries,
    [] { Director::getInstance()->getScheduler()->reset(); },
    [](std::vector<std::string>& lines) { Director::getInstance()->getScheduler()->describePending(lines); });
}  // namespace

struct Scheduler::Timer {
    SchedulerCallback callback;
    const void* target = nullptr;
    std::string key;
    float interval = 0.0f;
    unsigned repeat = 0;
    float delay = 0.0f;
    // Time toward the delay until `started`, then time toward the next interval.
    double elapsed = 0.0;
    // Counts the first firing too, so a timer ends once this exceeds `repeat`: 2 repeats make 3
    // firings.
    unsigned timesFired = 0;
    bool started = false;
    bool dead = false;
    uint64_t stamp = 0;
};

struct Scheduler::Update {
    SchedulerCallback callback;
    const void* target = nullptr;
    int priority = 0;
    uint64_t sequence = 0;
    uint64_t stamp = 0;
    bool dead = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(SchedulerCallback callback, const void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    TargetKey id{target, key};
    auto existing = timerMap_.find(id);
    if (existing != timerMap_.end()) {
        // Re-scheduling a pending key re-times it: the old timer never fires.
        existing->second->dead = true;
        ++deadTimers_;
        timerMap_.erase(existing);
    }
    auto timer = std::make_shared<Timer>();
    timer->callback = std::move(callback);
    timer->target = target;
    timer->key = key;
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    timer->stamp = stamp();
    timers_.push_back(timer);
    timerMap_.emplace(std::move(id), timer);
    // emplace leaves an existing entry alone, so a target's present pause state wins over
    // `paused`. Unscheduling a single timer or update keeps the entry as well.
    paused_.emplace(target, paused);
}

void Scheduler::schedule(SchedulerCallback callback, const void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(std::move(callback), target, interval, kRepeatForever, 0.0f, paused, key);
}

void Scheduler::scheduleOnce(SchedulerCallback callback, const void* target, float delay,
                             const std::string& key) {
    schedule(std::move(callback), target, 0.0f, 0, delay, false, key);
}

void Scheduler::removeTimer(const std::shared_ptr<Timer>& timer) {
    if (timer->dead) {
        return;
    }
    timer->dead = true;
    ++deadTimers_;
    auto it = timerMap_.find(TargetKey{timer->target, timer->key});
    if (it != timerMap_.end() && it->second == timer) {
        timerMap_.erase(it);
    }
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    auto it = timerMap_.find(TargetKey{target, key});
    if (it != timerMap_.end()) {
        // A copy, because removeTimer() takes a reference and erases the map entry that
        // `it->second` lives in.
        std::shared_ptr<Timer> timer = it->second;
        removeTimer(timer);
    }
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (const auto& timer : timers_) {
        if (!timer->dead && timer->target == target) {
            // removeTimer() only marks the timer and edits the map, so the loop over timers_ stays
            // valid.
            removeTimer(timer);
        }
    }
    unscheduleUpdate(target);
    // Otherwise a new object at the same address would inherit the old pause state.
    paused_.erase(target);
    // runTimers() walks timers_ by index, so during a frame the erasing is left to its closing
    // compaction.
    if (!inFrame_) {
        compactTimers();
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return timerMap_.count(TargetKey{target, key}) != 0;
}

void Scheduler::insertUpdate(const std::shared_ptr<Update>& update) {
    // With priorities 0, 5, 5 in place, a new 5 goes last and a new 0 goes second.
    auto pos = std::upper_bound(updates_.begin(), updates_.end(), update, [](const auto& a, const auto& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->sequence < b->sequence;
    });
    updates_.insert(pos, update);
}

void Scheduler::scheduleUpdate(SchedulerCallback callback, const void* target, int priority, bool paused) {
    // A target has one update at most. Replacing it also assigns a new sequence, so it moves
    // behind others of equal priority.
    unscheduleUpdate(target);
    auto update = std::make_shared<Update>();
    update->callback = std::move(callback);
    update->target = target;
    update->priority = priority;
    update->sequence = ++sequence_;
    update->stamp = stamp();
    updateMap_[target] = update;
    paused_.emplace(target, paused);
    if (iteratingUpdates_) {
        // An insertion now would shift the indexes runUpdates() is using; it merges this list when
        // its loop ends.
        pendingUpdates_.push_back(update);
    } else {
        insertUpdate(update);
    }
}

void Scheduler::unscheduleUpdate(const void* target) {
    auto it = updateMap_.find(target);
    if (it == updateMap_.end()) {
        return;
    }
    it->second->dead = true;
    ++deadUpdates_;
    updateMap_.erase(it);
    if (!iteratingUpdates_) {
        compactUpdates();
    }
}

bool Scheduler::hasUpdate(const void* target) const {
    return updateMap_.count(target) != 0;
}

void Scheduler::pauseTarget(const void* target) {
    // Creates an entry even for a target with nothing scheduled, so whatever is scheduled for it
    // later starts out paused.
    paused_[target] = true;
}

void Scheduler::resumeTarget(const void* target) {
    auto it = paused_.find(target);
    if (it != paused_.end()) {
        it->second = false;
    }
}

bool Scheduler::isTargetPaused(const void* target) const {
    auto it = paused_.find(target);
    return it != paused_.end() && it->second;
}

void Scheduler::performOnEngineThread(std::function<void()> function) {
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back(std::move(function));
}

size_t Scheduler::queueLength() const {
    std::lock_guard<std::mutex> lock(queueMutex_);
    return queue_.size();
}

std::vector<Scheduler::TimerInfo> Scheduler::timersOf(const void* target) const {
    std::vector<TimerInfo> out;
    for (const auto& timer : timers_) {
        if (timer->dead || timer->target != target) {
            continue;
        }
        // kRepeatForever + 1 would wrap to 0, hence the separate case. Otherwise a repeat of 2
        // after one firing gives 2 + 1 - 1 = 2.
        unsigned left =
            timer->repeat == kRepeatForever ? kRepeatForever : timer->repeat + 1 - timer->timesFired;
        out.push_back(TimerInfo{timer->key, timer->interval, left, timer->delay, timer->elapsed,
                                isTargetPaused(target)});
    }
    return out;
}

void Scheduler::describePending(std::vector<std::string>& lines) const {
    for (const auto& timer : timers_) {
        if (!timer->dead) {
            lines.push_back("timer \"" + timer->key + "\" (" + callableName(timer->callback) + ")");
        }
    }
    for (const auto& update : updates_) {
        if (!update->dead) {
            lines.push_back("per-frame update (" + callableName(update->callback) + ")");
        }
    }
}

void Scheduler::reset() {
    // Taken out first and dropped last: a callback's captures may hold nodes whose destructors
    // unschedule themselves from this scheduler.
    std::vector<std::shared_ptr<Timer>> timers = std::move(timers_);
    std::vector<std::shared_ptr<Update>> updates = std::move(updates_);
    std::vector<std::shared_ptr<Update>> pendingUpdates = std::move(pendingUpdates_);
    std::vector<std::function<void()>> queue;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        // Only swapped under the lock: the functions are destroyed on return, when a destructor
        // that posts can take the mutex.
        queue.swap(queue_);
    }
    for (const auto& timer : timers) {
        timer->dead = true;
    }
    // A moved-from vector is valid but not promised to be empty, so each is cleared explicitly.
    timers_.clear();
    timerMap_.clear();
    deadTimers_ = 0;
    updates_.clear();
    pendingUpdates_.clear();
    updateMap_.clear();
    iteratingUpdates_ = false;
    deadUpdates_ = 0;
    paused_.clear();
    sequence_ = 0;
    currentFrame_ = 0;
    completedFrames_ = 0;
    inFrame_ = false;
    scaledTime_ = 0.0;
    timeScale_ = 1.0f;
    firingLog_.clear();
}

void Scheduler::beginFrame(uint64_t frame, double scaledTime) {
    inFrame_ = true;
    currentFrame_ = frame;
    scaledTime_ = scaledTime;
}

void Scheduler::endFrame(uint64_t completedFrames) {
    inFrame_ = false;
    completedFrames_ = completedFrames;
}

void Scheduler::runQueue() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        // Taking the whole batch frees the mutex before any function runs, so a function can post
        // another without deadlock; that one waits for the next runQueue().
        batch.swap(queue_);
    }
    for (auto& function : batch) {
        function();
    }
}

void Scheduler::runUpdates(float dt) {
    iteratingUpdates_ = true;
    const size_t count = updates_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<Update> update = updates_[i];
        if (update->dead || update->stamp == currentFrame_ || isTargetPaused(update->target)) {
            continue;
        }
        update->callback(dt);
    }
    iteratingUpdates_ = false;
    for (auto& update : pendingUpdates_) {
        // An update scheduled and unscheduled within the same loop is dead here and never reaches
        // updates_.
        if (!update->dead) {
            insertUpdate(update);
        }
    }
    pendingUpdates_.clear();
    compactUpdates();
}

void Scheduler::fire(Timer& timer, float elapsed) {
    // Counted before the call, so timersOf() inside the callback already leaves this firing out.
    ++timer.timesFired;
    if (firingLog_.size() >= kFiringLogLimit) {
        firingLog_.pop_front();
    }
    firingLog_.push_back(FiringRecord{timer.target, timer.key, currentFrame_, scaledTime_});
    // A timer's callback is never reassigned, and runTimers holds the timer for the call, so a
    // callback that unschedules or replaces its own timer runs on to its end.
    timer.callback(elapsed);
}

void Scheduler::runTimers(float dt) {
    // Timers added by callbacks land past `count` and wait for the next call. Unscheduling erases
    // nothing from timers_ during a frame, so the indexes hold.
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<Timer> timer = timers_[i];
        if (timer->dead || timer->stamp == currentFrame_ || isTargetPaused(timer->target)) {
            continue;
        }
        // Reached only by unpaused timers, so a pause freezes both delay and interval.
        timer->elapsed += dt;
        auto exhausted = [&] { return timer->repeat != kRepeatForever && timer->timesFired > timer->repeat; };
        if (!timer->started) {
            if (!isDue(timer->elapsed, timer->delay)) {
                continue;
            }
            timer->started = true;
            float sinceStart = static_cast<float>(timer->elapsed);
            // Time past the delay counts toward the first interval. The clamp covers isDue()'s
            // tolerance, which can accept an elapsed time slightly below the target.
            timer->elapsed = std::max(0.0, timer->elapsed - timer->delay);
            fire(*timer, sinceStart);
            if (!timer->dead && exhausted()) {
                removeTimer(timer);
            }
            if (timer->dead || timer->interval <= 0.0f) {
                // An interval of 0 fires at most once per frame.
                if (timer->interval <= 0.0f) {
                    timer->elapsed = 0.0;
                }
                continue;
            }
        } else if (timer->interval <= 0.0f) {
            float since = static_cast<float>(timer->elapsed);
            timer->elapsed = 0.0;
            fire(*timer, since);
            if (!timer->dead && exhausted()) {
                removeTimer(timer);
            }
            continue;
        }
        // Long frames fire once per whole interval, carrying the excess.
        while (!timer->dead && isDue(timer->elapsed, timer->interval)) {
            // Subtracted before firing, so the callback sees the remaining excess. With delay 0.5,
            // interval 1 and repeats to spare, a first frame of 2.7 fires once for the delay with
            // 2.7, leaving 2.2, then twice here with 1.0 each, leaving 0.2.
            timer->elapsed = std::max(0.0, timer->elapsed - timer->interval);
            fire(*timer, timer->interval);
            if (!timer->dead && exhausted()) {
                removeTimer(timer);
            }
        }
    }
    compactTimers();
}

void Scheduler::compactTimers() {
    if (deadTimers_ == 0) {
        return;
    }
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->dead; }),
                  timers_.end());
    deadTimers_ = 0;
}

void Scheduler::compactUpdates() {
    if (deadUpdates_ == 0 || iteratingUpdates_) {
        return;
    }
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const auto& u) { return u->dead; }),
                   updates_.end());
    deadUpdates_ = 0;
}

}  // namespace engine
