#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"

// The game's multicast event over one callable type F, a std::function returning void. Listeners are
// called in subscription order; add() returns the handle that remove() takes back. Engine thread only.
//
// A process-wide event (a static member of a manager) is made with its name: it registers with the
// process state, whose reset drops its listeners and which names those still there as leftovers.
//
// A listener may remove itself or any other listener while the event fires: the removed copy is
// unlinked at once (the handle is then gone from the list) but freed only when the outermost trigger
// returns, so a running listener never destroys itself, and a listener removed before its turn is not
// called by the trigger in progress. A listener added during a trigger waits for the next one.
template <typename F>
class eventEx {
public:
    using Listener = F;

    eventEx() = default;
    explicit eventEx(const char* name) {
        engine::ProcessState::add(
            name, engine::ProcessState::Stage::Registries, [this] { clear(); },
            [this](std::vector<std::string>& lines) {
                for (const Entry* e : listeners_) {
                    lines.push_back("listener (" + engine::callableName(e->function) + ")");
                }
            });
    }
    eventEx(const eventEx&) = delete;
    eventEx& operator=(const eventEx&) = delete;
    virtual ~eventEx() {
        for (Entry* e : listeners_) {
            delete e;
        }
        for (Entry* e : removed_) {
            delete e;
        }
    }

    const F* add(F listener) {
        listeners_.push_back(new Entry{std::move(listener), true});
        return &listeners_.back()->function;
    }

    bool remove(const F* handle) {
        if (handle == nullptr) {
            return false;
        }
        auto it = std::find_if(listeners_.begin(), listeners_.end(),
                               [handle](const Entry* e) { return &e->function == handle; });
        if (it == listeners_.end()) {
            engine::Log::check(false, "eventEx::remove", "the handle is not a listener of this event");
            return false;
        }
        Entry* entry = *it;
        listeners_.erase(it);
        if (depth_ > 0) {
            entry->alive = false;
            removed_.push_back(entry);
        } else {
            delete entry;
        }
        return true;
    }

    // Arguments are passed to each listener as lvalues, so a listener taking a value gets a fresh copy.
    template <typename... Args>
    void onTrigger(Args&&... args) {
        if (listeners_.empty()) {
            return;
        }
        Depth depth(*this);
        if (listeners_.size() == 1) {
            listeners_.front()->function(args...);
            return;
        }
        std::vector<Entry*> snapshot = listeners_;
        for (Entry* e : snapshot) {
            if (e->alive) {
                e->function(args...);
            }
        }
    }

    size_t size() const { return listeners_.size(); }

    // Drops every listener, as a fresh process has none; the subscriptions of the ones dropped find
    // nothing left to remove. Never while the event fires.
    void clear() {
        for (Entry* e : listeners_) {
            delete e;
        }
        listeners_.clear();
        lifetime_ = std::make_shared<char>(0);
    }

    // Expires when the event is destroyed, so that a subscription outliving it (eventExSubscription)
    // knows there is nothing left to remove itself from.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

private:
    struct Entry {
        F function;
        bool alive;
    };

    // Counts nested triggers; the outermost one frees what was removed while it ran, also when a
    // listener throws.
    class Depth {
    public:
        explicit Depth(eventEx& event) : event_(event) { ++event_.depth_; }
        ~Depth() {
            if (--event_.depth_ == 0) {
                for (Entry* e : event_.removed_) {
                    delete e;
                }
                event_.removed_.clear();
            }
        }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;

    private:
        eventEx& event_;
    };

    std::vector<Entry*> listeners_;
    std::vector<Entry*> removed_;
    int depth_ = 0;
    std::shared_ptr<const void> lifetime_ = std::make_shared<char>(0);
};
