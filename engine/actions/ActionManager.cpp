/*
 * Keeps actions in one list in run order and steps the live, unpaused ones once per update.
 * Removal has two phases: finish marks an entry dead, corrects the counts and stops the action,
 * then compact takes dead entries out, which waits until the end of update if a step caused the
 * removal. Steps and stops can call back into the manager, so the loops around them use indices.
 * The per-target counts spare idle nodes a scan of the list.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {
constexpr size_t kLogLimit = 10000;

[[maybe_unused]] const bool kRegistered =
    ProcessState::add("engine::ActionManager", ProcessState::Stage::Registries,
                      [] { Director::getInstance()->getActionManager()->reset(); });
}  // namespace

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

void ActionManager::reset() {
    // Dropped once the manager is empty: an action's last reference may be what keeps a node alive.
    std::vector<Entry> entries = std::move(entries_);
    entries_.clear();
    paused_.clear();
    perTarget_.clear();
    live_ = 0;
    dead_ = 0;
    updating_ = false;
    inFrame_ = false;
    frame_ = 0;
    completedFrames_ = 0;
    log_.clear();
}

// Inside a frame the record carries that frame's number, between frames the count of completed
// ones. At the limit the oldest record makes room.
void ActionManager::record(const Action* action, const Node* target, bool started) {
    if (log_.size() >= kLogLimit) {
        log_.pop_front();
    }
    log_.push_back(
        LogRecord{action->kind(), action->getTag(), target, inFrame_ ? frame_ : completedFrames_, started});
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!Log::check(action != nullptr && target != nullptr, "ActionManager::addAction",
                    "null action or target")) {
        return;
    }
    // Dead entries do not count, so an action that finished earlier in this update can be added
    // again before the list is compacted.
    for (const Entry& entry : entries_) {
        if (!entry.dead && entry.action == action) {
            Log::error("action %s is already running", action->kind());
            return;
        }
    }
    // emplace leaves an existing value alone: the paused argument matters just for a target
    // without a pause record.
    paused_.emplace(target, paused);
    // The entry and its counts exist before startWithTarget runs, so code called from there
    // already finds the action. The stamp makes update pass over an action added during the
    // current frame.
    entries_.push_back(Entry{action, target, inFrame_ ? frame_ : completedFrames_, false});
    ++live_;
    ++perTarget_[target];
    action->startWithTarget(target);
    record(action, target, true);
}

void ActionManager::finish(Entry& entry) {
    if (entry.dead) {
        return;
    }
    // Marked dead before stop(), so a nested removal of the same action does not finish it twice.
    entry.dead = true;
    --live_;
    auto count = perTarget_.find(entry.target);
    if (count != perTarget_.end() && --count->second == 0) {
        perTarget_.erase(count);
    }
    ++dead_;
    record(entry.action.get(), entry.target, false);
    // Must stay last: stop() may add actions and reallocate the list, after which entry no longer
    // refers to anything valid.
    entry.action->stop();
}

void ActionManager::removeAction(Action* action) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].dead && entries_[i].action == action) {
            finish(entries_[i]);
            break;
        }
    }
    compact();
}

// Stops the first live match in run order; further actions with the same tag keep running.
void ActionManager::removeActionByTag(int tag, Node* target) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        if (!entry.dead && entry.target == target && entry.action->getTag() == tag) {
            finish(entry);
            break;
        }
    }
    compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    // Forgotten even when nothing runs, so the target's next addAction decides the pause state
    // afresh.
    paused_.erase(target);
    if (getNumberOfRunningActionsInTarget(target) == 0) {
        return;
    }
    // stop() of one action can run code that adds actions: index, not iterators.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].dead && entries_[i].target == target) {
            finish(entries_[i]);
        }
    }
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (getNumberOfRunningActionsInTarget(target) == 0) {
        return nullptr;
    }
    for (const Entry& entry : entries_) {
        if (!entry.dead && entry.target == target && entry.action->getTag() == tag) {
            return entry.action.get();
        }
    }
    return nullptr;
}

std::vector<Action*> ActionManager::getActionsOf(const Node* target) const {
    std::vector<Action*> out;
    for (const Entry& entry : entries_) {
        if (!entry.dead && entry.target == target) {
            out.push_back(entry.action.get());
        }
    }
    return out;
}

// Creates a record for a target without actions too, and actions added later then start paused.
void ActionManager::pauseTarget(Node* target) {
    paused_[target] = true;
}

void ActionManager::resumeTarget(Node* target) {
    auto it = paused_.find(target);
    if (it != paused_.end()) {
        it->second = false;
    }
}

bool ActionManager::isTargetPaused(const Node* target) const {
    auto it = paused_.find(target);
    return it != paused_.end() && it->second;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Fixed up front, so actions appended by a step are not visited in this pass. Indices below it
    // stay valid because compact does nothing while updating_ is set.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].dead || entries_[i].stamp == frame_ || isTargetPaused(entries_[i].target)) {
            continue;
        }
        Action* action = entries_[i].action.get();
        Node* target = entries_[i].target;
        // A node removed by its own action lives until its action returns.
        const RefPtr<Node> keepTarget(target);
        // Keeps the action usable for the isDone call, whatever step did to other references.
        const RefPtr<Action> keepAction(action);
        action->step(dt);
        // The entry may have been finished inside step (stopped by tag, target cleaned up).
        if (!entries_[i].dead && action->isDone()) {
            finish(entries_[i]);
        }
    }
    updating_ = false;
    compact();
}

// Closes the gaps in place and keeps run order. With live A, dead B and live C, C moves into slot
// 1 and the list shrinks to two entries.
void ActionManager::compact() {
    if (updating_ || dead_ == 0) {
        return;
    }
    // Finished actions are let go only once the list is whole again: the last release of an action
    // can destroy nodes, which remove their own actions from this list.
    std::vector<RefPtr<Action>> released;
    released.reserve(dead_);
    size_t kept = 0;
    for (Entry& entry : entries_) {
        if (entry.dead) {
            // Moved out, not released, so no destructor runs while the loop is walking the list.
            released.push_back(std::move(entry.action));
        } else if (&entries_[kept++] != &entry) {
            entries_[kept - 1] = std::move(entry);
        }
    }
    entries_.resize(kept);
    // Zeroed before the release below, because nested removals count their own dead entries and
    // compact again.
    dead_ = 0;
    released.clear();
}

}  // namespace engine
