/*
 * Keeps one list of listeners and calls those that fit an event, in priority order. A dispatch
 * takes a snapshot of the fitting listeners, counts itself in dispatching_, tests each listener
 * just before its call and finishes with compact(). Removal marks a listener at once, but the list
 * is rebuilt only when no dispatch is running, so loops further up the stack keep valid iterators.
 * Touches carry state from call to call: the listeners that claim a touch at its beginning are
 * stored in touches_ under its id, and its later phases go to them alone.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/base/RefVector.h"
#include "engine/events/AccelerationListener.h"
#include "engine/events/CustomEvent.h"
#include "engine/events/CustomListener.h"
#include "engine/events/KeyEvent.h"
#include "engine/events/KeyboardListener.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
// At this size the log drops its oldest record for each new one, so it never grows past the limit.
constexpr size_t kCustomLogLimit = 10000;

// Only the side effect of the initializer matters, hence maybe_unused. Both lambdas capture
// nothing and ask the Director for the dispatcher when they run, not at static initialization.
[[maybe_unused]] const bool kRegistered = ProcessState::add(
    "engine::EventDispatcher", ProcessState::Stage::Registries,
    [] { Director::getInstance()->getEventDispatcher()->reset(); },
    [](std::vector<std::string>& lines) {
        Director::getInstance()->getEventDispatcher()->describeListeners(lines);
    });

// What a listener answers with: the callback that names where it was written.
std::string callbackOf(const EventListener* listener) {
    switch (listener->getType()) {
        case EventListener::Type::TouchOneByOne:
            return callableName(static_cast<const TouchListener*>(listener)->onTouchBegan);
        case EventListener::Type::Keyboard: {
            const auto* keys = static_cast<const KeyboardListener*>(listener);
            // The release handler is preferred when both are set; a listener with only a press
            // handler is named by that one.
            return callableName(keys->onKeyReleased ? keys->onKeyReleased : keys->onKeyPressed);
        }
        case EventListener::Type::Custom:
            return callableName(static_cast<const CustomListener*>(listener)->onEvent);
        case EventListener::Type::Acceleration:
            return callableName(static_cast<const AccelerationListener*>(listener)->onAcceleration);
    }
    // Reached only with a value outside the enum, since each of the four kinds returns above.
    return "";
}

// Visit order of the scene graph (children below 0, the node, the rest), then stable by global z:
// the order in which the nodes are drawn.
void collectDrawOrder(Node* node, std::vector<Node*>& out) {
    const auto& children = node->getChildren();
    size_t i = 0;
    // Relies on children being sorted by local z: the loop stops at the first one at 0 or above.
    // Children at -1, 0 and 2 give the order -1, the node, 0, 2; a negative child after that point
    // would be placed behind its parent.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        collectDrawOrder(children[i], out);
    }
    out.push_back(node);
    for (; i < children.size(); ++i) {
        collectDrawOrder(children[i], out);
    }
}
}  // namespace

// Both are defined here, where Touch and TouchListener are complete types; the header only
// declares them, though touches_ holds references to both.
EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

// Shared last step of both add methods, which must have set node_ beforehand because the per-node
// count depends on it. The rising registration number, starting at 1, later settles ties between
// equal priorities.
void EventDispatcher::registerListener(EventListener* listener) {
    listener->registered_ = true;
    listener->registration_ = ++registrations_;
    listeners_.pushBack(listener);
    if (listener->node_) {
        ++perNode_[listener->node_];
    }
}

// The checks run left to right, so registered_ is not read through a null listener. A listener has
// room for one binding only, which is why a second registration is refused until the first is
// removed. The node is kept as a plain pointer and must stay alive while the listener is
// registered.
void EventDispatcher::addListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!Log::check(listener != nullptr && node != nullptr, "EventDispatcher", "null listener or node") ||
        !Log::check(!listener->registered_, "EventDispatcher", "listener registered twice")) {
        return;
    }
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    registerListener(listener);
}

void EventDispatcher::addListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!Log::check(listener != nullptr, "EventDispatcher", "null listener") ||
        !Log::check(!listener->registered_, "EventDispatcher", "listener registered twice") ||
        !Log::check(priority != 0, "EventDispatcher", "fixed priority 0 is reserved for the scene graph")) {
        return;
    }
    listener->node_ = nullptr;
    listener->fixedPriority_ = priority;
    registerListener(listener);
}

// Priority 1 places the listener after the scene-graph ones and after negative priorities. If
// create() fails, the null is logged by the add call and returned to the caller.
CustomListener* EventDispatcher::addCustomListener(const std::string& eventName,
                                                   std::function<void(CustomEvent*)> callback) {
    CustomListener* listener = CustomListener::create(eventName, std::move(callback));
    addListenerWithFixedPriority(listener, 1);
    return listener;
}

// Marks the listener without touching listeners_, so callers can use it while looping over that
// list; they call compact() afterwards. A second call for the same listener does nothing, which
// keeps the per-node count right.
void EventDispatcher::unregister(EventListener* listener) {
    if (!listener->registered_) {
        return;
    }
    listener->registered_ = false;
    if (listener->node_) {
        auto it = perNode_.find(listener->node_);
        // A node has an entry only while its count is above zero: with two listeners the first
        // removal leaves 1, the second reaches 0 and erases the entry.
        if (it != perNode_.end() && --it->second == 0) {
            perNode_.erase(it);
        }
    }
    needsCompact_ = true;
}

void EventDispatcher::removeListener(EventListener* listener) {
    if (listener) {
        unregister(listener);
        compact();
    }
}

void EventDispatcher::removeListenersForTarget(Node* node) {
    // The count saves a scan of the whole list for a node without listeners.
    if (perNode_.count(node) == 0) {
        return;
    }
    for (EventListener* listener : listeners_) {
        if (listener->registered_ && listener->node_ == node) {
            unregister(listener);
        }
    }
    compact();
}

void EventDispatcher::removeCustomListeners(const std::string& eventName) {
    for (EventListener* listener : listeners_) {
        // The type test has to come before the cast, which is valid only for a custom listener.
        if (listener->registered_ && listener->type_ == EventListener::Type::Custom &&
            static_cast<CustomListener*>(listener)->getEventName() == eventName) {
            unregister(listener);
        }
    }
    compact();
}

// Touches in progress stay in touches_, but their claimers are no longer registered, so the later
// phases skip them.
void EventDispatcher::removeAllListeners() {
    for (EventListener* listener : listeners_) {
        unregister(listener);
    }
    compact();
}

void EventDispatcher::describeListeners(std::vector<std::string>& lines) const {
    for (const EventListener* l : listeners_) {
        // Listeners removed during a running dispatch can still be in the list and are left out.
        if (!l->registered_) {
            continue;
        }
        std::string line;
        switch (l->type_) {
            case EventListener::Type::TouchOneByOne:
                line = "touch listener";
                break;
            case EventListener::Type::Keyboard:
                line = "keyboard listener";
                break;
            case EventListener::Type::Custom:
                line = "custom listener of \"" + static_cast<const CustomListener*>(l)->getEventName() + "\"";
                break;
            case EventListener::Type::Acceleration:
                line = "acceleration listener";
                break;
        }
        // A keyboard listener at priority 5 gives "keyboard listener at priority 5 (...)", with
        // the name of its callback in the brackets.
        line += l->node_ ? " of the node " + l->node_->describeIdentity()
                         : " at priority " + std::to_string(l->fixedPriority_);
        lines.push_back(line + " (" + callbackOf(l) + ")");
    }
}

void EventDispatcher::reset() {
    // The old contents move into locals, so the listeners and touches are let go of at the end of
    // the function, when the members have already been cleared.
    RefVector<EventListener> listeners;
    listeners.swap(listeners_);
    std::map<int, ActiveTouch> touches;
    touches.swap(touches_);
    for (EventListener* l : listeners) {
        l->registered_ = false;
        l->node_ = nullptr;
    }
    perNode_.clear();
    registrations_ = 0;
    dispatching_ = 0;
    needsCompact_ = false;
    customLog_.clear();
}

// Splits the list into kept and removed listeners, preserving registration order. During a
// dispatch it returns with needsCompact_ still set, and the compact() that closes the outermost
// dispatch does the work.
void EventDispatcher::compact() {
    if (!needsCompact_ || dispatching_ > 0) {
        return;
    }
    needsCompact_ = false;
    RefVector<EventListener> kept;
    RefVector<EventListener> removed;
    for (EventListener* l : listeners_) {
        (l->registered_ ? kept : removed).pushBack(l);
    }
    listeners_.swap(kept);
    // After the swap this holds the old list; the removed listeners stay referenced by the other
    // vector until the function ends.
    kept.clear();
    // Let go of only once the list is whole again.
    for (EventListener* l : removed) {
        l->node_ = nullptr;
    }
}

// The order of the tests matters: a removed listener may still carry the pointer of its former
// node, and registered_ stops the evaluation before that pointer is followed. A listener without a
// node needs no running check.
bool EventDispatcher::isAvailable(const EventListener* listener) const {
    return listener->registered_ && listener->enabled_ && (!listener->node_ || listener->node_->isRunning());
}

// Builds the call order from three groups: negative priorities, node-bound listeners, positive
// priorities. Enabled and running states are left to isAvailable(), since handlers can change them
// between this snapshot and the call.
std::vector<EventListener*> EventDispatcher::ordered(EventListener::Type type,
                                                     const std::string* customName) const {
    std::vector<EventListener*> negative, graph, positive;
    for (EventListener* l : listeners_) {
        if (!l->registered_ || l->type_ != type) {
            continue;
        }
        // The cast holds because a name is passed only together with the Custom type.
        if (customName && static_cast<CustomListener*>(l)->getEventName() != *customName) {
            continue;
        }
        if (l->node_) {
            graph.push_back(l);
        } else if (l->fixedPriority_ < 0) {
            negative.push_back(l);
        } else {
            positive.push_back(l);
        }
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->fixedPriority_ != b->fixedPriority_ ? a->fixedPriority_ < b->fixedPriority_
                                                      : a->registration_ < b->registration_;
    };
    std::sort(negative.begin(), negative.end(), byPriority);
    std::sort(positive.begin(), positive.end(), byPriority);
    // Walking the scene graph costs time in proportion to its size, so it is done only if a
    // node-bound listener takes part.
    if (!graph.empty()) {
        std::vector<Node*> drawOrder;
        Director* director = Director::getInstance();
        if (Node* scene = director->getRunningScene()) {
            collectDrawOrder(scene, drawOrder);
        }
        // Collected after the scene, so at equal global z its nodes count as drawn later and their
        // listeners are asked first.
        if (Node* notification = director->getNotificationNode()) {
            collectDrawOrder(notification, drawOrder);
        }
        bool anyGlobalZ = false;
        for (const Node* node : drawOrder) {
            anyGlobalZ = anyGlobalZ || node->getGlobalZOrder() != 0.0f;
        }
        if (anyGlobalZ) {
            // The sort must be stable, as nodes with the same global z keep their visit order. It
            // is skipped when all values are 0, where it would change nothing.
            std::stable_sort(drawOrder.begin(), drawOrder.end(), [](const Node* a, const Node* b) {
                return a->getGlobalZOrder() < b->getGlobalZOrder();
            });
        }
        std::unordered_map<const Node*, size_t> rank;
        rank.reserve(drawOrder.size());
        for (size_t i = 0; i < drawOrder.size(); ++i) {
            // Ranks start at 1 so that 0 is free for nodes that were not visited. With A, B, C
            // drawn in that order the ranks are 1, 2, 3, and the listeners are asked as C, B, A.
            rank[drawOrder[i]] = i + 1;
        }
        // Drawn last, asked first. Nodes outside the running scene go after every drawn node.
        std::vector<std::pair<size_t, EventListener*>> ranked;
        ranked.reserve(graph.size());
        for (EventListener* l : graph) {
            auto it = rank.find(l->node_);
            ranked.emplace_back(it == rank.end() ? 0 : it->second, l);
        }
        std::sort(ranked.begin(), ranked.end(), [](const auto& x, const auto& y) {
            // Higher rank first; several listeners on one node share a rank and go in the order of
            // registration.
            return x.first != y.first ? x.first > y.first : x.second->registration_ < y.second->registration_;
        });
        for (size_t i = 0; i < ranked.size(); ++i) {
            graph[i] = ranked[i].second;
        }
    }
    std::vector<EventListener*> out;
    out.reserve(negative.size() + graph.size() + positive.size());
    out.insert(out.end(), negative.begin(), negative.end());
    out.insert(out.end(), graph.begin(), graph.end());
    out.insert(out.end(), positive.begin(), positive.end());
    return out;
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    // Held in a RefVector for the whole dispatch, so a listener removed by a handler still exists
    // when the loop reaches it and can be tested.
    const RefVector<EventListener> listeners(ordered(EventListener::Type::Custom, &eventName));
    CustomEvent event(eventName, userData);
    size_t called = 0;
    // A counter instead of a flag, because a handler may dispatch another event: the inner call
    // brings it from 2 back to 1, and compact() keeps waiting.
    ++dispatching_;
    for (EventListener* l : listeners) {
        auto* custom = static_cast<CustomListener*>(l);
        if (isAvailable(custom) && custom->onEvent) {
            ++called;
            custom->onEvent(&event);
        }
    }
    --dispatching_;
    if (customLog_.size() >= kCustomLogLimit) {
        customLog_.pop_front();
    }
    // Written after the handlers have run, so an event sent from inside a handler is logged before
    // the outer one. Events that reach no listener are logged with 0.
    customLog_.push_back(CustomRecord{eventName, called});
    compact();
}

// Nothing stops a key on its way: each available listener with a handler for this direction is
// called.
void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    const RefVector<EventListener> listeners(ordered(EventListener::Type::Keyboard, nullptr));
    KeyEvent event(key, pressed);
    ++dispatching_;
    for (EventListener* l : listeners) {
        auto* keyboard = static_cast<KeyboardListener*>(l);
        if (!isAvailable(keyboard)) {
            continue;
        }
        auto& handler = pressed ? keyboard->onKeyPressed : keyboard->onKeyReleased;
        if (handler) {
            handler(key, &event);
        }
    }
    --dispatching_;
    compact();
}

void EventDispatcher::dispatchAcceleration(const Acceleration& acceleration) {
    const RefVector<EventListener> listeners(ordered(EventListener::Type::Acceleration, nullptr));
    AccelerationEvent event(acceleration);
    ++dispatching_;
    for (EventListener* l : listeners) {
        auto* accel = static_cast<AccelerationListener*>(l);
        if (isAvailable(accel) && accel->onAcceleration) {
            // The handler gets the caller's sample directly, while the event carries its own copy.
            accel->onAcceleration(acceleration, &event);
        }
    }
    --dispatching_;
    compact();
}

EventDispatcher::TouchReport EventDispatcher::dispatchTouchBegan(int id, const Vec2& location) {
    TouchReport report;
    // The old touch has to leave touches_ first, as emplace() below would not replace an entry
    // with the same id. Cancelling before the snapshot also lets listeners added or removed by the
    // cancel handlers count for the new touch.
    if (touches_.count(id)) {
        Log::warning("touch %d began twice; the first one is cancelled", id);
        dispatchTouchCancelled(id, location);
    }
    const RefVector<EventListener> listeners(ordered(EventListener::Type::TouchOneByOne, nullptr));
    // adopt() takes over the reference the new object starts with, so no extra release is needed.
    ActiveTouch active{RefPtr<Touch>::adopt(new Touch(id, location)), {}};
    Touch* touch = active.touch.get();
    TouchEvent event(TouchEvent::Phase::Began);
    ++dispatching_;
    for (EventListener* l : listeners) {
        auto* listener = static_cast<TouchListener*>(l);
        if (!isAvailable(listener) || !listener->onTouchBegan) {
            continue;
        }
        if (listener->onTouchBegan(touch, &event)) {
            active.claimers.pushBack(listener);
            report.claimers.push_back(listener);
            report.claimerNodes.push_back(listener->getSceneGraphNode());
            report.claimerHandles.emplace_back(listener->getSceneGraphNode());
            // A swallowing claimer ends the search. If the topmost listener claims without
            // swallowing and the second one swallows, both are claimers and the third is never
            // asked.
            if (listener->isSwallowTouches()) {
                break;
            }
        }
    }
    --dispatching_;
    report.claimed = !active.claimers.empty();
    // An unclaimed touch is not stored; its later phases find no entry and return an empty report.
    if (report.claimed) {
        touches_.emplace(id, std::move(active));
    }
    compact();
    return report;
}

// Common path of the later phases, where phase 0 is moved, 1 is ended and 2 is cancelled. An
// unknown id gives an empty report.
EventDispatcher::TouchReport EventDispatcher::continueTouch(int id, const Vec2& location, int phase) {
    TouchReport report;
    auto it = touches_.find(id);
    if (it == touches_.end()) {
        return report;
    }
    // Held for this call, also when the touch finishes and leaves the list.
    const ActiveTouch active = it->second;
    const bool finished = phase != 0;
    if (finished) {
        // Erased before the handlers run, so inside an end or cancel handler the id is already
        // inactive and can be used by a new touch.
        touches_.erase(it);
    }
    active.touch->moveTo(location);
    TouchEvent event(phase == 0   ? TouchEvent::Phase::Moved
                     : phase == 1 ? TouchEvent::Phase::Ended
                                  : TouchEvent::Phase::Cancelled);
    ++dispatching_;
    // Claimers are called in the order in which they claimed. Swallowing plays no part here,
    // because it already limited this list at the beginning.
    for (TouchListener* listener : active.claimers) {
        if (!isAvailable(listener)) {
            continue;
        }
        // A claimer counts as reached even without a handler for this phase; if none is available,
        // the report stays unclaimed.
        report.claimed = true;
        report.claimers.push_back(listener);
        report.claimerNodes.push_back(listener->getSceneGraphNode());
        report.claimerHandles.emplace_back(listener->getSceneGraphNode());
        auto& handler = phase == 0   ? listener->onTouchMoved
                        : phase == 1 ? listener->onTouchEnded
                                     : listener->onTouchCancelled;
        if (handler) {
            handler(active.touch.get(), &event);
        }
    }
    --dispatching_;
    compact();
    return report;
}

EventDispatcher::TouchReport EventDispatcher::dispatchTouchMoved(int id, const Vec2& location) {
    return continueTouch(id, location, 0);
}

EventDispatcher::TouchReport EventDispatcher::dispatchTouchEnded(int id, const Vec2& location) {
    return continueTouch(id, location, 1);
}

EventDispatcher::TouchReport EventDispatcher::dispatchTouchCancelled(int id, const Vec2& location) {
    return continueTouch(id, location, 2);
}

// Returns plain pointers in registration order, including disabled listeners; they are not held
// for the caller.
std::vector<EventListener*> EventDispatcher::getListenersFor(const Node* node) const {
    std::vector<EventListener*> out;
    for (EventListener* l : listeners_) {
        if (l->registered_ && l->node_ == node) {
            out.push_back(l);
        }
    }
    return out;
}

}  // namespace engine
