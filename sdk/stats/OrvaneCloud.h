#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "sdk/core/Singleton.h"
#include "sdk/stats/Cloud.h"

namespace nimbo {

// The cloud-save façade the Java side drives: the cloud app id of the process, the identity a
// Facebook login wins (the user id in the SDK store, the token in its secure store), the refusals of
// requests that lack what they need, at most one user push and one device push on the way with the
// newest one waiting behind each, and one callback per kind of result.
//
// A save is never lost unreported: every refusal and failure reaches its callback, a push counts as
// done only when the server says so, an empty push is refused at once (the waiting one stays), and
// a push waiting behind another is replaced only by a newer one.
//
// Threads: any Java thread calls in, network results arrive on the SDK loop. One mutex guards the app
// id, the push slots and the callbacks; it is never held while the client, a callback or Java runs.
class OrvaneCloud : public Singleton<OrvaneCloud> {
public:
    struct PushData {
        bool manual = false;
        std::string data;
    };
    struct DevicePushData {
        std::string deviceId;
        std::string data;
    };
    using AuthCallback = Cloud::AuthCallback;
    using DataCallback = Cloud::DataCallback;

    virtual ~OrvaneCloud() = default;
    virtual AuthCallback getAuthCallback();
    virtual void setAuthCallback(AuthCallback callback);
    virtual DataCallback getPullDataCallback();
    virtual void setPullDataCallback(DataCallback callback);
    virtual DataCallback getPushDataCallback();
    virtual void setPushDataCallback(DataCallback callback);
    virtual DataCallback getPullDeviceDataCallback();
    virtual void setPullDeviceDataCallback(DataCallback callback);
    virtual DataCallback getPushDeviceDataCallback();
    virtual void setPushDeviceDataCallback(DataCallback callback);

    // The first call of the process sets the app id (an empty one leaves it unset). Against the
    // stored app id: none stored, it is stored; another one stored, the identity is cleared. A token
    // an older release left in the plain store moves to the secure store first.
    void start(const std::string& appId);
    // A user id and a token are stored.
    bool isAuthorized() const;
    bool isTokenExpired() const;

    void authFacebook(const std::string& fbUserId, const std::string& fbToken);
    void pullData();
    void pushData(const PushData& push);
    void pullDeviceData(const std::string& deviceId);
    void pushDeviceData(const DevicePushData& push);

    std::string getAppId() const;
    std::string getUserId() const;
    std::string getToken() const;
    // Always empty: the client signs device requests itself.
    std::string sign() const;

private:
    friend class Singleton<OrvaneCloud>;
    OrvaneCloud() = default;

    // One kind of push: the one being sent, and the one waiting behind it.
    template <typename Push>
    struct Line {
        Push inFlight;
        Push queued;
    };
    using DataSlot = DataCallback OrvaneCloud::*;

    std::string currentAppId() const;
    DataCallback callbackOf(DataSlot slot) const;
    void setCallbackOf(DataSlot slot, DataCallback callback);

    // Whether the request lacks what it needs; the refusal has then gone to its callback.
    bool refusedUserRequest(DataSlot slot) const;
    bool refused(const PushData& push) const;
    bool refused(const DevicePushData& push) const;

    // Sends the push now, or has it wait when one of its kind is on the way.
    template <typename Push>
    void enqueue(Line<Push> OrvaneCloud::*line, const Push& push);
    // The push's result: the one in flight is done, its callback runs, then the waiting one goes.
    template <typename Push>
    void onPushResult(Line<Push> OrvaneCloud::*line, DataSlot slot, Cloud::Data result);
    // The waiting push goes once nothing is in flight; one refused by then gives way to the next.
    template <typename Push>
    void sendWaiting(Line<Push> OrvaneCloud::*line);
    void send(const PushData& push);
    void send(const DevicePushData& push);
    void onLogin(Cloud::AuthData result);

    mutable std::mutex mutex_;
    std::string appId_;
    Line<PushData> pushes_;
    Line<DevicePushData> devicePushes_;
    AuthCallback authCallback_;
    DataCallback pullDataCallback_;
    DataCallback pushDataCallback_;
    DataCallback pullDeviceDataCallback_;
    DataCallback pushDeviceDataCallback_;
};

}  // namespace nimbo
