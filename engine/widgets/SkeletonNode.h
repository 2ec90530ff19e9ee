#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/widgets/SkeletonData.h"

namespace engine {

// The skeletal-animation stand-in: tracks of animations read from a skeleton file, played by time
// alone. Playing an animation on a track replaces its entry and clears its queue; queued entries start
// after the entry before them (engine/README.md, "Skeletons"). Time passes by itself while the node is
// in a running scene (its per-frame update is scheduled when it enters) and can be advanced by hand,
// by 0 s too. Within one advance a track fires its events, then its completion, then starts the next
// entry with the time left over. A node made from a missing or malformed file is inert: it refuses
// every animation with an error line and never completes.
class SkeletonNode : public Node {
public:
    using CompletionListener = std::function<void(int track, const std::string& animation)>;
    using EventListener =
        std::function<void(int track, const std::string& animation, const std::string& event)>;

    struct EntryInfo {
        std::string animation;
        bool loop;
        double time;   // animation seconds since the entry started; 0 for a queued entry
        double delay;  // for a queued entry: animation seconds after the previous entry's start
    };
    struct Record {
        uint64_t frame;
        int track;
        std::string animation;
        std::string event;  // "" for a completion
    };

    SkeletonNode() = default;
    ~SkeletonNode() override;
    // Always a node; an inert one when the file is missing or malformed.
    static SkeletonNode* create(const std::string& jsonFile, const std::string& atlasFile,
                                float scale = 1.0f);
    // Shares the data (retained); inert without data.
    static SkeletonNode* create(SkeletonData* data);
    using Node::init;
    virtual bool init(SkeletonData* data);
    const char* kindName() const override { return "Skeleton"; }

    bool isInert() const { return data_ == nullptr; }
    SkeletonData* getData() const { return data_.get(); }
    bool hasAnimation(const std::string& name) const;

    // False, with an error line, for an unknown name or an inert node.
    bool playAnimation(int track, const std::string& name, bool loop);
    // A delay above 0 starts the entry that many animation seconds after the previous entry started; 0
    // or less starts it when the previous entry ends (a looping one at the end of its current loop),
    // plus the delay. On an empty track it starts after its delay.
    bool queueAnimation(int track, const std::string& name, bool loop, float delay);
    void clearTrack(int track);
    void clearTracks();

    // Advances every track by seconds × the node's time scale.
    void advance(float seconds);
    void update(float dt) override;
    void onEnter() override;
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    void setCompletionListener(CompletionListener listener) { onComplete_ = std::move(listener); }
    void setEventListener(EventListener listener) { onEvent_ = std::move(listener); }

    // Observe: the current entry of a track (nothing when it has none) and its queue.
    bool getCurrentEntry(int track, EntryInfo& out) const;
    std::vector<EntryInfo> getQueue(int track) const;
    std::vector<int> getTracks() const;
    const std::deque<Record>& getLog() const { return log_; }
    void clearLog() { log_.clear(); }

private:
    struct Entry {
        const SkeletonData::Animation* animation = nullptr;
        bool loop = false;
        double delay = 0.0;
        double time = 0.0;
        double loopStart = 0.0;
        bool started = false;
        bool completed = false;
    };
    struct Track {
        bool playing = false;
        Entry current;
        std::deque<Entry> queue;
        double idle = 0.0;
        uint64_t replaced = 0;
    };

    const SkeletonData::Animation* lookUp(const std::string& name, const char* operation) const;
    void advanceTrack(int index, Track& track, double seconds);
    // Runs the events of the current entry in its loop time (from, to]; [from, to] when `fromIncluded`.
    // False when a listener replaced the track.
    bool fireEvents(int index, Track& track, double from, double to, bool fromIncluded);
    bool fireCompletion(int index, Track& track);
    void record(int track, const std::string& animation, const std::string& event);

    RefPtr<SkeletonData> data_;
    std::map<int, Track> tracks_;
    float timeScale_ = 1.0f;
    CompletionListener onComplete_;
    EventListener onEvent_;
    std::deque<Record> log_;
};

}  // namespace engine
