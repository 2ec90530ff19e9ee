#include "engine/events/NotificationCenter.h"

#include <algorithm>

namespace engine {
namespace {
constexpr size_t kLogLimit = 10000;
}

NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter* instance = new NotificationCenter();
    return instance;
}

void NotificationCenter::addObserver(const void* target, const std::string& name, Callback callback) {
    if (hasObserver(target, name)) {
        return;
    }
    observers_[name].push_back(std::make_shared<Observer>(Observer{target, std::move(callback)}));
}

Subscription NotificationCenter::subscribe(const std::string& name, Callback callback) {
    auto observer = std::make_shared<Observer>(Observer{nullptr, std::move(callback)});
    // The observer is its own target: no other registration can share it or remove it by accident.
    const void* target = observer.get();
    observer->target = target;
    observers_[name].push_back(std::move(observer));
    return Subscription([this, name, target] { removeObserver(target, name); });
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    auto it = observers_.find(name);
    if (it == observers_.end()) {
        return;
    }
    auto& list = it->second;
    for (auto& observer : list) {
        if (observer->target == target) {
            observer->removed = true;
        }
    }
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& o) { return o->removed; }),
               list.end());
    if (list.empty()) {
        observers_.erase(it);
    }
}

size_t NotificationCenter::removeAllObservers(const void* target) {
    size_t removed = 0;
    for (auto it = observers_.begin(); it != observers_.end();) {
        auto& list = it->second;
        for (auto& observer : list) {
            if (observer->target == target) {
                observer->removed = true;
                ++removed;
            }
        }
        list.erase(std::remove_if(list.begin(), list.end(), [](const auto& o) { return o->removed; }),
                   list.end());
        it = list.empty() ? observers_.erase(it) : std::next(it);
    }
    return removed;
}

void NotificationCenter::postNotification(const std::string& name, void* object) {
    std::vector<std::shared_ptr<Observer>> snapshot;
    auto it = observers_.find(name);
    if (it != observers_.end()) {
        snapshot = it->second;
    }
    size_t called = 0;
    for (const auto& observer : snapshot) {
        if (observer->removed) {
            continue;
        }
        ++called;
        observer->callback(object);
    }
    if (log_.size() >= kLogLimit) {
        log_.pop_front();
    }
    log_.push_back(PostRecord{name, object, called});
}

size_t NotificationCenter::observerCount(const std::string& name) const {
    auto it = observers_.find(name);
    return it == observers_.end() ? 0 : it->second.size();
}

bool NotificationCenter::hasObserver(const void* target, const std::string& name) const {
    auto it = observers_.find(name);
    if (it == observers_.end()) {
        return false;
    }
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const auto& o) { return o->target == target; });
}

size_t NotificationCenter::postCount(const std::string& name) const {
    return static_cast<size_t>(
        std::count_if(log_.begin(), log_.end(), [&](const PostRecord& r) { return r.name == name; }));
}

}  // namespace engine
