#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"

namespace engine {

class Action;
class Node;

// Runs actions on nodes, in the order they were run. It retains its actions; it does not retain
// targets (a node removes its actions when it is cleaned up or destroyed).
class ActionManager {
public:
    struct LogRecord {
        std::string kind;
        int tag;
        const Node* target;
        uint64_t frame;
        bool started;  // false: stopped
    };

    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Binds the action to the target at once; its first step comes in the next frame.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const {
        auto it = perTarget_.find(target);
        return it == perTarget_.end() ? 0 : it->second;
    }
    std::vector<Action*> getActionsOf(const Node* target) const;
    size_t getNumberOfRunningActions() const { return live_; }

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // Frame phase, called by the director.
    void beginFrame(uint64_t frame) {
        frame_ = frame;
        inFrame_ = true;
    }
    void update(float dt);
    void endFrame(uint64_t completedFrames) {
        inFrame_ = false;
        completedFrames_ = completedFrames;
    }

    const std::deque<LogRecord>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    // As a fresh process has it (ProcessState's reset): no action, an empty log.
    void reset();

private:
    struct Entry {
        RefPtr<Action> action;
        Node* target;
        uint64_t stamp;
        bool dead;
    };

    void finish(Entry& entry);
    void record(const Action* action, const Node* target, bool started);
    void compact();

    std::vector<Entry> entries_;  // run order
    std::unordered_map<const Node*, bool> paused_;
    std::unordered_map<const Node*, size_t> perTarget_;  // live actions per target
    size_t live_ = 0;
    size_t dead_ = 0;
    bool updating_ = false;
    bool inFrame_ = false;
    uint64_t frame_ = 0;
    uint64_t completedFrames_ = 0;
    std::deque<LogRecord> log_;
};

}  // namespace engine
