#pragma once

#include <atomic>
#include <string>
#include <typeinfo>
#include <vector>

#include "sdk/config/ConfigConstants.h"
#include "sdk/config/LocalCBItem.h"
#include "sdk/core/DeviceInfoManager.h"
#include "sdk/core/InstanceSlot.h"
#include "sdk/core/Singleton.h"
#include "sdk/core/UserDefaultManager.h"

namespace nimbo {

// The click counts of promoted packages and the filter of a freshly received list, one instance per
// kind of promoted entry. A count is kept per package in the SDK store under "AppMethodTimes_" and
// the package, whatever the format that was tapped, so a package tapped as a floating icon and in
// the more-games list counts both. Callable from any thread: the counts live on the Java side and
// the method value is atomic; `filter` changes only the list it is given.
template <typename T>
class AppMethodManager : public Singleton<AppMethodManager<T>> {
public:
    static constexpr const char* kClickCountPrefix = "AppMethodTimes_";

    static AppMethodManager* getInstance() {
        // The slot is never destroyed: the downloaders ask it on the SDK loop while the process exits.
        static auto* slot = new InstanceSlot<AppMethodManager>(typeid(AppMethodManager).name());
        return slot->get([](void* where) { new (where) AppMethodManager(); },
                         [](AppMethodManager* instance) { instance->~AppMethodManager(); });
    }

    // The method value of the format's last start answer; kept, read by nothing.
    virtual float getMethod() const { return method_.load(); }
    virtual void setMethod(float method) { method_.store(method); }

    // One more click on the item's package; nothing for an entry without one (for a local entry:
    // one that is not available).
    virtual void appOnClick(const T& item) {
        if (!counts(item)) {
            return;
        }
        UserDefaultManager* store = UserDefaultManager::getInstance();
        const std::string key = clickKey(item.getPackage());
        store->setIntegerForKey(key.c_str(), store->getIntegerForKey(key.c_str(), 0) + 1);
        store->flush();
    }

    virtual void appOnSetNewGroup(const std::vector<T>& /*list*/) {}

    virtual bool appIsAvailable(const T& /*item*/) { return true; }

    // The stored count of the item's package, 0 when none is stored.
    virtual int appClickTimes(const T& item) {
        return UserDefaultManager::getInstance()->getIntegerForKey(clickKey(item.getPackage()).c_str(), 0);
    }

    // Walking from the end: installed apps leave wherever they stand, and of a run of one package
    // (installed apps between its entries do not break it) the last `kAppMaxConsecutives` stay.
    // True when anything was removed.
    virtual bool filter(std::vector<T>& list) {
        if (list.empty()) {
            return false;
        }
        DeviceInfoManager* device = DeviceInfoManager::getInstance();
        const size_t before = list.size();
        std::vector<T> kept;
        kept.reserve(list.size());
        std::string previous;
        int run = 0;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            const std::string& package = it->getPackage();
            if (device->getAppIsInstalled(package)) {
                continue;
            }
            if (package != previous) {
                previous = package;
                run = 1;
            } else if (++run > kAppMaxConsecutives) {
                continue;
            }
            kept.push_back(*it);
        }
        list.assign(kept.rbegin(), kept.rend());
        return list.size() != before;
    }

protected:
    virtual ~AppMethodManager() = default;

private:
    AppMethodManager() = default;

    static std::string clickKey(const std::string& package) { return kClickCountPrefix + package; }
    static bool counts(const T& item) { return !item.getPackage().empty(); }

    std::atomic<float> method_{0.0f};
};

// A local entry counts only while it may be shown.
template <>
inline bool AppMethodManager<LocalCBItem>::counts(const LocalCBItem& item) {
    return item.isAvailable();
}

}  // namespace nimbo
