#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "sdk/core/Console.h"
#include "sdk/core/Singleton.h"
#include "sdk/promo/AppMethodManager.h"
#include "sdk/promo/DownloadManagerBase.h"

namespace nimbo {

class AppAlertItem;
class AppBannerItem;
class AppMoreItem;
class AppNativeItem;
class AppScreenItem;
class AppStickeeItem;

// The name each kind of downloader writes into its debug lines.
template <typename T>
struct DownloadClassName;
template <>
struct DownloadClassName<AppScreenItem> {
    static constexpr const char* value = "AppScreenItem";
};
template <>
struct DownloadClassName<AppStickeeItem> {
    static constexpr const char* value = "AppStickeeItem";
};
template <>
struct DownloadClassName<AppBannerItem> {
    static constexpr const char* value = "AppBannerItem";
};
template <>
struct DownloadClassName<AppNativeItem> {
    static constexpr const char* value = "AppNativeItem";
};
template <>
struct DownloadClassName<AppAlertItem> {
    static constexpr const char* value = "AppAlertItem";
};
template <>
struct DownloadClassName<AppMoreItem> {
    static constexpr const char* value = "AppMoreItem";
};
template <>
struct DownloadClassName<LocalCBItem> {
    static constexpr const char* value = "LocalCBItem";
};

// The creative images of one kind of promoted entry (one instance per record type): it fetches the
// images of the list it is given into the writable folder, one at a time and a batch of `cache`
// entries ahead (negative: the whole list; 0: none), revalidates each with its entity tag, fetches
// the next batch once every entry of the current one was presented, and tells whether and where an
// entry's image lies. A packaged copy of an image is served in place of the downloaded one.
//
// Every image of a new list counts as stale until it was fetched or revalidated for that list. Only
// the current list is held; files and tags outlive it, so a later list revalidates them with 304.
// The chain, its completions and its retry run on the SDK loop; the lookups are callable from any
// thread (the engine thread reads icon paths). One recursive mutex guards the lists; it is never held
// across the HTTP client, the worker, a callback or a Java call that can re-enter.
template <typename T>
class DownloadManager : public Singleton<DownloadManager<T>>, private DownloadManagerBase {
public:
    static DownloadManager* getInstance() {
        // Never destroyed: HTTP and worker completions may still reach it while the process exits.
        static DownloadManager* instance = [] {
            auto* created = new DownloadManager();
            created->enroll();
            return created;
        }();
        return instance;
    }

    virtual int getCache() const {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        return cache_;
    }
    virtual void setCache(int cache) {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        cache_ = cache;
    }
    virtual bool getUseCacheIfFails() const {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        return useCacheIfFails_;
    }
    virtual void setUseCacheIfFails(bool use) {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        useCacheIfFails_ = use;
    }

    // Called whenever the chain finds its queue empty; kept across lists.
    void setAllDownloadedCallback(std::function<void()> callback) {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        allDownloadedCallback_ = std::move(callback);
    }

    // Replaces the list (entries with tags unique within it), fills the first batch and starts the
    // list's own chain at once, even while a fetch of the previous list is in flight: that fetch still
    // keeps its file and tag, but changes nothing of this list.
    void setApps(const std::vector<T>& apps) {
        const std::string writable = writablePath();
        {
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            pendingApps_ = apps;
            staleImageUrls_.clear();
            for (const T& app : apps) {
                staleImageUrls_.insert(app.getImageURL());
            }
            downloadQueue_.clear();
            batchApps_.clear();
            generation_ = nextGeneration();
            downloading_ = false;
            waiting_ = false;
            fillBatch(writable);
        }
        doDownload();
    }

    // The entry was shown; once the whole batch was, the next one is filled and fetched.
    void onAppPresented(const T& item) {
        const std::string writable = writablePath();
        bool idle = false;
        {
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            auto shown = std::find_if(batchApps_.begin(), batchApps_.end(),
                                      [&item](const T& entry) { return entry.getTag() == item.getTag(); });
            if (shown != batchApps_.end()) {
                batchApps_.erase(shown);
            }
            if (!batchApps_.empty()) {
                return;
            }
            fillBatch(writable);
            idle = !downloading_;
        }
        if (idle) {
            doDownload();
        }
    }

    // Fetched or revalidated for the current list, and a local file for it exists.
    bool getAppIsDownloaded(const T& item) const { return downloaded(item, writablePath()); }

    // An entry with the same image URL waits for its fetch.
    bool getAppIsDownloading(const T& item) const {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        return queued(item);
    }

    // The packaged copy when it exists, else the cache file, whether or not that exists; "" for an
    // entry that can have no cache file (an image URL ending in "/", no package).
    std::string getLocalImagePathOfApp(const T& item) const {
        return localPath(item.getImageURL(), item.getPackage(), writablePath());
    }

    // One step of the chain: fetches the front entry of the queue, or, with the queue empty, calls
    // the all-downloaded callback.
    void doDownload() {
        T front;
        bool fetching = false;
        std::function<void()> finished;
        {
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            if (downloadQueue_.empty()) {
                finished = allDownloadedCallback_;
            } else {
                front = downloadQueue_.front();
                downloading_ = true;
                waiting_ = false;
                fetching = true;
            }
        }
        if (!fetching) {
            if (finished) {
                finished();
            }
            return;
        }
        Console::log("%s(%s) image download begin", DownloadClassName<T>::value, front.getPackage().c_str());
        downloadApp(front, [this](const T& entry, bool ok) {
            if (ok) {
                fetched(entry);
            } else {
                failed();
            }
        });
    }

    // One conditional fetch of the entry's image. `completion(entry, ok)` runs on the SDK loop, and
    // only while the list it was started for is still the current one.
    void downloadApp(const T& entry, std::function<void(const T&, bool)> completion) {
        const std::string writable = writablePath();
        Fetch image;
        std::uint64_t generation = 0;
        {
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            generation = generation_;
            image.useCacheIfFails = useCacheIfFails_;
        }
        image.url = normalizeImageUrl(entry.getImageURL());
        image.cachePath = cachePath(entry.getImageURL(), entry.getPackage(), writable);
        image.localImageExists = [entry] { return exists(getInstance()->getLocalImagePathOfApp(entry)); };
        // The instance is asked for again when the fetch ends: the one that started it may be gone.
        fetch(image, [entry, generation, completion = std::move(completion)](bool ok) {
            DownloadManager* self = getInstance();
            {
                std::lock_guard<std::recursive_mutex> lock(self->mutex_);
                if (generation != self->generation_) {
                    return;
                }
            }
            if (completion) {
                completion(entry, ok);
            }
        });
    }

    // The item records' local image: the file when it is ready, else "".
    static std::string localImagePathOf(const T& item) {
        const DownloadManager* manager = getInstance();
        const std::string writable = writablePath();
        if (manager->stale(item)) {
            return "";
        }
        std::string path = localPath(item.getImageURL(), item.getPackage(), writable);
        return exists(path) ? path : "";
    }

    using DownloadManagerBase::cachedImageFileName;
    using DownloadManagerBase::normalizeImageUrl;
    using DownloadManagerBase::packagedImagePath;

private:
    DownloadManager() = default;

    static std::uint64_t nextGeneration() {
        static std::atomic<std::uint64_t> next{0};
        return ++next;
    }

    bool stale(const T& item) const {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        return staleImageUrls_.count(item.getImageURL()) != 0;
    }

    bool downloaded(const T& item, const std::string& writable) const {
        return !stale(item) && exists(localPath(item.getImageURL(), item.getPackage(), writable));
    }

    // With the lock held.
    bool queued(const T& item) const {
        return std::any_of(downloadQueue_.begin(), downloadQueue_.end(),
                           [&item](const T& entry) { return entry.getImageURL() == item.getImageURL(); });
    }

    // With the lock held: takes entries of the pending list into the batch until `cache` of them wait;
    // one whose image is ready, or whose image URL is queued already, leaves without joining it.
    void fillBatch(const std::string& writable) {
        AppMethodManager<T>* methods = AppMethodManager<T>::getInstance();
        size_t at = 0;
        while (at < pendingApps_.size()) {
            if (cache_ >= 0 && downloadQueue_.size() >= static_cast<size_t>(cache_)) {
                return;
            }
            const T entry = pendingApps_[at];
            if (!methods->appIsAvailable(entry)) {
                ++at;
                continue;
            }
            pendingApps_.erase(pendingApps_.begin() + static_cast<std::ptrdiff_t>(at));
            if (!downloaded(entry, writable) && !queued(entry)) {
                downloadQueue_.push_back(entry);
                batchApps_.push_back(entry);
            }
        }
    }

    void fetched(const T& entry) {
        {
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            downloadQueue_.erase(
                std::remove_if(downloadQueue_.begin(), downloadQueue_.end(),
                               [&entry](const T& e) { return e.getTag() == entry.getTag(); }),
                downloadQueue_.end());
            staleImageUrls_.erase(entry.getImageURL());
            downloading_ = false;
        }
        Console::log("%s(%s) image download finish", DownloadClassName<T>::value, entry.getPackage().c_str());
        doDownload();
    }

    // The chain waits, with `downloading` still set, until the shared timer restarts it.
    void failed() {
        {
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            waiting_ = true;
        }
        scheduleRetry();
    }

    void retryIfWaiting() override {
        {
            std::lock_guard<std::recursive_mutex> lock(mutex_);
            if (!waiting_) {
                return;
            }
            waiting_ = false;
        }
        doDownload();
    }

    int cache_ = 0;
    bool useCacheIfFails_ = false;
    std::vector<T> pendingApps_;
    std::vector<T> downloadQueue_;
    std::vector<T> batchApps_;
    std::set<std::string> staleImageUrls_;
    mutable std::recursive_mutex mutex_;
    std::function<void()> allDownloadedCallback_;
    bool downloading_ = false;
    // New with every list and every instance (a reset of the process state makes the instance anew
    // at the same address): a completion of an older list's fetch, or of a gone instance's, leaves
    // this list alone.
    std::uint64_t generation_ = nextGeneration();
    // A failed fetch waits for the shared retry timer.
    bool waiting_ = false;
};

}  // namespace nimbo
