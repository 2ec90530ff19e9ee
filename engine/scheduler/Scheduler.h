#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

using SchedulerCallback = std::function<void(float)>;

// Timers, per-frame updates and the engine-thread queue. Targets are any object pointers, nodes or not;
// a timer is identified by (target, key). The scheduler does not retain targets: a target unschedules
// before it dies (nodes do so by themselves).
//
// Frame rule: whatever is registered during a frame, or between frames, first runs in the next frame
// and gets that frame's whole dt (see engine/README.md).
class Scheduler {
public:
    static constexpr unsigned kRepeatForever = 0xffffffffu;
    // A time counts as reached when elapsed >= target - kTimeEpsilon.
    static constexpr double kTimeEpsilon = 1e-6;

    struct TimerInfo {
        std::string key;
        float interval;
        unsigned repeatsLeft;  // kRepeatForever for endless timers
        float delay;
        double elapsed;
        bool paused;
    };
    struct FiringRecord {
        const void* target;
        std::string key;
        uint64_t frame;
        double time;
    };

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Fires `callback` after `delay`, then every `interval` (0: every frame), `repeat` more times.
    // Scheduling a (target, key) that is still pending replaces it: the old timer is dropped unfired and
    // the new one starts from zero. `paused` applies only when the target has no pause state yet.
    void schedule(SchedulerCallback callback, const void* target, float interval, unsigned repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(SchedulerCallback callback, const void* target, float interval, bool paused,
                  const std::string& key);
    // Once after `delay` (0: in the next frame, never inside the call).
    void scheduleOnce(SchedulerCallback callback, const void* target, float delay, const std::string& key);
    void unschedule(const std::string& key, const void* target);
    void unscheduleAllForTarget(const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    // One per-frame update per target, in ascending priority, then scheduling order.
    void scheduleUpdate(SchedulerCallback callback, const void* target, int priority, bool paused);
    void unscheduleUpdate(const void* target);
    bool hasUpdate(const void* target) const;

    // Paused targets keep their elapsed times.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Thread-safe: runs `function` on the engine thread at the start of the next frame, in posting order.
    void performOnEngineThread(std::function<void()> function);
    size_t queueLength() const;

    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // Observation for tests.
    std::vector<TimerInfo> timersOf(const void* target) const;
    size_t timerCount() const { return timerMap_.size(); }
    size_t updateCount() const { return updateMap_.size(); }
    const std::deque<FiringRecord>& firingLog() const { return firingLog_; }
    void clearFiringLog() { firingLog_.clear(); }
    // A line per pending timer and per-frame update, naming its callback. Functions posted from other
    // threads are not named: they are answers in flight (a Java callback's delivery), not something
    // a caller registered, and the reset drops them.
    void describePending(std::vector<std::string>& lines) const;
    // As a fresh process has it (ProcessState's reset): nothing scheduled, paused or posted, the
    // frame stamps and the time scale as they start.
    void reset();

    // Frame phases, called by the director.
    void beginFrame(uint64_t frame, double scaledTime);
    void runQueue();
    void runUpdates(float dt);
    void runTimers(float dt);
    void endFrame(uint64_t completedFrames);

private:
    struct Timer;
    struct Update;
    struct TargetKey {
        const void* target;
        std::string key;
        bool operator==(const TargetKey& o) const { return target == o.target && key == o.key; }
    };
    struct TargetKeyHash {
        size_t operator()(const TargetKey& k) const {
            return std::hash<const void*>()(k.target) ^ (std::hash<std::string>()(k.key) * 31u);
        }
    };

    uint64_t stamp() const { return inFrame_ ? currentFrame_ : completedFrames_; }
    bool isDue(double elapsed, double target) const { return elapsed >= target - kTimeEpsilon; }
    void removeTimer(const std::shared_ptr<Timer>& timer);
    void fire(Timer& timer, float elapsed);
    void compactTimers();
    void compactUpdates();
    void insertUpdate(const std::shared_ptr<Update>& update);

    std::vector<std::shared_ptr<Timer>> timers_;  // scheduling order
    std::unordered_map<TargetKey, std::shared_ptr<Timer>, TargetKeyHash> timerMap_;
    size_t deadTimers_ = 0;

    std::vector<std::shared_ptr<Update>> updates_;  // priority, then scheduling order
    std::vector<std::shared_ptr<Update>> pendingUpdates_;
    std::unordered_map<const void*, std::shared_ptr<Update>> updateMap_;
    bool iteratingUpdates_ = false;
    size_t deadUpdates_ = 0;

    std::unordered_map<const void*, bool> paused_;

    mutable std::mutex queueMutex_;
    std::vector<std::function<void()>> queue_;

    uint64_t sequence_ = 0;
    uint64_t currentFrame_ = 0;
    uint64_t completedFrames_ = 0;
    bool inFrame_ = false;
    double scaledTime_ = 0.0;
    float timeScale_ = 1.0f;
    std::deque<FiringRecord> firingLog_;
};

}  // namespace engine
