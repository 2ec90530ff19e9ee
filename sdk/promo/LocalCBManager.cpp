#include "sdk/promo/LocalCBManager.h"

#include <algorithm>

#include "sdk/config/RespondItemLocalCB.h"
#include "sdk/core/FileManager.h"
#include "sdk/promo/DownloadManager.h"

namespace nimbo {

LocalCBManager::LocalCBManager() {
    FileManager* files = FileManager::getInstance();
    for (const std::string& path : {files->getWritablePath() + "ccbconfig.json",
                                    files->getPackagePathForFile("Configs/JSON/ccbconfig.json")}) {
        if (files->isFileExist(path)) {
            RespondItemLocalCB list;
            list.deserialize(files->getStringFromFile(path));
            items_ = list.getLocalCBItems();
            break;
        }
    }
}

LocalCBItem LocalCBManager::getLocalCBItem() {
    std::vector<LocalCBItem> items;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        items = items_;
    }
    // Availability asks the device (Java) and the shown set: outside the lock.
    std::stable_sort(items.begin(), items.end());
    for (const LocalCBItem& item : items) {
        if (item.isAvailable()) {
            return item;
        }
    }
    return LocalCBItem();
}

void LocalCBManager::setLocalCBIsPresented(const LocalCBItem& item) {
    if (item.isAvailable()) {
        std::lock_guard<std::mutex> lock(mutex_);
        shownPackages_.insert(item.getPackage());
    }
    DownloadManager<LocalCBItem>::getInstance()->onAppPresented(item);
}

bool LocalCBManager::getLocalCBIsShowed(const LocalCBItem& item) {
    std::lock_guard<std::mutex> lock(mutex_);
    return shownPackages_.count(item.getPackage()) != 0;
}

}  // namespace nimbo
