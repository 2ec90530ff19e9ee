#include "sdk/stats/IPServer.h"

#include <exception>
#include <optional>

#include "sdk/config/AppConfig.h"
#include "sdk/core/DeviceInfoManager.h"
#include "sdk/core/JsonUtil.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/core/StringUtil.h"
#include "sdk/core/UserDefaultManager.h"
#include "sdk/core/network/HttpClient.h"

namespace nimbo {
namespace {

constexpr char kKeyIP[] = "IPServer_IP";
constexpr char kKeyCountry[] = "IPServer_COUNTRY_CODE";
constexpr char kKeyJson[] = "IPServer_json";
constexpr char kDefaultPointer[] = "/country_code";

bool startsEndpoint(const std::string& item) {
    return !item.empty() && (item[0] == 'h' || item[0] == 'p' || item[0] == 't');
}

std::vector<IPServer::Cfg> builtInEndpoints() {
    const SdkSettings& settings = SdkSettings::get();
    return {{"http://" + settings.kIPHost0 + "/json", "/countryCode"},
            {"https://" + settings.kIPHost1 + "/json/", kDefaultPointer}};
}

// The text at the pointer; a value of another type counts as absent.
std::optional<std::string> textAt(const std::string& pointer, const nbjson::Value& root) {
    if (!JsonUtil::contains(pointer, root)) {
        return std::nullopt;
    }
    try {
        return JsonUtil::stringValue(pointer, root);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> firstTextAt(const std::string& pointer, const std::string& fallback,
                                       const nbjson::Value& root) {
    std::optional<std::string> found = textAt(pointer, root);
    return found ? found : textAt(fallback, root);
}

void uppercaseInPlace(std::string& text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
}

}  // namespace

IPServer::Listener IPServer::getCallback() {
    std::lock_guard<std::mutex> lock(mutex_);
    return listener_;
}

void IPServer::setCallback(Listener listener) {
    std::lock_guard<std::mutex> lock(mutex_);
    listener_ = std::move(listener);
}

std::vector<IPServer::Cfg> IPServer::parse(const std::string& text) {
    std::vector<std::string> items;
    StringUtil::split(text.c_str(), ",", items);
    std::vector<Cfg> endpoints;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!startsEndpoint(items[i])) {
            continue;
        }
        Cfg endpoint{items[i], kDefaultPointer};
        if (i + 1 < items.size() && !startsEndpoint(items[i + 1])) {
            endpoint.pointer = "/" + items[i + 1];
            ++i;
        }
        endpoints.push_back(std::move(endpoint));
    }
    return endpoints;
}

void IPServer::start() {
    // Read before the lock: the configuration has locks of its own.
    const std::string setting = AppConfig::getInstance()->getIPServers();
    bool ask = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (running_) {
            return;
        }
        running_ = true;
        if (endpoints_.empty()) {
            if (setting.empty()) {
                endpoints_ = builtInEndpoints();
            } else if (startsEndpoint(setting)) {
                endpoints_ = parse(setting);
                if (endpoints_.empty()) {
                    endpoints_ = builtInEndpoints();
                }
            }
        }
        if (endpoints_.empty()) {
            // Any other setting switches the lookup off; the list stays empty, so the setting is
            // read again at the next start.
            running_ = false;
            endpointIndex_ = 0;
            pendingRequest_.reset();
        }
        ask = running_;
    }
    if (ask) {
        req();
    } else {
        callback();
    }
}

void IPServer::req() {
    std::string url;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!running_ || pendingRequest_ || endpointIndex_ >= static_cast<int>(endpoints_.size())) {
            return;
        }
        url = endpoints_[static_cast<size_t>(endpointIndex_)].url;
    }
    // Asked outside the lock: the answer comes from the Java side.
    const std::string agent = DeviceInfoManager::getInstance()->getUserAgent();
    auto request = std::make_shared<network::HttpRequest>();
    request->setRequestType(network::HttpRequest::Type::GET);
    request->setUrl(url);
    if (!agent.empty()) {
        request->setHeaders({"User-Agent: " + agent});
    }
    request->setResponseCallback(
        [this](network::HttpClient*, std::shared_ptr<network::HttpResponse> response) {
            onResponse(std::move(response));
        });
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Another thread may have asked meanwhile.
        if (!running_ || pendingRequest_ || endpointIndex_ >= static_cast<int>(endpoints_.size())) {
            return;
        }
        pendingRequest_ = request;
    }
    network::HttpClient::getInstance()->sendImmediate(request);
}

void IPServer::onResponse(std::shared_ptr<network::HttpResponse> response) {
    std::string body;
    if (response && response->isSucceed()) {
        body.assign(response->getResponseData().begin(), response->getResponseData().end());
    }
    std::string storeIP;
    std::string storeCountry;
    std::string storeJson;
    bool askNext = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        nbjson::Document document;
        if (!body.empty() && JsonUtil::parse(document, body) && !document.IsNull()) {
            const bool known = endpointIndex_ >= 0 && endpointIndex_ < static_cast<int>(endpoints_.size());
            const std::string pointer = known ? endpoints_[static_cast<size_t>(endpointIndex_)].pointer
                                              : std::string(kDefaultPointer);
            if (std::optional<std::string> ip = firstTextAt("/ip", "/query", document)) {
                ip_ = std::move(*ip);
            }
            if (std::optional<std::string> country = firstTextAt(pointer, kDefaultPointer, document)) {
                countryCode_ = std::move(*country);
            }
            uppercaseInPlace(countryCode_);
            storeIP = ip_;
            storeCountry = countryCode_;
            if (!ip_.empty() || !countryCode_.empty()) {
                json_ = body;
                storeJson = json_;
            }
        }
        pendingRequest_.reset();
        if (countryCode_.empty() && ++endpointIndex_ < static_cast<int>(endpoints_.size())) {
            askNext = true;
        } else {
            endpointIndex_ = 0;
            running_ = false;
        }
    }
    // Stored outside the lock: the store is on the Java side.
    UserDefaultManager* store = UserDefaultManager::getInstance();
    if (!storeIP.empty()) {
        store->setStringForKey(kKeyIP, storeIP);
    }
    if (!storeCountry.empty()) {
        store->setStringForKey(kKeyCountry, storeCountry);
    }
    if (!storeJson.empty()) {
        store->setStringForKey(kKeyJson, storeJson);
    }
    if (askNext) {
        req();
    } else {
        callback();
    }
}

void IPServer::callback() {
    Listener listener;
    bool held = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        listener = listener_;
        held = !countryCode_.empty();
    }
    if (listener) {
        listener(*this, held);
    }
}

std::string IPServer::get(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (key == "country") {
        return countryCode_;
    }
    if (key == "ip") {
        return ip_;
    }
    return json_;
}

std::string IPServer::last(const std::string& key) {
    const char* stored = key == "country" ? kKeyCountry : key == "ip" ? kKeyIP : kKeyJson;
    return UserDefaultManager::getInstance()->getStringForKey(stored, "");
}

bool IPServer::status() {
    std::lock_guard<std::mutex> lock(mutex_);
    return !countryCode_.empty();
}

bool IPServer::isRunning() {
    std::lock_guard<std::mutex> lock(mutex_);
    return running_;
}

void IPServer::stop() {
    std::lock_guard<std::mutex> lock(mutex_);
    running_ = false;
    endpointIndex_ = 0;
    pendingRequest_.reset();
}

}  // namespace nimbo
