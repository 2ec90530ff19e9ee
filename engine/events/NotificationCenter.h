#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/events/Subscription.h"

namespace engine {

// String-named notifications, delivered synchronously to the observers of a name in registration
// order. The posted object may live only during the delivery. Observers removed during a delivery
// are not called later in it; observers added during it wait for the next post.
class NotificationCenter {
public:
    using Callback = std::function<void(void* object)>;

    struct PostRecord {
        std::string name;
        void* object;
        size_t observersCalled;
    };

    static NotificationCenter* getInstance();

    // Adding the same (target, name) twice changes nothing. The target is not retained.
    void addObserver(const void* target, const std::string& name, Callback callback);
    void removeObserver(const void* target, const std::string& name);
    // Returns how many observers were removed.
    size_t removeAllObservers(const void* target);
    void postNotification(const std::string& name, void* object = nullptr);
    // An observer of its own, removed when the subscription goes (see Subscription).
    [[nodiscard]] Subscription subscribe(const std::string& name, Callback callback);

    size_t observerCount(const std::string& name) const;
    bool hasObserver(const void* target, const std::string& name) const;
    const std::deque<PostRecord>& postLog() const { return log_; }
    size_t postCount(const std::string& name) const;
    void clearLog() { log_.clear(); }
    // A line per observer, naming its notification and its callback.
    void describeObservers(std::vector<std::string>& lines) const;
    // As a fresh process has it (ProcessState's reset): no observer, an empty log.
    void reset();

private:
    struct Observer {
        const void* target;
        Callback callback;
        bool removed = false;
    };

    NotificationCenter() = default;

    std::unordered_map<std::string, std::vector<std::shared_ptr<Observer>>> observers_;
    std::deque<PostRecord> log_;
};

}  // namespace engine
