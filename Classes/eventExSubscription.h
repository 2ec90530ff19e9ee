#pragma once

#include <memory>
#include <utility>

#include "engine/events/Subscription.h"
#include "eventEx.h"

// A listener of an eventEx for as long as the subscription lives: it removes itself when it is
// destroyed or reset, or when the node it was handed to (Node::keepUntilExit) exits. A dialog that
// listens to an ad or purchase event for one showing keeps one, so the event never calls into a closed
// dialog. Engine thread only, like the event; an event destroyed first leaves nothing to remove.
template <typename F>
class eventExSubscription : public engine::Subscription {
public:
    eventExSubscription(eventEx<F>& event, typename eventEx<F>::Listener listener)
        : engine::Subscription(cancelFor(event, event.add(std::move(listener)))) {}

private:
    static std::function<void()> cancelFor(eventEx<F>& event, const F* handle) {
        return [event = &event, handle, lifetime = event.lifetime()] {
            if (!lifetime.expired()) {
                event->remove(handle);
            }
        };
    }
};
