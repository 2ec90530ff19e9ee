#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/config/RespondItem.h"
#include "sdk/core/Singleton.h"
#include "sdk/core/network/HttpResponse.h"

namespace nimbo {

class TracedItemAlertStart;
class TracedItemBannerStart;
class TracedItemInit;
class TracedItemMore;
class TracedItemNativeStart;
class TracedItemScreenStart;
class TracedItemStickeeStart;

// The SDK's one client of the ad server and of the configuration files in the storage bucket: the
// ad server's POSTs, the configuration GETs revalidated with entity tags, the proxy that serves the
// app configuration scrambled on platform 1, and the cache of the last interstitial start answer.
// It keeps no state of its own. Callbacks run on the SDK loop, except a cached interstitial answer,
// which reaches the caller at once on its own thread; the respond is valid only during the call.
class WebManager : public Singleton<WebManager> {
public:
    using Callback = std::function<void(RespondItem& respond)>;
    using ScreenCallback = std::function<void(RespondItem& respond, bool fromCache)>;
    using BodyCallback = std::function<void(RespondItem& respond, const std::string& body)>;
    using ResponseCallback =
        std::function<void(const std::shared_ptr<network::HttpResponse>& response, const std::string& text)>;

    static constexpr const char* kScreenStartCacheKey = "WebManager_cache_screen_start";

    void sendInitRequest(const TracedItemInit& body, Callback callback);
    // With cacheSeconds of 1 or more, a valid cached answer is used without a request, and a good
    // network answer with apps is cached for that long.
    void sendScreenStartRequest(const TracedItemScreenStart& body, ScreenCallback callback, int cacheSeconds);
    void sendStickeeStartRequest(const TracedItemStickeeStart& body, Callback callback);
    void sendAlertStartRequest(const TracedItemAlertStart& body, Callback callback);
    void sendBannerStartRequest(const TracedItemBannerStart& body, Callback callback);
    void sendNativeStartRequest(const TracedItemNativeStart& body, Callback callback);
    void sendMoreRequest(const TracedItemMore& body, Callback callback);
    // True while the stored expiry lies ahead and the cache file exists; a stale expiry is reset to 0.
    bool checkScreenStartCache();

    // The app configuration: through the scrambling proxy on platform 1, else the plain GET. The
    // respond is a `RespondItemAppConfig`; it succeeds only for an object that reads. `revalidate`:
    // the caller's cache of the file loaded, so the stored entity tag may ask for 304; without it
    // the whole file is fetched (a 304 would leave the caller on its packaged copy for good).
    void sendAppConfigRequest(BodyCallback callback, bool revalidate);
    void sendAppConfigRequestPlain(BodyCallback callback, bool revalidate);
    void sendAppConfigRequestEncrypted(BodyCallback callback);
    // GET of the proxy followed directly by `url`; the body unscrambled, "" on failure.
    void sendS3EncryptedResRequest(const std::string& url, ResponseCallback callback);
    // The local cross-promotion list `name`; the respond is a `RespondItemLocalCB`.
    void sendLocalCBRequest(const std::string& name, BodyCallback callback);
    // The respond is a `RespondItemRemoteConfig`; it succeeds only for an object that reads.
    // `revalidate` as for the app configuration.
    void sendRemoteConfigRequest(BodyCallback callback, bool revalidate);

    // The value of the first header line that begins exactly with `ETag: "`, up to the next quote on
    // that line; "" when there is none, it is empty, or it is not printable ASCII.
    static std::string etagOf(const std::string& headers);
    // An accepted configuration answer's entity tag (`ConfigRespond::getETag`), stored under its URL
    // and flushed; nothing for an answer without one.
    static void storeETag(const std::string& url, const std::string& etag);
    // A stored tag may go back in an If-None-Match line: printable ASCII without a quote, not empty.
    static bool isSendableETag(const std::string& etag);

private:
    friend class Singleton<WebManager>;
    WebManager() = default;
};

}  // namespace nimbo
