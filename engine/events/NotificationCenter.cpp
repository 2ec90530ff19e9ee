/*
 * Delivers named posts to observers through one shared centre, which holds a list of observers per
 * name and a bounded log of posts. Registration goes through addObserver, keyed by a target
 * pointer, or through subscribe, whose handle takes the observer out again. Every removal sets the
 * observer's removed flag before the observer is dropped, because a delivery in progress works on
 * a copied list and learns of the removal from that flag alone. The centre is also registered with
 * ProcessState for its reset and its observer listing.
 */
#include "engine/events/NotificationCenter.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/ProcessState.h"

namespace engine {
namespace {
constexpr size_t kLogLimit = 10000;

[[maybe_unused]] const bool kRegistered = ProcessState::add(
    "engine::NotificationCenter", ProcessState::Stage::Registries,
    [] { NotificationCenter::getInstance()->reset(); },
    [](std::vector<std::string>& lines) { NotificationCenter::getInstance()->describeObservers(lines); });
}  // namespace

// Created on first use and not deleted, so the pointer stays valid during static destruction, when
// late subscriptions may still cancel.
NotificationCenter* NotificationCenter::getInstance() {
    static NotificationCenter* instance = new NotificationCenter();
    return instance;
}

void NotificationCenter::addObserver(const void* target, const std::string& name, Callback callback) {
    // A repeated pair keeps the first callback; the new one is discarded.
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
    std::weak_ptr<Observer> held = observer;
    observers_[name].push_back(std::move(observer));
    // An observer that a reset of the centre dropped is not there to remove.
    return Subscription([this, name, target, held] {
        // Once the observer is freed, its address may belong to a newer one, and removing by that
        // address would hit the wrong registration.
        if (!held.expired()) {
            removeObserver(target, name);
        }
    });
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
        // Copying the shared pointers keeps each observer and its callback alive while callbacks
        // add or remove registrations. With A, B and C registered and A removing B, the copy still
        // holds all three, B is skipped, and the log records 2 calls.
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
    // Recorded after the delivery, so a post made from inside a callback stands in the log before
    // the one that triggered it.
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

void NotificationCenter::describeObservers(std::vector<std::string>& lines) const {
    std::vector<std::string> own;
    for (const auto& [name, list] : observers_) {
        for (const auto& observer : list) {
            std::string line = "observer of \"" + name + "\"";
            // An observer made by subscribe is its own target, so a pointer is printed just for
            // those from addObserver.
            if (observer->target != observer.get()) {
                char target[32];
                std::snprintf(target, sizeof target, "%p", observer->target);
                line += std::string(" added for ") + target;
            }
            own.push_back(line + " (" + callableName(observer->callback) + ")");
        }
    }
    // The map has no fixed iteration order, hence the sort; lines already in the caller's list
    // keep their place.
    std::sort(own.begin(), own.end());
    lines.insert(lines.end(), own.begin(), own.end());
}

void NotificationCenter::reset() {
    // Dropped once the centre is empty: a callback's captures may reach it as they go.
    auto observers = std::move(observers_);
    observers_.clear();
    for (auto& entry : observers) {
        for (auto& observer : entry.second) {
            // A delivery still running holds its own copy of the list, and this flag is what stops
            // it from calling the rest.
            observer->removed = true;
        }
    }
    log_.clear();
}

size_t NotificationCenter::postCount(const std::string& name) const {
    return static_cast<size_t>(
        std::count_if(log_.begin(), log_.end(), [&](const PostRecord& r) { return r.name == name; }));
}

}  // namespace engine
