#include "sdk/promo/LocalCBManager.h"

#include <cstdlib>
#include <limits>

#include "sdk/config/ConfigConstants.h"
#include "sdk/config/RespondItemLocalCB.h"
#include "sdk/config/WebManager.h"
#include "sdk/core/Clock.h"
#include "sdk/core/FileManager.h"
#include "sdk/core/ProcessState.h"
#include "sdk/core/Schedule.h"
#include "sdk/promo/DownloadManager.h"

namespace nimbo {
namespace {

constexpr char kListFile[] = "ccbconfig.json";
constexpr char kPackagedList[] = "Configs/JSON/ccbconfig.json";
constexpr char kRetryTimer[] = "requestLocalCB";
// The local list fetches every image of the list at once.
constexpr int kLocalCBCache = 65535;

}  // namespace

const LocalCBItem LocalCBManager::LocalCBItemNull;

LocalCBManager* LocalCBManager::getInstance() {
    // Never destroyed: the refresh's answer, its retry and the downloader may still reach it while
    // the process exits.
    static LocalCBManager* instance = [] {
        auto* made = new LocalCBManager();
        // The object stays; once made, its list is read again at the next use after a reset, as in
        // a fresh process.
        ProcessState::add("nimbo::LocalCBManager", ProcessState::Stage::Managers, [made] { made->reset(); });
        return made;
    }();
    return instance;
}

LocalCBManager::LocalCBManager() {
    load();
}

void LocalCBManager::load() {
    std::lock_guard<std::mutex> once(loading_);
    if (loaded_) {
        return;
    }
    loaded_ = true;
    FileManager* files = FileManager::getInstance();
    bool found = false;
    std::vector<LocalCBItem> items;
    for (const std::string& path :
         {files->getWritablePath() + kListFile, files->getPackagePathForFile(kPackagedList)}) {
        if (files->isFileExist(path)) {
            // A document that does not read is reported by the list and gives what it gave.
            RespondItemLocalCB list;
            list.deserialize(files->getStringFromFile(path));
            items = list.getLocalCBItems();
            found = true;
            break;
        }
    }
    if (!found) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        localCBItems_ = items;
        randomCustomCBWeight();
        items = localCBItems_;
    }
    download(items);
}

void LocalCBManager::reset() {
    Schedule::getInstance()->unschedule(kRetryTimer);
    std::lock_guard<std::mutex> once(loading_);
    std::lock_guard<std::mutex> lock(mutex_);
    localCBItems_.clear();
    shownPackages_.clear();
    requestRetryCount_ = 0;
    loaded_ = false;
}

void LocalCBManager::randomCustomCBWeight() {
    shownPackages_.clear();
    std::vector<int> pool;
    for (size_t i = 0; i < localCBItems_.size(); ++i) {
        pool.push_back(static_cast<int>(i));
    }
    // Tags count on from the device clock's seconds, or from 1 where those would not fit a tag.
    const std::int64_t now = Clock::deviceSeconds();
    const bool fits = now >= 0 && now + static_cast<std::int64_t>(localCBItems_.size()) <=
                                      static_cast<std::int64_t>(std::numeric_limits<int>::max());
    std::int64_t tag = fits ? now : 0;
    for (LocalCBItem& item : localCBItems_) {
        // Seeded again before every draw from the seconds of the clock: within one second every draw
        // gives the same number.
        std::srand(static_cast<unsigned>(Clock::deviceSeconds()));
        const size_t at = static_cast<size_t>(std::rand()) % pool.size();
        item.setWeight(pool[at]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
        item.setTag(static_cast<int>(++tag));
    }
}

LocalCBItem LocalCBManager::firstAvailable(const std::vector<LocalCBItem>& items) {
    // The offering order; of entries equal in it, the first one in the list.
    const LocalCBItem* best = nullptr;
    for (const LocalCBItem& item : items) {
        if ((!best || item < *best) && item.isAvailable()) {
            best = &item;
        }
    }
    return best ? *best : LocalCBItemNull;
}

LocalCBItem LocalCBManager::getLocalCBItem() {
    load();
    std::vector<LocalCBItem> items;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        items = localCBItems_;
    }
    if (items.empty()) {
        return LocalCBItemNull;
    }
    LocalCBItem chosen = firstAvailable(items);
    if (chosen.getTheId() != -1) {
        return chosen;
    }
    // Nothing left in this cycle: the next one begins.
    {
        std::lock_guard<std::mutex> lock(mutex_);
        randomCustomCBWeight();
        items = localCBItems_;
    }
    return firstAvailable(items);
}

void LocalCBManager::setLocalCBIsPresented(const LocalCBItem& item) {
    load();
    if (item.isAvailable()) {
        std::lock_guard<std::mutex> lock(mutex_);
        shownPackages_.insert(item.getPackage());
    }
    DownloadManager<LocalCBItem>::getInstance()->onAppPresented(item);
}

bool LocalCBManager::getLocalCBIsShowed(const LocalCBItem& item) {
    load();
    std::lock_guard<std::mutex> lock(mutex_);
    return shownPackages_.count(item.getPackage()) != 0;
}

void LocalCBManager::startLocalCB(const std::string& name) {
    load();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requestRetryCount_ = 0;
    }
    requestLocalCB(name);
}

void LocalCBManager::requestLocalCB(const std::string& name) {
    WebManager::getInstance()->sendLocalCBRequest(
        name, [this, name](RespondItem& answer, const std::string& body) {
            auto& respond = static_cast<RespondItemLocalCB&>(answer);
            if (!respond.getSuccess()) {
                bool again = false;
                {
                    std::lock_guard<std::mutex> lock(mutex_);
                    again = ++requestRetryCount_ < static_cast<std::uint64_t>(kLocalCBRetryTimes);
                }
                if (again) {
                    Schedule::getInstance()->schedule(
                        [this, name] {
                            Schedule::getInstance()->unschedule(kRetryTimer);
                            requestLocalCB(name);
                        },
                        kLocalCBRetryInterval, kRetryTimer);
                }
                return;
            }
            {
                std::lock_guard<std::mutex> lock(mutex_);
                requestRetryCount_ = 0;
            }
            if (respond.getUseCache()) {
                return;
            }
            // The tag belongs to the file: kept only once the body is in place. A list that could not be
            // written is still used for this run.
            if (FileManager::getInstance()->writeStringToFile(
                    body, FileManager::getInstance()->getWritablePath() + kListFile)) {
                WebManager::storeETag(respond.getUrl(), respond.getETag());
            }
            std::vector<LocalCBItem> items;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                localCBItems_ = respond.getLocalCBItems();
                randomCustomCBWeight();
                items = localCBItems_;
            }
            download(items);
        });
}

void LocalCBManager::download(const std::vector<LocalCBItem>& items) {
    DownloadManager<LocalCBItem>* downloads = DownloadManager<LocalCBItem>::getInstance();
    downloads->setCache(kLocalCBCache);
    downloads->setApps(items);
}

}  // namespace nimbo
