#pragma once

#include <mutex>
#include <set>
#include <string>

#include "sdk/core/FileManager.h"
#include "sdk/core/Singleton.h"

namespace nimbo {

// The image downloader of one kind of promoted-app entry (one instance per record type): where an
// entry's creative image lies and whether it is ready. So far it only answers: no list is handed
// over and nothing is fetched, so no image URL is stale and an image is ready when its file exists.
// Callable from any thread.
template <typename T>
class DownloadManager : public Singleton<DownloadManager<T>> {
public:
    // The image was fetched or revalidated for the current list and a local file for it exists.
    bool getAppIsDownloaded(const T& item) const {
        {
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            if (staleImageUrls_.count(item.getImageURL())) {
                return false;
            }
        }
        return FileManager::getInstance()->isFileExist(getLocalImagePathOfApp(item));
    }

    // The packaged copy ("Configs/Images/" and the file name of the image URL) when it exists, else
    // the cache file in the writable directory, whether or not that exists.
    std::string getLocalImagePathOfApp(const T& item) const {
        FileManager* files = FileManager::getInstance();
        const std::string fileName = files->getFileNameOfPath(item.getImageURL());
        if (!fileName.empty()) {
            const std::string packaged = files->getPackagePathForFile("Configs/Images/" + fileName);
            if (files->isFileExist(packaged)) {
                return packaged;
            }
        }
        return files->getWritablePath() + cachedImageFileName(item.getImageURL(), item.getPackage());
    }

    // The entry was shown; nothing to do while nothing downloads.
    void onAppPresented(const T& /*item*/) {}

    // The item records' local image: the file when it is ready, else "".
    static std::string localImagePathOf(const T& item) {
        const DownloadManager* manager = DownloadManager::getInstance();
        return manager->getAppIsDownloaded(item) ? manager->getLocalImagePathOfApp(item) : std::string();
    }

    // The cache file's name: the package with dots (and path separators, so that a server's package
    // cannot reach another folder) turned into "_", then "_" and the image URL's file name; "" when
    // either is empty.
    static std::string cachedImageFileName(const std::string& imageURL, const std::string& package) {
        const std::string fileName = FileManager::getInstance()->getFileNameOfPath(imageURL);
        if (fileName.empty() || package.empty()) {
            return "";
        }
        std::string name = package;
        for (char& c : name) {
            if (c == '.' || c == '/' || c == '\\') {
                c = '_';
            }
        }
        return name + "_" + fileName;
    }

private:
    friend class Singleton<DownloadManager<T>>;
    DownloadManager() = default;

    mutable std::recursive_mutex mutex_;
    std::set<std::string> staleImageUrls_;
};

}  // namespace nimbo
