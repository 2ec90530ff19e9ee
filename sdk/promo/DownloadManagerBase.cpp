#include "sdk/promo/DownloadManagerBase.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "sdk/config/ConfigConstants.h"
#include "sdk/config/WebManager.h"
#include "sdk/core/AsyncTask.h"
#include "sdk/core/DeviceInfoManager.h"
#include "sdk/core/Error.h"
#include "sdk/core/FileManager.h"
#include "sdk/core/Schedule.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/core/StringUtil.h"
#include "sdk/core/UserDefaultManager.h"
#include "sdk/core/network/HttpClient.h"

namespace nimbo {
namespace {

using network::HttpClient;
using network::HttpRequest;
using network::HttpResponse;

constexpr char kRetryTimer[] = "doDownload";
constexpr char kPackagedFolder[] = "Configs/Images/";
constexpr long kNotModified = 304;
constexpr long kHostNotResolved = 6;

struct Enrolled {
    std::mutex mutex;
    std::vector<DownloadManagerBase*> downloaders;
};

Enrolled& enrolled() {
    // Never destroyed, as the downloaders themselves: the retry timer may fire while the process exits.
    static Enrolled* instance = new Enrolled();
    return *instance;
}

}  // namespace

std::string DownloadManagerBase::normalizeImageUrl(const std::string& url) {
    if (url.size() <= 1) {
        return "";
    }
    return url.compare(0, 2, "//") == 0 ? SdkSettings::get().kHttp + url : url;
}

std::string DownloadManagerBase::packagedImagePath(const std::string& url) {
    const std::string fileName = FileManager::getInstance()->getFileNameOfPath(url);
    return fileName.empty() ? "" : kPackagedFolder + fileName;
}

std::string DownloadManagerBase::cachedImageFileName(const std::string& imageURL,
                                                     const std::string& package) {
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

std::string DownloadManagerBase::localPath(const std::string& imageURL, const std::string& package,
                                           const std::string& writable) {
    const std::string packaged = packagedImagePath(imageURL);
    if (!packaged.empty()) {
        FileManager* files = FileManager::getInstance();
        std::string path = files->getPackagePathForFile(packaged);
        if (files->isFileExist(path)) {
            return path;
        }
    }
    return cachePath(imageURL, package, writable);
}

std::string DownloadManagerBase::cachePath(const std::string& imageURL, const std::string& package,
                                           const std::string& writable) {
    // Without a file name the path would be the folder itself, which a file check takes for a file.
    const std::string name = cachedImageFileName(imageURL, package);
    return name.empty() || writable.empty() ? "" : writable + name;
}

bool DownloadManagerBase::exists(const std::string& path) {
    return !path.empty() && FileManager::getInstance()->isFileExist(path);
}

std::string DownloadManagerBase::writablePath() {
    return FileManager::getInstance()->getWritablePath();
}

void DownloadManagerBase::fetch(const Fetch& image, std::function<void(bool)> done) {
    auto request = std::make_shared<HttpRequest>();
    request->setRequestType(HttpRequest::Type::GET);
    request->setUrl(image.url);
    const std::string tag = UserDefaultManager::getInstance()->getStringForKey(image.url.c_str(), "");
    if (WebManager::isSendableETag(tag) && image.localImageExists()) {
        request->setHeaders({"If-None-Match: \"" + tag + "\""});
    }
    request->setResponseCallback(
        [image, done = std::move(done)](HttpClient*, std::shared_ptr<HttpResponse> response) {
            const auto fallBack = [&image] { return image.useCacheIfFails && image.localImageExists(); };
            const std::vector<char>& body = response->getResponseData();
            if (response->isSucceed() && !body.empty()) {
                auto bytes = std::make_shared<const std::vector<unsigned char>>(body.begin(), body.end());
                const std::vector<char>& header = response->getResponseHeader();
                const std::string etag = WebManager::etagOf(std::string(header.begin(), header.end()));
                const std::string path = image.cachePath;
                const std::string url = image.url;
                const bool queued = tryAddAsyncTask(
                    [bytes, path] { return FileManager::getInstance()->writeDataToFile(*bytes, path); },
                    [url, etag, done](bool written) {
                        // The tag belongs to the bytes on disk: kept only once they are there.
                        if (written) {
                            WebManager::storeETag(url, etag);
                        }
                        done(written);
                    });
                if (!queued) {
                    done(false);
                }
                return;
            }
            if (response->isSucceed()) {
                done(fallBack());
                return;
            }
            const long code = response->getResponseCode();
            if (code == kNotModified) {
                done(true);
                return;
            }
            if (code != kHostNotResolved || DeviceInfoManager::getInstance()->getNetworkIsAvailable()) {
                Error::handleError(Error::NetworkError, "Image Download",
                                   StringUtil::format("Code: %d", static_cast<int>(code)));
            }
            done(fallBack());
        });
    HttpClient::getInstance()->sendImmediate(request);
}

DownloadManagerBase::~DownloadManagerBase() {
    Enrolled& e = enrolled();
    std::lock_guard<std::mutex> lock(e.mutex);
    e.downloaders.erase(std::remove(e.downloaders.begin(), e.downloaders.end(), this), e.downloaders.end());
}

void DownloadManagerBase::enroll() {
    Enrolled& e = enrolled();
    std::lock_guard<std::mutex> lock(e.mutex);
    e.downloaders.push_back(this);
}

void DownloadManagerBase::scheduleRetry() {
    Schedule::getInstance()->schedule(
        [] {
            Schedule::getInstance()->unschedule(kRetryTimer);
            std::vector<DownloadManagerBase*> downloaders;
            {
                Enrolled& e = enrolled();
                std::lock_guard<std::mutex> lock(e.mutex);
                downloaders = e.downloaders;
            }
            for (DownloadManagerBase* downloader : downloaders) {
                downloader->retryIfWaiting();
            }
        },
        kImageDownloadRetryInterval, kRetryTimer);
}

}  // namespace nimbo
