/*
 * Plays animations by time alone: each track has a current entry and a queue, and advancing moves
 * the entry's clock and reports the events and completions it passes. update and advance lead to
 * advanceTrack, which walks from one boundary to the next (loop end, queued start, end of the
 * step) and calls fireEvents and fireCompletion on the way. Listeners run inside that walk and may
 * play or clear tracks, so both operations bump the track's replaced counter, and the walk stops
 * when the counter has changed.
 */
#include "engine/widgets/SkeletonNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {
namespace {
// Boundaries are compared with this slack, so one missed by a rounding error still counts as
// reached.
constexpr double kEpsilon = Scheduler::kTimeEpsilon;
// Marks a boundary that does not exist: no finite target reaches infinity.
constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr size_t kLogLimit = 10000;
}  // namespace

SkeletonNode::~SkeletonNode() = default;

SkeletonNode* SkeletonNode::create(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    return create(SkeletonData::create(jsonFile, atlasFile, scale));
}

SkeletonNode* SkeletonNode::create(SkeletonData* data) {
    return createObject<SkeletonNode>(data);
}

bool SkeletonNode::init(SkeletonData* data) {
    if (!Node::init()) {
        return false;
    }
    data_ = data;
    return true;
}

bool SkeletonNode::hasAnimation(const std::string& name) const {
    return data_ && data_->findAnimation(name);
}

// Both play and queue call this before they touch tracks_, so a refused name neither creates a
// track nor disturbs what is playing.
const SkeletonData::Animation* SkeletonNode::lookUp(const std::string& name, const char* operation) const {
    if (!data_) {
        Log::error("Skeleton: %s \"%s\" refused: the skeleton has no data", operation, name.c_str());
        return nullptr;
    }
    const SkeletonData::Animation* animation = data_->findAnimation(name);
    if (!animation) {
        Log::error("Skeleton: %s refused: \"%s\" has no animation \"%s\"", operation,
                   data_->getJsonFile().c_str(), name.c_str());
    }
    return animation;
}

bool SkeletonNode::playAnimation(int track, const std::string& name, bool loop) {
    const SkeletonData::Animation* animation = lookUp(name, "play");
    if (!animation) {
        return false;
    }
    Track& t = tracks_[track];
    // Tells a running advanceTrack or fireEvents that the entry it was working on is gone.
    ++t.replaced;
    t.queue.clear();
    t.idle = 0.0;
    // A fresh entry resets time, loopStart, started and completed, so replaying the same animation
    // begins at 0.
    t.current = Entry();
    t.current.animation = animation;
    t.current.loop = loop;
    t.playing = true;
    return true;
}

bool SkeletonNode::queueAnimation(int track, const std::string& name, bool loop, float delay) {
    const SkeletonData::Animation* animation = lookUp(name, "queue");
    if (!animation) {
        return false;
    }
    Track& t = tracks_[track];
    Entry entry;
    entry.animation = animation;
    entry.loop = loop;
    // With nothing before it, the entry's delay is measured against the track's idle time, which
    // starts counting now.
    if (!t.playing && t.queue.empty()) {
        entry.delay = std::max(static_cast<double>(delay), 0.0);
        t.idle = 0.0;
    } else if (delay > 0.0f) {
        entry.delay = delay;
    } else {
        // The track is playing or has a queue here, so the previous entry has an animation. The
        // end is counted from that entry's start: a 2 s loop with loopStart 4 ends at 6, so a
        // delay of -0.5 stores 5.5. A 1 s entry that finished and now stands at 3 s gives 3, so
        // the new one can start at once.
        const bool afterCurrent = t.queue.empty();
        const Entry& previous = afterCurrent ? t.current : t.queue.back();
        const double d = previous.animation->duration;
        double end = d;
        if (afterCurrent) {
            end = previous.loop && d > 0.0 ? previous.loopStart + d : std::max(d, previous.time);
        }
        entry.delay = std::max(end + static_cast<double>(delay), 0.0);
    }
    t.queue.push_back(entry);
    return true;
}

void SkeletonNode::clearTrack(int track) {
    auto it = tracks_.find(track);
    if (it != tracks_.end()) {
        // The track is emptied but not erased: advanceTrack may hold a reference to it, and
        // clearTracks is iterating over the map.
        Track& t = it->second;
        ++t.replaced;
        t.playing = false;
        t.queue.clear();
        t.idle = 0.0;
        t.current = Entry();
    }
}

void SkeletonNode::clearTracks() {
    for (auto& entry : tracks_) {
        clearTrack(entry.first);
    }
}

void SkeletonNode::onEnter() {
    Node::onEnter();
    // Entering again while an update is already scheduled must not schedule a second one.
    if (!Director::getInstance()->getScheduler()->hasUpdate(this)) {
        scheduleUpdate();
    }
}

void SkeletonNode::update(float dt) {
    advance(dt);
}

void SkeletonNode::advance(float seconds) {
    if (!data_) {
        return;
    }
    const RefPtr<Node> keep(this);  // a listener may remove the node
    // A negative product counts as 0, so tracks never run backwards.
    const double time = std::max(static_cast<double>(seconds) * timeScale_, 0.0);
    // Works from a copy of the indices: a track that a listener creates meanwhile waits for the
    // next advance.
    std::vector<int> indices = getTracks();
    for (int index : indices) {
        auto it = tracks_.find(index);
        if (it != tracks_.end()) {
            advanceTrack(index, it->second, time);
        }
    }
}

void SkeletonNode::advanceTrack(int index, Track& t, double seconds) {
    double remaining = seconds;
    const uint64_t replaced = t.replaced;
    while (t.replaced == replaced) {
        if (!t.playing) {
            if (t.queue.empty()) {
                return;
            }
            // With delay 1, idle 0.75 and 0.5 s remaining, need is 0.25; the entry starts and
            // receives the other 0.25 s.
            const double need = t.queue.front().delay - t.idle;
            if (need > remaining + kEpsilon) {
                t.idle += remaining;
                return;
            }
            remaining = std::max(remaining - std::max(need, 0.0), 0.0);
            t.idle = 0.0;
            t.current = t.queue.front();
            t.queue.pop_front();
            t.playing = true;
            continue;
        }
        Entry& current = t.current;
        const double d = current.animation->duration;
        const double target = current.time + remaining;
        double loopEnd = kNever;
        // A loop of zero length would reach its end again without using any time, so it completes
        // once like a plain entry.
        if (current.loop && d > 0.0) {
            loopEnd = current.loopStart + d;
        } else if (!current.completed) {
            loopEnd = d;
        }
        // The delay is on the same clock as current.time, which keeps growing across loops.
        const double nextStart = t.queue.empty() ? kNever : t.queue.front().delay;
        const bool reachesLoopEnd = loopEnd <= target + kEpsilon;
        const bool reachesNext = nextStart <= target + kEpsilon;
        double stop = target;
        if (reachesLoopEnd) {
            stop = std::min(stop, loopEnd);
        }
        if (reachesNext) {
            stop = std::min(stop, nextStart);
        }
        // Both flags can be set when the two boundaries coincide: the completion fires, then the
        // next entry starts. A queued start before the loop end cuts the entry off without a
        // completion.
        const bool atLoopEnd = reachesLoopEnd && loopEnd <= stop + kEpsilon;
        const bool atNext = reachesNext && nextStart <= stop + kEpsilon;

        const double from = current.time - current.loopStart;
        const bool fromIncluded = !current.started;
        current.started = true;
        // A queued start may lie in the past, for example 1 when the entry is at 3; the clock then
        // stays at 3 and no time is used up.
        const double passed = std::max(stop, current.time);
        current.time = passed;
        remaining = std::max(target - passed, 0.0);
        // After a replacement, current refers to the new entry in the same storage, so return
        // before writing to it. The new entry gets none of the time left.
        if (!fireEvents(index, t, from, passed - current.loopStart, fromIncluded)) {
            return;
        }
        if (atLoopEnd) {
            if (current.loop && d > 0.0) {
                current.loopStart = loopEnd;
                current.started = false;  // the next loop fires its events at 0 again
            } else {
                // Set before the listener runs; it removes the loop end from later passes, so the
                // completion fires once while the entry's clock goes on.
                current.completed = true;
            }
            if (!fireCompletion(index, t)) {
                return;
            }
        }
        if (atNext) {
            t.current = t.queue.front();
            t.queue.pop_front();
            continue;
        }
        // Without a loop end the step is used up. For a 1 s loop at 0.75 advanced by 0.5, the
        // first pass stops at 1 and a second one plays the remaining 0.25.
        if (!atLoopEnd || remaining <= kEpsilon) {
            return;
        }
    }
}

bool SkeletonNode::fireEvents(int index, Track& t, double from, double to, bool fromIncluded) {
    const SkeletonData::Animation* animation = t.current.animation;
    const uint64_t replaced = t.replaced;
    for (const SkeletonData::Event& event : animation->events) {
        // Leaving out the start keeps an event on a shared edge from firing twice: one at 0.5
        // fires in the step from 0.25 to 0.5, not in the step from 0.5 to 0.75.
        const bool after = fromIncluded ? event.time >= from - kEpsilon : event.time > from + kEpsilon;
        if (!after || event.time > to + kEpsilon) {
            continue;
        }
        record(index, animation->name, event.name);
        if (onEvent_) {
            // Calls a copy, because the listener may set another listener and so destroy the
            // function that is running.
            EventListener listener = onEvent_;
            listener(index, animation->name, event.name);
            if (t.replaced != replaced) {
                return false;
            }
        }
    }
    return true;
}

bool SkeletonNode::fireCompletion(int index, Track& t) {
    const std::string name = t.current.animation->name;
    const uint64_t replaced = t.replaced;
    record(index, name, "");
    if (onComplete_) {
        CompletionListener listener = onComplete_;
        listener(index, name);
    }
    return t.replaced == replaced;
}

void SkeletonNode::record(int track, const std::string& animation, const std::string& event) {
    // Drops the oldest record at the limit, so the log keeps the latest 10000.
    if (log_.size() >= kLogLimit) {
        log_.pop_front();
    }
    log_.push_back(Record{Director::getInstance()->getCurrentFrame(), track, animation, event});
}

bool SkeletonNode::getCurrentEntry(int track, EntryInfo& out) const {
    auto it = tracks_.find(track);
    // A track that only waits for a queued entry reports nothing, while a finished entry that was
    // not replaced is still current.
    if (it == tracks_.end() || !it->second.playing) {
        return false;
    }
    const Entry& e = it->second.current;
    out = EntryInfo{e.animation->name, e.loop, e.time, e.delay};
    return true;
}

std::vector<SkeletonNode::EntryInfo> SkeletonNode::getQueue(int track) const {
    std::vector<EntryInfo> out;
    auto it = tracks_.find(track);
    if (it != tracks_.end()) {
        for (const Entry& e : it->second.queue) {
            out.push_back(EntryInfo{e.animation->name, e.loop, 0.0, e.delay});
        }
    }
    return out;
}

// Indices come in ascending order and include cleared tracks.
std::vector<int> SkeletonNode::getTracks() const {
    std::vector<int> indices;
    for (const auto& entry : tracks_) {
        indices.push_back(entry.first);
    }
    return indices;
}

}  // namespace engine
