#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/RefVector.h"
#include "engine/base/WeakPtr.h"
#include "engine/events/AccelerationEvent.h"
#include "engine/events/EventListener.h"
#include "engine/events/KeyCode.h"
#include "engine/math/Vec2.h"

namespace engine {

class CustomEvent;
class CustomListener;
class Node;
class Touch;
class TouchListener;

// One dispatcher for touch, keyboard, custom and acceleration listeners. The order of one event is:
// fixed priorities below 0, then the scene-graph listeners from the node drawn last to the node drawn
// first, then fixed priorities above 0 (equal priorities in registration order). Listeners removed
// during a dispatch are not called later in it; listeners added during it wait for the next event.
class EventDispatcher {
public:
    struct TouchReport {
        bool claimed = false;
        std::vector<EventListener*> claimers;  // valid until the listeners change
        std::vector<Node*> claimerNodes;       // the claimers' nodes (null for fixed priorities)
        // The same nodes held weakly: one that the touch itself removed (a tap that closes an overlay)
        // reads null once the touch is over.
        std::vector<WeakPtr<Node>> claimerHandles;
    };
    struct CustomRecord {
        std::string name;
        size_t listenersCalled;
    };

    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addListenerWithFixedPriority(EventListener* listener, int priority);
    // A listener for one custom event name at fixed priority 1.
    CustomListener* addCustomListener(const std::string& eventName,
                                      std::function<void(CustomEvent*)> callback);
    void removeListener(EventListener* listener);
    void removeListenersForTarget(Node* node);
    void removeCustomListeners(const std::string& eventName);
    void removeAllListeners();

    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);
    void dispatchKey(KeyCode key, bool pressed);
    void dispatchAcceleration(const Acceleration& acceleration);
    TouchReport dispatchTouchBegan(int id, const Vec2& location);
    TouchReport dispatchTouchMoved(int id, const Vec2& location);
    TouchReport dispatchTouchEnded(int id, const Vec2& location);
    TouchReport dispatchTouchCancelled(int id, const Vec2& location);
    bool isTouchActive(int id) const { return touches_.count(id) != 0; }

    size_t getListenerCount() const { return listeners_.size(); }
    std::vector<EventListener*> getListenersFor(const Node* node) const;
    const std::deque<CustomRecord>& customLog() const { return customLog_; }
    void clearCustomLog() { customLog_.clear(); }
    // A line per registered listener, naming its kind, its node or priority, and its callback.
    void describeListeners(std::vector<std::string>& lines) const;
    // As a fresh process has it (ProcessState's reset): no listener, no touch, an empty log.
    void reset();

private:
    struct ActiveTouch {
        RefPtr<Touch> touch;
        RefVector<TouchListener> claimers;
    };

    void registerListener(EventListener* listener);
    void unregister(EventListener* listener);
    std::vector<EventListener*> ordered(EventListener::Type type, const std::string* customName) const;
    bool isAvailable(const EventListener* listener) const;
    TouchReport continueTouch(int id, const Vec2& location, int phase);
    void compact();

    RefVector<EventListener> listeners_;  // registration order
    std::unordered_map<const Node*, size_t> perNode_;
    std::map<int, ActiveTouch> touches_;
    uint64_t registrations_ = 0;
    int dispatching_ = 0;
    bool needsCompact_ = false;
    std::deque<CustomRecord> customLog_;
};

}  // namespace engine
