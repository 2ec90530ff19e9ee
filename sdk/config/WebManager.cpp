#include "sdk/config/WebManager.h"

#include "sdk/config/RecordText.h"
#include "sdk/config/RespondItemAlertStart.h"
#include "sdk/config/RespondItemAppConfig.h"
#include "sdk/config/RespondItemBannerStart.h"
#include "sdk/config/RespondItemInit.h"
#include "sdk/config/RespondItemLocalCB.h"
#include "sdk/config/RespondItemMore.h"
#include "sdk/config/RespondItemNativeStart.h"
#include "sdk/config/RespondItemRemoteConfig.h"
#include "sdk/config/RespondItemScreenStart.h"
#include "sdk/config/RespondItemStickeeStart.h"
#include "sdk/config/TracedItemAlertStart.h"
#include "sdk/config/TracedItemBannerStart.h"
#include "sdk/config/TracedItemInit.h"
#include "sdk/config/TracedItemMore.h"
#include "sdk/config/TracedItemNativeStart.h"
#include "sdk/config/TracedItemScreenStart.h"
#include "sdk/config/TracedItemStickeeStart.h"
#include "sdk/core/AsyncTask.h"
#include "sdk/core/Clock.h"
#include "sdk/core/Console.h"
#include "sdk/core/DeviceInfoManager.h"
#include "sdk/core/Error.h"
#include "sdk/core/FileManager.h"
#include "sdk/core/JsonUtil.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/core/StringUtil.h"
#include "sdk/core/UserDefaultManager.h"
#include "sdk/core/network/HttpClient.h"
#include "sdk/promo/OrvaneGameShow.h"

namespace nimbo {
namespace {

using network::HttpClient;
using network::HttpRequest;
using network::HttpResponse;
using Handler = std::function<void(const std::shared_ptr<HttpResponse>&)>;

constexpr long kNotModified = 304;
constexpr long kHostNotResolved = 6;

void send(HttpRequest::Type type, const std::string& url, const std::vector<std::string>& headers,
          const std::string& body, Handler handler) {
    auto request = std::make_shared<HttpRequest>();
    request->setRequestType(type);
    request->setUrl(url);
    request->setHeaders(headers);
    if (type == HttpRequest::Type::POST) {
        request->setRequestData(body.data(), body.size());
    }
    request->setResponseCallback(
        [handler = std::move(handler)](HttpClient*, std::shared_ptr<HttpResponse> response) {
            handler(response);
        });
    HttpClient::getInstance()->sendImmediate(request);
}

std::string text(const std::vector<char>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

bool debugging() {
    return OrvaneGameShow::debugIsOpen.load();
}

// A failed exchange is reported, unless the host name could not be resolved while the device has no
// network (nothing to tell then).
void reportFailure(const HttpResponse& response, const char* event) {
    const long code = response.getResponseCode();
    if (code == kHostNotResolved && !DeviceInfoManager::getInstance()->getNetworkIsAvailable()) {
        return;
    }
    Error::handleError(Error::NetworkError, event, StringUtil::format("Code: %d", static_cast<int>(code)));
}

// A value that may be sent back in a request header: printable ASCII without a double quote.
bool headerSafe(const std::string& value) {
    if (value.empty()) {
        return false;
    }
    for (char c : value) {
        if (c < 0x20 || c > 0x7E || c == '"') {
            return false;
        }
    }
    return true;
}

template <typename App>
std::string packages(const std::vector<App>& apps) {
    std::string list = "{\n";
    for (const App& app : apps) {
        list += "\t" + app.getPackage() + "\n";
    }
    return list + "}";
}

// One POST to the ad server; `done` gets the respond read from a successful answer (its success is
// the reading), or an empty one after a reported failure, and the answer's text.
template <typename Respond>
void postToAdServer(const char* path, const std::string& body, const char* event,
                    std::function<void(Respond&, const std::string&)> done) {
    send(HttpRequest::Type::POST, SdkSettings::get().kNimboBaseURL + path, {}, body,
         [event, done = std::move(done)](const std::shared_ptr<HttpResponse>& response) {
             Respond respond;
             std::string answer;
             if (response->isSucceed()) {
                 answer = text(response->getResponseData());
                 respond.setSuccess(respond.deserialize(answer));
             } else {
                 reportFailure(*response, event);
             }
             done(respond, answer);
         });
}

template <typename Respond>
void postStart(const char* event, const std::string& body, const WebManager::Callback& callback) {
    postToAdServer<Respond>("app/start", body, event, [callback](Respond& respond, const std::string&) {
        if (callback) {
            callback(respond);
        }
    });
}

// One configuration GET (`trace`: the name of its trace line), revalidated with the entity tag stored under
// its URL when `revalidate` says the caller holds the file that tag belongs to. A 2xx answer succeeds when
// its record reads (and, with `objectOnly`, when its root is an object); 304 succeeds with the stored copy;
// anything else is a reported failure. The answer's entity tag goes with the respond.
template <typename Respond>
void getConfig(const std::string& url, const char* event, const char* trace, bool objectOnly, bool revalidate,
               WebManager::BodyCallback callback) {
    std::vector<std::string> headers;
    const std::string stored =
        revalidate ? UserDefaultManager::getInstance()->getStringForKey(url.c_str(), "") : std::string();
    if (headerSafe(stored)) {
        headers.push_back("If-None-Match: \"" + stored + "\"");
    }
    send(HttpRequest::Type::GET, url, headers, "",
         [url, event, trace, objectOnly, callback](const std::shared_ptr<HttpResponse>& response) {
             Respond respond;
             respond.setUrl(url);
             std::string body;
             if (response->isSucceed()) {
                 body = text(response->getResponseData());
                 respond.setETag(WebManager::etagOf(text(response->getResponseHeader())));
                 const bool read = respond.deserialize(body);
                 respond.setSuccess(read && (!objectOnly || RecordText::isObject(body)));
                 Console::log("%s Respond %d!", trace, respond.getSuccess() ? 1 : 0);
             } else if (response->getResponseCode() == kNotModified) {
                 respond.setSuccess(true);
                 respond.setUseCache(true);
             } else {
                 reportFailure(*response, event);
             }
             if (callback) {
                 callback(respond, body);
             }
         });
}

std::string appConfigUrl() {
    DeviceInfoManager* device = DeviceInfoManager::getInstance();
    return SdkSettings::get().kAppConfigBaseURL + device->getPackageName() + "/" + device->getAppVersion() +
           ".json";
}

std::string screenCachePath() {
    return FileManager::getInstance()->getWritablePath() + WebManager::kScreenStartCacheKey;
}

}  // namespace

void WebManager::sendInitRequest(const TracedItemInit& body, Callback callback) {
    Console::log("Init Request!");
    postToAdServer<RespondItemInit>("app/init", body.serialize(), "Init Request",
                                    [callback](RespondItemInit& respond, const std::string&) {
                                        Console::log("Init Respond");
                                        if (callback) {
                                            callback(respond);
                                        }
                                    });
}

void WebManager::sendScreenStartRequest(const TracedItemScreenStart& body, ScreenCallback callback,
                                        int cacheSeconds) {
    if (cacheSeconds >= 1 && checkScreenStartCache()) {
        RespondItemScreenStart respond;
        respond.setSuccess(
            respond.deserialize(FileManager::getInstance()->getStringFromFile(screenCachePath())));
        if (callback) {
            callback(respond, true);
        }
        return;
    }
    const std::string post = body.serialize();
    if (debugging()) {
        Console::_log("Screen Start Request! Post Body:\n%s", post.c_str());
    }
    const std::int64_t sentAt = Clock::deviceSeconds();
    postToAdServer<RespondItemScreenStart>(
        "app/start", post, "Screen Start Request",
        [callback, cacheSeconds, sentAt](RespondItemScreenStart& respond, const std::string& answer) {
            if (callback) {
                callback(respond, false);
            }
            if (respond.getSuccess() && debugging()) {
                Console::_log("Screen Start Respond! Result:\n%s", answer.c_str());
                Console::_log("Screen Start Respond!\nBundles:%s", packages(respond.getApps()).c_str());
                Console::_log("Installed:%s", packages(respond.getInstalledApps()).c_str());
            }
            if (cacheSeconds < 1 || !respond.getSuccess() || respond.getApps().empty()) {
                return;
            }
            addAsyncTask(
                [answer] { return FileManager::getInstance()->writeStringToFile(answer, screenCachePath()); },
                [expiry = static_cast<double>(sentAt + cacheSeconds)](bool written) {
                    UserDefaultManager* store = UserDefaultManager::getInstance();
                    store->setDoubleForKey(kScreenStartCacheKey, written ? expiry : 0.0);
                    store->flush();
                });
        });
}

void WebManager::sendStickeeStartRequest(const TracedItemStickeeStart& body, Callback callback) {
    postStart<RespondItemStickeeStart>("Stickee Start Request", body.serialize(), callback);
}

void WebManager::sendAlertStartRequest(const TracedItemAlertStart& body, Callback callback) {
    postStart<RespondItemAlertStart>("Alert Start Request", body.serialize(), callback);
}

void WebManager::sendBannerStartRequest(const TracedItemBannerStart& body, Callback callback) {
    postStart<RespondItemBannerStart>("Banner Start Request", body.serialize(), callback);
}

void WebManager::sendNativeStartRequest(const TracedItemNativeStart& body, Callback callback) {
    postStart<RespondItemNativeStart>("Native Start Request", body.serialize(), callback);
}

void WebManager::sendMoreRequest(const TracedItemMore& body, Callback callback) {
    const std::string post = body.serialize();
    if (debugging()) {
        Console::_log("More Request! Post Body:\n%s", post.c_str());
    }
    postToAdServer<RespondItemMore>(
        "app/more", post, "More Request", [callback](RespondItemMore& respond, const std::string& answer) {
            if (callback) {
                callback(respond);
            }
            if (respond.getSuccess() && debugging()) {
                Console::_log("More Respond! Result:\n%s", answer.c_str());
                Console::_log("More Respond!\nBundles:%s", packages(respond.getApps()).c_str());
            }
        });
}

bool WebManager::checkScreenStartCache() {
    UserDefaultManager* store = UserDefaultManager::getInstance();
    const double expiry = store->getDoubleForKey(kScreenStartCacheKey, 0.0);
    if (expiry <= 0.0) {
        return false;
    }
    if (expiry <= static_cast<double>(Clock::deviceSeconds()) ||
        !FileManager::getInstance()->isFileExist(screenCachePath())) {
        store->setDoubleForKey(kScreenStartCacheKey, 0.0);
        return false;
    }
    return true;
}

void WebManager::sendAppConfigRequest(BodyCallback callback, bool revalidate) {
    if (DeviceInfoManager::getInstance()->getPlatform() == kPlatformAppStore) {
        sendAppConfigRequestEncrypted(std::move(callback));
    } else {
        sendAppConfigRequestPlain(std::move(callback), revalidate);
    }
}

void WebManager::sendAppConfigRequestPlain(BodyCallback callback, bool revalidate) {
    Console::log("AppConfig Request!");
    getConfig<RespondItemAppConfig>(appConfigUrl(), "AppConfig Request", "AppConfig", true, revalidate,
                                    std::move(callback));
}

void WebManager::sendAppConfigRequestEncrypted(BodyCallback callback) {
    Console::log("AppConfig Request!");
    sendS3EncryptedResRequest(
        appConfigUrl(), [callback](const std::shared_ptr<HttpResponse>& response, const std::string& body) {
            RespondItemAppConfig respond;
            if (response->isSucceed()) {
                // A reply that does not look like JSON once unscrambled is refused without a report.
                respond.setSuccess(JsonUtil::roughValidation(body) && respond.deserialize(body) &&
                                   RecordText::isObject(body));
                Console::log("AppConfig Respond %d!", respond.getSuccess() ? 1 : 0);
            } else {
                reportFailure(*response, "AppConfig Request");
            }
            if (callback) {
                callback(respond, response->isSucceed() ? body : std::string());
            }
        });
}

void WebManager::sendS3EncryptedResRequest(const std::string& url, ResponseCallback callback) {
    send(HttpRequest::Type::GET, SdkSettings::get().kS3EncryptedResURL + url, {}, "",
         [callback](const std::shared_ptr<HttpResponse>& response) {
             std::string body;
             if (response->isSucceed()) {
                 body = StringUtil::xorstr(text(response->getResponseData()),
                                           SdkSettings::get().kS3EncryptedResKey);
             }
             if (callback) {
                 callback(response, body);
             }
         });
}

void WebManager::sendLocalCBRequest(const std::string& name, BodyCallback callback) {
    Console::log("LocalCB Request!");
    const std::string url = SdkSettings::get().kLocalCBConfigBaseURL +
                            DeviceInfoManager::getInstance()->getOSName() + "/" + name + ".json";
    getConfig<RespondItemLocalCB>(url, "LocalCB Request", "LocalCB", false, true, std::move(callback));
}

void WebManager::sendRemoteConfigRequest(BodyCallback callback, bool revalidate) {
    Console::log("RemoteConfig Request!");
    const std::string url = SdkSettings::get().kRemoteConfigBaseUrl +
                            DeviceInfoManager::getInstance()->getPackageName() + "/app.json";
    getConfig<RespondItemRemoteConfig>(url, "RemoteConfig Request", "RemoteConfig", true, revalidate,
                                       std::move(callback));
}

std::string WebManager::etagOf(const std::string& headers) {
    static const std::string kName = "ETag: \"";
    for (size_t at = headers.find(kName); at != std::string::npos; at = headers.find(kName, at + 1)) {
        if (at != 0 && headers[at - 1] != '\n') {
            continue;
        }
        const size_t start = at + kName.size();
        const size_t close = headers.find('"', start);
        const size_t lineEnd = headers.find_first_of("\r\n", start);
        if (close == std::string::npos || (lineEnd != std::string::npos && lineEnd < close)) {
            return "";
        }
        const std::string value = headers.substr(start, close - start);
        return headerSafe(value) ? value : "";
    }
    return "";
}

void WebManager::storeETag(const std::string& url, const std::string& etag) {
    if (!headerSafe(etag) || url.empty()) {
        return;
    }
    UserDefaultManager* store = UserDefaultManager::getInstance();
    store->setStringForKey(url.c_str(), etag);
    store->flush();
}

bool WebManager::isSendableETag(const std::string& etag) {
    return headerSafe(etag);
}

}  // namespace nimbo
