#include "sdk/stats/OrvaneCloud.h"

#include <utility>

#include "sdk/core/UserDefaultManager.h"

namespace nimbo {
namespace {

constexpr char kAppIdKey[] = "cloud_appid";
constexpr char kUserIdKey[] = "cloud_userid";
// In the secure store; a plain value under this key is an older release's and moves at the start.
constexpr char kTokenKey[] = "cloud_token";

constexpr int kRefused = -2;
constexpr char kInvalidParams[] = "invalid params";
constexpr char kNotAuthorized[] = "not authorized!";

UserDefaultManager* store() {
    return UserDefaultManager::getInstance();
}

template <typename Result>
void refuse(const std::function<void(Result)>& callback, const char* err) {
    if (callback) {
        Result result;
        result.errcode = kRefused;
        result.err = err;
        callback(std::move(result));
    }
}

bool isSet(const OrvaneCloud::PushData& push) {
    return !push.data.empty();
}

bool isSet(const OrvaneCloud::DevicePushData& push) {
    return !push.deviceId.empty() && !push.data.empty();
}

}  // namespace

// --- Callbacks ----------------------------------------------------------------------------------

OrvaneCloud::AuthCallback OrvaneCloud::getAuthCallback() {
    std::lock_guard<std::mutex> lock(mutex_);
    return authCallback_;
}

void OrvaneCloud::setAuthCallback(AuthCallback callback) {
    std::lock_guard<std::mutex> lock(mutex_);
    authCallback_ = std::move(callback);
}

OrvaneCloud::DataCallback OrvaneCloud::getPullDataCallback() {
    return callbackOf(&OrvaneCloud::pullDataCallback_);
}

void OrvaneCloud::setPullDataCallback(DataCallback callback) {
    setCallbackOf(&OrvaneCloud::pullDataCallback_, std::move(callback));
}

OrvaneCloud::DataCallback OrvaneCloud::getPushDataCallback() {
    return callbackOf(&OrvaneCloud::pushDataCallback_);
}

void OrvaneCloud::setPushDataCallback(DataCallback callback) {
    setCallbackOf(&OrvaneCloud::pushDataCallback_, std::move(callback));
}

OrvaneCloud::DataCallback OrvaneCloud::getPullDeviceDataCallback() {
    return callbackOf(&OrvaneCloud::pullDeviceDataCallback_);
}

void OrvaneCloud::setPullDeviceDataCallback(DataCallback callback) {
    setCallbackOf(&OrvaneCloud::pullDeviceDataCallback_, std::move(callback));
}

OrvaneCloud::DataCallback OrvaneCloud::getPushDeviceDataCallback() {
    return callbackOf(&OrvaneCloud::pushDeviceDataCallback_);
}

void OrvaneCloud::setPushDeviceDataCallback(DataCallback callback) {
    setCallbackOf(&OrvaneCloud::pushDeviceDataCallback_, std::move(callback));
}

OrvaneCloud::DataCallback OrvaneCloud::callbackOf(DataSlot slot) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return this->*slot;
}

void OrvaneCloud::setCallbackOf(DataSlot slot, DataCallback callback) {
    std::lock_guard<std::mutex> lock(mutex_);
    this->*slot = std::move(callback);
}

// --- Identity -----------------------------------------------------------------------------------

void OrvaneCloud::start(const std::string& appId) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!appId_.empty()) {
            return;
        }
        appId_ = appId;
    }
    UserDefaultManager* defaults = store();
    const std::string plainToken = defaults->getStringForKey(kTokenKey, "");
    if (!plainToken.empty()) {
        defaults->setSecureStringForKey(kTokenKey, plainToken);
        defaults->setStringForKey(kTokenKey, "");
        defaults->flush();
    }
    const std::string stored = defaults->getStringForKey(kAppIdKey, "");
    if (stored.empty()) {
        defaults->setStringForKey(kAppIdKey, appId);
    } else if (stored != appId) {
        defaults->setStringForKey(kUserIdKey, "");
        defaults->setSecureStringForKey(kTokenKey, "");
        defaults->setStringForKey(kAppIdKey, appId);
        defaults->flush();
    }
}

bool OrvaneCloud::isAuthorized() const {
    return !getUserId().empty() && !getToken().empty();
}

bool OrvaneCloud::isTokenExpired() const {
    return false;
}

std::string OrvaneCloud::getAppId() const {
    return currentAppId();
}

std::string OrvaneCloud::getUserId() const {
    return store()->getStringForKey(kUserIdKey, "");
}

std::string OrvaneCloud::getToken() const {
    return store()->getSecureStringForKey(kTokenKey, "");
}

std::string OrvaneCloud::sign() const {
    return "";
}

std::string OrvaneCloud::currentAppId() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return appId_;
}

void OrvaneCloud::authFacebook(const std::string& fbUserId, const std::string& fbToken) {
    const std::string appId = currentAppId();
    if (appId.empty() || fbUserId.empty() || fbToken.empty()) {
        refuse(getAuthCallback(), kInvalidParams);
        return;
    }
    Cloud::getInstance()->authFacebook(appId, fbUserId, fbToken,
                                       [this](Cloud::AuthData result) { onLogin(std::move(result)); });
}

void OrvaneCloud::onLogin(Cloud::AuthData result) {
    if (result.errcode == 0 && result.err.empty() && !result.userid.empty() && !result.token.empty()) {
        UserDefaultManager* defaults = store();
        defaults->setStringForKey(kUserIdKey, result.userid);
        defaults->setSecureStringForKey(kTokenKey, result.token);
        defaults->flush();
    }
    if (const AuthCallback callback = getAuthCallback()) {
        callback(std::move(result));
    }
}

// --- Requests -----------------------------------------------------------------------------------

bool OrvaneCloud::refusedUserRequest(DataSlot slot) const {
    if (currentAppId().empty()) {
        refuse(callbackOf(slot), kInvalidParams);
        return true;
    }
    if (!isAuthorized()) {
        refuse(callbackOf(slot), kNotAuthorized);
        return true;
    }
    return false;
}

bool OrvaneCloud::refused(const PushData& push) const {
    if (refusedUserRequest(&OrvaneCloud::pushDataCallback_)) {
        return true;
    }
    // An empty save (an unreadable text among them) is refused before it could take a waiting
    // save's place.
    if (push.data.empty()) {
        refuse(callbackOf(&OrvaneCloud::pushDataCallback_), "");
        return true;
    }
    return false;
}

bool OrvaneCloud::refused(const DevicePushData& push) const {
    if (currentAppId().empty() || !isSet(push)) {
        refuse(callbackOf(&OrvaneCloud::pushDeviceDataCallback_), kInvalidParams);
        return true;
    }
    return false;
}

void OrvaneCloud::pullData() {
    if (refusedUserRequest(&OrvaneCloud::pullDataCallback_)) {
        return;
    }
    Cloud::getInstance()->pullData(currentAppId(), getUserId(), getToken(), [this](Cloud::Data result) {
        if (const DataCallback callback = getPullDataCallback()) {
            callback(std::move(result));
        }
    });
}

void OrvaneCloud::pullDeviceData(const std::string& deviceId) {
    const std::string appId = currentAppId();
    if (appId.empty() || deviceId.empty()) {
        refuse(getPullDeviceDataCallback(), kInvalidParams);
        return;
    }
    Cloud::getInstance()->pullDeviceData(appId, deviceId, sign(), [this](Cloud::Data result) {
        if (const DataCallback callback = getPullDeviceDataCallback()) {
            callback(std::move(result));
        }
    });
}

void OrvaneCloud::pushData(const PushData& push) {
    if (!refused(push)) {
        enqueue(&OrvaneCloud::pushes_, push);
    }
}

void OrvaneCloud::pushDeviceData(const DevicePushData& push) {
    if (!refused(push)) {
        enqueue(&OrvaneCloud::devicePushes_, push);
    }
}

template <typename Push>
void OrvaneCloud::enqueue(Line<Push> OrvaneCloud::*line, const Push& push) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        Line<Push>& pushes = this->*line;
        if (isSet(pushes.inFlight)) {
            pushes.queued = push;
            return;
        }
        pushes.inFlight = push;
        pushes.queued = Push();
    }
    send(push);
}

template <typename Push>
void OrvaneCloud::onPushResult(Line<Push> OrvaneCloud::*line, DataSlot slot, Cloud::Data result) {
    DataCallback callback;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        (this->*line).inFlight = Push();
        callback = this->*slot;
    }
    if (callback) {
        callback(std::move(result));
    }
    sendWaiting(line);
}

template <typename Push>
void OrvaneCloud::sendWaiting(Line<Push> OrvaneCloud::*line) {
    for (;;) {
        Push next;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            Line<Push>& pushes = this->*line;
            if (isSet(pushes.inFlight) || !isSet(pushes.queued)) {
                return;
            }
            next = std::move(pushes.queued);
            pushes.queued = Push();
            pushes.inFlight = next;
        }
        if (!refused(next)) {
            send(next);
            return;
        }
        std::lock_guard<std::mutex> lock(mutex_);
        (this->*line).inFlight = Push();
    }
}

void OrvaneCloud::send(const PushData& push) {
    Cloud::getInstance()->pushData(
        currentAppId(), getUserId(), getToken(), push.data, push.manual, [this](Cloud::Data result) {
            onPushResult(&OrvaneCloud::pushes_, &OrvaneCloud::pushDataCallback_, std::move(result));
        });
}

void OrvaneCloud::send(const DevicePushData& push) {
    Cloud::getInstance()->pushDeviceData(
        currentAppId(), push.deviceId, sign(), push.data, [this](Cloud::Data result) {
            onPushResult(&OrvaneCloud::devicePushes_, &OrvaneCloud::pushDeviceDataCallback_,
                         std::move(result));
        });
}

}  // namespace nimbo
