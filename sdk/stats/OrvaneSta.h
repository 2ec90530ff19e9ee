#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/core/JsonUtil.h"
#include "sdk/core/PrimeValue.h"
#include "sdk/core/Singleton.h"
#include "sdk/stats/Sta.h"

namespace nimbo {

// The texts of the ad formats, by `OrvaneSta::AdType` (the interstitial is "screen").
extern const char* const adType_banner;
extern const char* const adType_hbanner;
extern const char* const adType_interstitial;
extern const char* const adType_rewardedvideo;
extern const char* const adType_native;
extern const char* const adType_spread;
extern const char* const adType_bbanner;
extern const char* const adType_splash;
// Actions and ad types of the ad and social records.
extern const char* const action_adShow;
extern const char* const action_adClick;
extern const char* const action_adComplete;
extern const char* const adType_ad;
extern const char* const adType_gift;
extern const char* const adType_iap;
extern const char* const action_heart;
extern const char* const action_ask_heart;
extern const char* const action_accept_heart;
extern const char* const action_messager;
extern const char* const action_spread;

// The SDK's statistics façade: the one object through which the game and the Java side report what
// happens in the app. It starts the recorder, the persistent request queue and the country lookup,
// keeps the per-install counters in the SDK key-value store ("sta_" keys), decides from the app
// configuration and the player's country which ad and analytics statistics are wanted, and turns
// each event into a record of the recorder.
//
// Threads: the engine thread and Java threads call it at once. One mutex serialises every operation;
// it is held across the store's reads and writes (Java calls that never come back into native code)
// and never across a call that can: the records themselves (the recorder's filter sees each), the
// country lookup's start, and the network test's callback. Records are therefore built once an
// operation has released the mutex, in the order the operation made them.
class OrvaneSta : public Singleton<OrvaneSta> {
public:
    // Ad formats as the statistics count them.
    enum AdType : int {
        Banner = 0,
        HBanner = 1,
        Interstitial = 2,
        RewardedVideo = 3,
        Native = 4,
        Spread = 5,
        BBanner = 6,
        Splash = 7,
    };
    // Consumption kinds, named after the record keys they feed.
    enum GameConsume : int { Hp = 0, GoldHp = 1, VideoHp = 2 };

    using Document = nbjson::Document;

    // The notification that launched the app; nothing native fills it.
    struct _Notification {
        std::string title;
        std::string body;
        std::map<std::string, PrimeValue> userInfo;

        // "{}" while empty; else the members that are not empty, values typed by their kind.
        std::string toString() const;
    };

    // The ad token the Java ad code carries from a request to its later events; (-1, -1) is invalid.
    struct _Token {
        int id = -1;
        int level = -1;

        _Token() = default;
        _Token(int id_, int level_) : id(id_), level(level_) {}
        // Read from its text; any other text gives the invalid token, silently.
        explicit _Token(const char* text);
        static _Token parseToken(const char* text);

        bool isValid() const { return id != -1 && level != -1; }
        // {"id":…,"level":…}, or "" for an invalid token.
        std::string toString() const;
    };

    // The result of one network test.
    struct _NetworkInfo {
        bool succeed = false;
        std::int64_t response_code = -1;
        std::string url;
        std::string error_message;
        double time_connect = 0.0;
        double time_pre_transfer = 0.0;
        double time_start_transfer = 0.0;
        double time_total = 0.0;
        double speed_download = 0.0;

        // "succeed", "response_code", "url", then the five timings when it succeeded, else
        // "error_message".
        std::string toString() const;
    };

    virtual ~OrvaneSta();
    // The level that counts as the next one to play while none has been passed (1 unless set).
    virtual int getFirstLevelId() const;
    virtual void setFirstLevelId(int level);
    // The level being played; -1 when none.
    virtual int getLevelId() const;

    // Start and life cycle. `appId` must not be null (it may be empty); the other texts may be.
    void start(const char* appId, const char* deviceId, const char* appVersion, const char* abVersion,
               const char* extraJson);
    void pause();
    void resume();
    void onAppDidEnterBackground();
    void onAppDidEnterForeground();

    // Switches: ad statistics are wanted (configuration and country list), presentations as well,
    // and the analytics switch (configuration and its country list). The country part of the first
    // and the last is decided once per process.
    bool shouldTrackAD();
    bool shouldTrackADPresent();
    bool isTAOn();

    // The bookkeeping of one start, and the data record shared by many events.
    void onAppLaunch(const char* abVersion, const char* extraJson);
    void onEventData(Document& document);
    void uploadDeviceInfo();
    void uploadRemotePushToken(Document* document);
    void uploadRemotePushToken(const std::string& token);
    void uploadABTest(const char* abVersion, Document* document);

    // Events. A level of -1 stands for the next level to play where the operation resolves it.
    void onPlayLevel(int level, const char* extraJson);
    void onLevelEnd(int level, bool win, int moves, const char* extraJson);
    void onQuitLevel(int level, const char* extraJson);
    void onConsume(GameConsume kind, float value, int level);
    void onConsumeProp(int itemId, int count, int level);
    void onAdShow(const std::string& token, const char* sdkId);
    void onAdClick(const std::string& token, const char* sdkId);
    void onAdCompleted(const std::string& token, const char* sdkId);
    void onShowUI(int id, bool iap, int level);
    void onClickUI(int id, bool iap, int level);
    void onAdClick(AdType type);
    void onAdCompleted(AdType type);
    void onAdPresent(int adId, AdType type, bool isShow, const char* sdkId);
    void onAdPresent(const std::string& token, AdType type, bool isShow, const char* sdkId);
    int getAdPresentEventId(AdType type);
    bool onBannerLoaded(const std::string& token, bool kind, const char* sdkId);
    void onBannerFailToLoad(const std::string& token, bool kind);
    bool onShowBanner(const std::string& token, bool kind, const char* sdkId);
    void onHideBanner(bool kind);
    void onPay(float value, int payId, int level, Sta::IapType type, const char* extraJson);
    void setIsPay(bool paying);
    void onFBLogin(int level);
    void onFBLogout();
    void onFBSpread(const std::string& version);
    void onFBSendGives(int count, int level);
    void onFBRequestHearts(int count, int level);
    void onFBAcceptHearts(int count, int level);
    void onFBMessengerInvites(int way, bool sent, int level);
    void onFBInvites(int level);
    void onPage(const std::string& page);
    void onUserData(const char* json);
    void onAttributionChanged(const std::string& network);
    void onEvent(int eventId, int level, const char* extraJson);
    void onActivity(int activityId, Sta::ActivityOp op, int count, int day, int level, const char* extraJson);
    void onBonus(const char* type, double balance);
    void onEventModelEnter(const char* name, const char* extraJson);
    void onEventModelLeave(const char* name, const char* extraJson);
    void onEventModelAward(const char* name, const char* extraJson);
    void onUserReviews(const std::string& content, int star, int level);
    // A return through a local notification; not recorded.
    void clientPushAwoke(Sta::NoticeType type, double time, double awakeTime);
    // The ad token of that id and level; "" when either is -1.
    std::string getToken(int id, int level);
    // Hand a request to the persistent queue; nothing for a null URL.
    void forwardHttpGet(const char* url);
    void forwardHttpPost(const char* url, const char* body, bool gzip);
    // One GET of the URL, not queued and not retried; the callback gets its result on the SDK loop.
    void testNetwork(std::function<void(_NetworkInfo)> callback, const char* url, int, int);

    // Counters (none of them builds a record).
    int getAppOpenTimes();
    void setAppOpenTimes(int times);
    // Distinct and consecutive install days with an open, today included (at least 1), after
    // bringing the day counters up to date.
    int getAppOpenDays();
    int getAppOpenDaysCont();
    int getAppActiveDays();
    double getAppInstallSecsFarFromNow();
    int getLevelPlayTimes();
    int getLevelPlayTimesDaily();
    void plusLevelPlayTimes();
    int getAdClicks(AdType type);
    int getAdClicksDaily(AdType type);
    int getAdCompleteds(AdType type);
    int getAdCompletedsDaily(AdType type);
    bool isPay();
    bool isFBLogin();
    // The level most recently passed for the first time; -1 when none.
    int getPassedLevel();
    bool isLevelPassed(int level);
    std::string getRemotePushToken() const;
    std::string getAttributionNetwork() const;
    float getConsume(GameConsume kind);
    void setConsume(GameConsume kind, float value);
    float getLevelConsume(GameConsume kind, int level);
    void setLevelConsume(GameConsume kind, int level, float value);
    // The level itself, or for -1 the next level to play.
    int getLevelId(int level);
    // A copy of the launch notification.
    _Notification getLaunchNotification() const;

    // Advances the open-day counters when a new install day has begun since the last counted open;
    // true when it wrote anything (the caller flushes).
    bool checkAppOpenDay();

    static const char* convertAdType(AdType type);
    // The store platform's name, asked once and kept for the process.
    static const char* getPlatform();
    // Whether the local calendar date of `a` differs from that of `b`, for `a` not earlier than `b`
    // (0 when `b` is later); the flag tells whether it is the day after within one month.
    static int diffDays(double a, double b);
    static int diffDays(double a, double b, bool& nextDay);

private:
    friend class Singleton<OrvaneSta>;
    OrvaneSta() = default;

    using Action = std::function<void()>;
    // Runs `body` under the mutex; what it leaves to `later` runs once the outermost operation has
    // released it, in order.
    template <typename Body>
    auto serialized(Body body) -> decltype(body());
    void later(Action action);

    // Sends a data record (the first of the process also carries the device's language, its zone's
    // offset and the pending fields).
    void sendData(std::shared_ptr<Document> document);
    // The install-relative day number of a time; stores the install date when none is known.
    int dayNumber(double time);
    // The decided country part of a switch.
    bool countryListed(bool& computed, bool& result, const std::string& countries);
    void tokenAdEvent(const char* action, const std::string& token, const char* sdkId);
    void uiAdEvent(const char* action, int id, bool iap, int level);
    void socialAction(const char* action, int level, int count, int way, bool sent);

    mutable std::recursive_mutex mutex_;
    // The records of the operation that holds the mutex; null while none does.
    std::vector<Action>* pending_ = nullptr;

    _Notification launchNotification;
    int presentEventIds[8] = {};
    bool adTrackingResult = false;
    bool adTrackingComputed = false;
    bool taResult = false;
    bool taComputed = false;
    bool pushTokenPending = false;
    bool deviceInfoSent = false;
    bool bannerLoaded[2] = {false, false};
    _Token shownBannerToken[2];
    std::map<std::string, std::string> pendingData;
    int firstLevelId = 1;
    int levelId = -1;
};

}  // namespace nimbo
