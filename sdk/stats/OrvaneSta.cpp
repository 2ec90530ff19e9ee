#include "sdk/stats/OrvaneSta.h"

#include <climits>
#include <ctime>
#include <type_traits>
#include <utility>

#include "sdk/config/AppConfig.h"
#include "sdk/config/RecordText.h"
#include "sdk/core/CheckedNumbers.h"
#include "sdk/core/Console.h"
#include "sdk/core/DeviceInfoManager.h"
#include "sdk/core/StringUtil.h"
#include "sdk/core/UserDefaultManager.h"
#include "sdk/core/network/HttpClient.h"
#include "sdk/stats/HttpQueue.h"
#include "sdk/stats/IPServer.h"

namespace nimbo {

const char* const adType_banner = "banner";
const char* const adType_hbanner = "hbanner";
const char* const adType_interstitial = "screen";
const char* const adType_rewardedvideo = "rewardedvideo";
const char* const adType_native = "native";
const char* const adType_spread = "spread";
const char* const adType_bbanner = "bbanner";
const char* const adType_splash = "splash";
const char* const action_adShow = "show";
const char* const action_adClick = "click";
const char* const action_adComplete = "finish";
const char* const adType_ad = "ad";
const char* const adType_gift = "gift";
const char* const adType_iap = "iap";
const char* const action_heart = "heart";
const char* const action_ask_heart = "ask_heart";
const char* const action_accept_heart = "accept_heart";
const char* const action_messager = "messager";
const char* const action_spread = "spread";

namespace {

// The per-install counters.
constexpr char kInstallDate[] = "sta_install_date";
constexpr char kPlayTimes[] = "sta_playtimes";
constexpr char kLastOpenTime[] = "sta_last_open_time";
constexpr char kOpenDay[] = "sta_open_day";
constexpr char kOpenDayCont[] = "sta_open_day_cont";
constexpr char kVersion[] = "sta_version";
constexpr char kAbVersion[] = "sta_ab";
constexpr char kPushToken[] = "sta_push_token";
constexpr char kAttributionNetwork[] = "sta_attr_network";
constexpr char kPay[] = "sta_pay";
constexpr char kFbUser[] = "sta_fb_user";
constexpr char kLevelPlay[] = "sta_level_play";
constexpr char kLevelPlayDaily[] = "sta_level_play_daily";
constexpr char kAdClicks[] = "sta_ad_clicks";
constexpr char kAdClicksDaily[] = "sta_ad_clicks_daily";
constexpr char kAdCompleteds[] = "sta_ad_completeds";
constexpr char kAdCompletedsDaily[] = "sta_ad_completeds_daily";
constexpr char kConsume[] = "sta_consume";
constexpr char kConsumeLevel[] = "sta_consume_level";
constexpr char kLevelPassed[] = "sta_level_passed";
constexpr char kLastPassed[] = "sta_last_passed";

constexpr int kSecondsPerDay = 86400;
constexpr int kAdTypes = 8;

UserDefaultManager* store() {
    return UserDefaultManager::getInstance();
}

std::string keyOf(const char* stem, int number) {
    return StringUtil::format("%s_%d", stem, number);
}

std::string keyOf(const char* stem, int level, int kind) {
    return StringUtil::format("%s_%d_%d", stem, level, kind);
}

// Truncations toward zero, held within int.
int truncated(double value) {
    return checked::truncate<int>(value);
}

int truncated(std::int64_t value) {
    return checked::narrow<int>(value);
}

int plusOne(int value) {
    return value == INT_MAX ? value : value + 1;
}

// A stored counter plus one, held within int.
void increment(const std::string& key) {
    store()->setIntegerForKey(key.c_str(), plusOne(store()->getIntegerForKey(key.c_str(), 0)));
}

bool known(OrvaneSta::AdType type) {
    return type >= 0 && type < kAdTypes;
}

using Document = OrvaneSta::Document;

std::shared_ptr<Document> emptyObject() {
    auto document = std::make_shared<Document>();
    document->SetObject();
    return document;
}

// An extra JSON text as a document: only a text of at least 3 characters that parses to an object;
// anything else counts as absent (null).
std::shared_ptr<Document> extraDocument(const char* text) {
    if (!text || std::char_traits<char>::length(text) < 3) {
        return nullptr;
    }
    auto document = std::make_shared<Document>();
    if (!JsonUtil::parse(*document, text) || !document->IsObject()) {
        return nullptr;
    }
    return document;
}

// Members are appended: a name the caller's extra JSON already holds is added a second time.
void addText(Document& document, const char* name, const std::string& value) {
    auto& allocator = document.GetAllocator();
    document.AddMember(nbjson::Value(name, allocator), nbjson::Value(value.c_str(), allocator), allocator);
}

void addInt(Document& document, const char* name, int value) {
    auto& allocator = document.GetAllocator();
    document.AddMember(nbjson::Value(name, allocator), nbjson::Value(value), allocator);
}

void addNumber(Document& document, const char* name, double value) {
    auto& allocator = document.GetAllocator();
    document.AddMember(nbjson::Value(name, allocator), nbjson::Value(value), allocator);
}

void addBool(Document& document, const char* name, bool value) {
    auto& allocator = document.GetAllocator();
    document.AddMember(nbjson::Value(name, allocator), nbjson::Value(value), allocator);
}

std::string textOf(const char* text) {
    return text ? text : "";
}

// A copy of an optional text, kept as "absent" or as its characters.
struct OptionalText {
    bool present = false;
    std::string text;

    explicit OptionalText(const char* value) : present(value != nullptr), text(textOf(value)) {}
    const char* get() const { return present ? text.c_str() : nullptr; }
};

}  // namespace

// Records of the boundary.

std::string OrvaneSta::_Notification::toString() const {
    if (title.empty() && body.empty() && userInfo.empty()) {
        return "{}";
    }
    return RecordText::object("OrvaneSta", [this](JsonWriter& writer) {
        bool ok = true;
        if (!title.empty()) {
            ok = ok && writer.Key("title") &&
                 writer.String(title.data(), static_cast<nbjson::SizeType>(title.size()));
        }
        if (!body.empty()) {
            ok = ok && writer.Key("body") &&
                 writer.String(body.data(), static_cast<nbjson::SizeType>(body.size()));
        }
        if (!userInfo.empty()) {
            ok = ok && writer.Key("userInfo") && writer.StartObject();
            for (const auto& [key, value] : userInfo) {
                ok = ok && writer.Key(key.data(), static_cast<nbjson::SizeType>(key.size()));
                if (value.isBool()) {
                    ok = ok && writer.Bool(value.getBool());
                } else if (value.isInt()) {
                    ok = ok && writer.Int(value.getInt());
                } else if (value.isDouble()) {
                    ok = ok && writer.Double(value.getDouble());
                } else if (value.isString()) {
                    ok = ok && writer.String(value.getString());
                } else {
                    ok = ok && writer.Null();
                }
            }
            ok = ok && writer.EndObject();
        }
        return ok;
    });
}

OrvaneSta::_Token::_Token(const char* text) : _Token(parseToken(text)) {}

OrvaneSta::_Token OrvaneSta::_Token::parseToken(const char* text) {
    // Tokens come back from the Java side's ad code; whatever it hands over, a text that is not a
    // token is silently no token.
    if (!text || std::char_traits<char>::length(text) < 3) {
        return _Token();
    }
    nbjson::Document document;
    if (!JsonUtil::parse(document, text) || !document.IsObject()) {
        return _Token();
    }
    const auto id = document.FindMember("id");
    const auto level = document.FindMember("level");
    if (id == document.MemberEnd() || level == document.MemberEnd() || !id->value.IsInt() ||
        !level->value.IsInt()) {
        return _Token();
    }
    return _Token(id->value.GetInt(), level->value.GetInt());
}

std::string OrvaneSta::_Token::toString() const {
    if (!isValid()) {
        return "";
    }
    return RecordText::object("OrvaneSta", [this](JsonWriter& writer) {
        return writer.Key("id") && writer.Int(id) && writer.Key("level") && writer.Int(level);
    });
}

std::string OrvaneSta::_NetworkInfo::toString() const {
    return RecordText::object("OrvaneSta", [this](JsonWriter& writer) {
        bool ok = writer.Key("succeed") && writer.Bool(succeed) && writer.Key("response_code") &&
                  writer.Int(truncated(response_code)) && writer.Key("url") &&
                  writer.String(url.data(), static_cast<nbjson::SizeType>(url.size()));
        if (succeed) {
            ok = ok && writer.Key("time_connect") && writer.Double(time_connect) &&
                 writer.Key("time_pre_transfer") && writer.Double(time_pre_transfer) &&
                 writer.Key("time_start_transfer") && writer.Double(time_start_transfer) &&
                 writer.Key("time_total") && writer.Double(time_total) && writer.Key("speed_download") &&
                 writer.Double(speed_download);
        } else {
            ok = ok && writer.Key("error_message") &&
                 writer.String(error_message.data(), static_cast<nbjson::SizeType>(error_message.size()));
        }
        return ok;
    });
}

// Serialisation.

template <typename Body>
auto OrvaneSta::serialized(Body body) -> decltype(body()) {
    using Result = decltype(body());
    std::unique_lock<std::recursive_mutex> lock(mutex_);
    if (pending_) {
        return body();  // within another operation, which builds the records
    }
    std::vector<Action> actions;
    pending_ = &actions;
    auto run = [this, &lock, &actions] {
        pending_ = nullptr;
        lock.unlock();
        for (const Action& action : actions) {
            action();
        }
    };
    try {
        if constexpr (std::is_void_v<Result>) {
            body();
            run();
        } else {
            Result result = body();
            run();
            return result;
        }
    } catch (...) {
        pending_ = nullptr;
        throw;
    }
}

void OrvaneSta::later(Action action) {
    if (pending_) {
        pending_->push_back(std::move(action));
    } else {
        action();  // outside any operation: nothing is held
    }
}

OrvaneSta::~OrvaneSta() = default;

int OrvaneSta::getFirstLevelId() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return firstLevelId;
}

void OrvaneSta::setFirstLevelId(int level) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    firstLevelId = level;
}

int OrvaneSta::getLevelId() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return levelId;
}

// Start and life cycle.

void OrvaneSta::start(const char* appId, const char* deviceId, const char* appVersion, const char* abVersion,
                      const char* extraJson) {
    serialized([&] {
        Sta* sta = Sta::getInstance();
        if (!sta->getAppId().empty()) {
            Console::log("[err] OrvaneSta has started already!");
            return;
        }
        DeviceInfoManager* device = DeviceInfoManager::getInstance();
        std::string id = textOf(appId);
        const std::string configured = device->getAppInfoForKey("OrvaneStaAppID");
        if (!configured.empty()) {
            id = configured;
        }
        sta->start(id.c_str(), deviceId, appVersion);
        HttpQueue::getInstance()->start();
        if (device->getAppInfoForKey("OrvaneStaIPOff") != "1") {
            // Its listener may run at once, so the lookup starts outside the mutex.
            later([] {
                IPServer* lookup = IPServer::getInstance();
                if (!lookup->isRunning() && !lookup->status()) {
                    lookup->start();
                }
            });
        }
        onAppLaunch(abVersion, extraJson);
    });
}

void OrvaneSta::onAppLaunch(const char* abVersion, const char* extraJson) {
    serialized([&] {
        const double now = Sta::getTimeSinceEpoch();
        const double installed = store()->getDoubleForKey(kInstallDate, 0.0);
        if (installed <= 0.0) {
            store()->setDoubleForKey(kInstallDate, now);
            store()->flush();
            Console::log("OrvaneSta: New User!");
        } else if (!(now > installed) || now - installed < 1.0) {
            Console::log("OrvaneSta: New User!");
        }
        const int played = store()->getIntegerForKey(kPlayTimes, 0);
        const int starts = plusOne(played);
        store()->setIntegerForKey(kPlayTimes, starts);
        checkAppOpenDay();
        if (AppConfig::getInstance()->getStaIsRetention()) {
            const bool pay = isPay();
            const bool fbUser = isFBLogin();
            later([pay, fbUser] { Sta::getInstance()->onEventStart(pay, fbUser); });
        }
        const std::string current = Sta::getInstance()->getAppVersion();
        const bool changed = store()->getStringForKey(kVersion, "") != current;
        const bool early = starts < 3;
        if (!changed && !early) {
            if (std::shared_ptr<Document> extra = extraDocument(extraJson)) {
                sendData(std::move(extra));
            }
        } else {
            std::shared_ptr<Document> document = extraDocument(extraJson);
            if (!document) {
                document = emptyObject();
            }
            if (changed) {
                addText(*document, "version", current);
                store()->setStringForKey(kVersion, current);
            }
            if (early) {
                const double time = Sta::getTimeSinceEpoch();
                if (played == 0) {
                    addText(*document, "first_version", current);
                    addNumber(*document, "first_start", time);
                } else if (starts == 2) {
                    addText(*document, "second_version", current);
                    addNumber(*document, "second_start", time);
                }
            }
            if (pushTokenPending) {
                uploadRemotePushToken(document.get());
            }
            uploadABTest(abVersion, document.get());
            sendData(std::move(document));
        }
        if (pushTokenPending) {
            uploadRemotePushToken(nullptr);
        }
        uploadABTest(abVersion, nullptr);
        uploadDeviceInfo();
        store()->flush();
    });
}

void OrvaneSta::pause() {
    Sta::getInstance()->pause();
    HttpQueue::getInstance()->pause();
}

void OrvaneSta::resume() {
    Sta::getInstance()->resume();
    HttpQueue::getInstance()->resume();
}

void OrvaneSta::onAppDidEnterBackground() {
    if (Sta::getInstance()->getAppId().empty()) {
        Console::log("[err] Call onAppDidEnterBackground before OrvaneSta::start!");
    }
}

void OrvaneSta::onAppDidEnterForeground() {
    serialized([this] {
        if (checkAppOpenDay()) {
            store()->flush();
        }
        if (Sta::getInstance()->getAppId().empty()) {
            Console::log("[err] Call onAppDidEnterForeground before OrvaneSta::start!");
            return;
        }
        later([] { Sta::getInstance()->onEventEnterForeground(); });
    });
}

// Switches.

bool OrvaneSta::countryListed(bool& computed, bool& result, const std::string& countries) {
    if (computed) {
        return result;
    }
    computed = true;
    const std::string country = StringUtil::toupper(Sta::getCountryCode().c_str());
    const std::string list = StringUtil::toupper(StringUtil::trimAll(countries.c_str()).c_str());
    std::vector<std::string> pieces;
    StringUtil::split(list.c_str(), ",", pieces);
    result = false;
    for (const std::string& piece : pieces) {
        if (!piece.empty() && piece == country) {
            result = true;
            break;
        }
    }
    return result;
}

bool OrvaneSta::shouldTrackAD() {
    return serialized([this] {
        AppConfig* config = AppConfig::getInstance();
        if (!config->getStaIsAdOn()) {
            return false;  // nothing decided: the answer follows the configuration
        }
        return countryListed(adTrackingComputed, adTrackingResult, config->getStaCountries());
    });
}

bool OrvaneSta::shouldTrackADPresent() {
    return AppConfig::getInstance()->getStaIsAdPresentOn();
}

bool OrvaneSta::isTAOn() {
    return serialized([this] {
        AppConfig* config = AppConfig::getInstance();
        if (!config->getStaIsTAOn()) {
            return false;
        }
        return countryListed(taComputed, taResult, config->getStaTACountries());
    });
}

// The data record.

void OrvaneSta::sendData(std::shared_ptr<Document> document) {
    if (!deviceInfoSent) {
        deviceInfoSent = true;
        DeviceInfoManager* device = DeviceInfoManager::getInstance();
        addText(*document, "lang", StringUtil::tolower(device->getLanguageCode().c_str()));
        addInt(*document, "timezone", truncated(device->localTimeZoneSecondsFromGMT()));
        for (const auto& [key, value] : pendingData) {
            addText(*document, key.c_str(), value);
        }
        pendingData.clear();
    }
    later([document = std::move(document)] { Sta::getInstance()->onEventData(*document); });
}

void OrvaneSta::onEventData(Document& document) {
    serialized([this, &document] {
        auto copy = std::make_shared<Document>();
        copy->CopyFrom(document, copy->GetAllocator());
        sendData(std::move(copy));
    });
}

void OrvaneSta::uploadDeviceInfo() {
    serialized([this] {
        if (!deviceInfoSent) {
            sendData(emptyObject());
        }
    });
}

void OrvaneSta::uploadRemotePushToken(const std::string& token) {
    serialized([this, &token] {
        if (token == store()->getStringForKey(kPushToken, "")) {
            return;
        }
        store()->setStringForKey(kPushToken, token);
        store()->flush();
        if (!Sta::getInstance()->getAppId().empty()) {
            uploadRemotePushToken(nullptr);
        } else {
            pushTokenPending = true;
        }
    });
}

void OrvaneSta::uploadRemotePushToken(Document* document) {
    serialized([this, document] {
        const std::string token = store()->getStringForKey(kPushToken, "");
        if (Sta::getInstance()->getAppId().empty() || token.empty()) {
            return;
        }
        if (document) {
            addText(*document, "fcm_token", token);
            return;
        }
        std::shared_ptr<Document> record = emptyObject();
        addText(*record, "fcm_token", token);
        sendData(std::move(record));
    });
}

void OrvaneSta::uploadABTest(const char* abVersion, Document* document) {
    serialized([this, abVersion, document] {
        if (!abVersion || store()->getStringForKey(kAbVersion, "") == abVersion) {
            return;
        }
        store()->setStringForKey(kAbVersion, abVersion);
        if (document) {
            addText(*document, "ab_version", abVersion);
            return;
        }
        std::shared_ptr<Document> record = emptyObject();
        addText(*record, "ab_version", abVersion);
        sendData(std::move(record));
    });
}

// Events.

void OrvaneSta::onPlayLevel(int level, const char* extraJson) {
    serialized([&] {
        levelId = level;
        if (isLevelPassed(level)) {
            return;  // replays of passed levels are not recorded
        }
        const bool pay = isPay();
        const bool fbUser = isFBLogin();
        std::shared_ptr<Document> extra = extraDocument(extraJson);
        later([pay, level, fbUser, extra] {
            Sta::getInstance()->onEventEnterLevel(pay, level, fbUser, extra.get());
        });
    });
}

void OrvaneSta::onLevelEnd(int level, bool win, int moves, const char* extraJson) {
    serialized([&] {
        levelId = -1;
        checkAppOpenDay();
        increment(kLevelPlay);
        increment(kLevelPlayDaily);
        store()->flush();
        const bool passed = isLevelPassed(level);
        // The level's consumption totals, whole.
        auto used = [this, level](GameConsume kind) {
            return truncated(double{getLevelConsume(kind, level)});
        };
        AppConfig* config = AppConfig::getInstance();
        if (win) {
            const int played = store()->getIntegerForKey(kPlayTimes, 0);
            if (played < 3 || !passed) {
                std::shared_ptr<Document> document = emptyObject();
                if (!passed) {
                    addInt(*document, "max_level", level);
                    store()->setBoolForKey(keyOf(kLevelPassed, level).c_str(), true);
                    store()->setIntegerForKey(kLastPassed, level);
                    store()->flush();
                }
                if (played == 2) {
                    addInt(*document, "second_level", level);
                } else if (played == 1) {
                    addInt(*document, "first_level", level);
                }
                sendData(std::move(document));
            }
            if (passed) {
                return;
            }
        } else {
            if (passed) {
                return;
            }
            const int last = store()->getIntegerForKey(kLastPassed, -1);
            const bool beyondFrontier = last == -1 ? level > firstLevelId - 1 : level > last;
            if (config->getStaIsLastFalls() && beyondFrontier) {
                const int hp = used(Hp);
                const int gold = used(GoldHp);
                const int video = used(VideoHp);
                if (hp >= 1 || gold >= 1 || video >= 1) {
                    std::shared_ptr<Document> document = emptyObject();
                    if (hp >= 1) {
                        addInt(*document, "last_lost_used_hp", hp);
                    }
                    if (gold >= 1) {
                        addInt(*document, "last_lost_used_gold_hp", gold);
                    }
                    if (video >= 1) {
                        addInt(*document, "last_lost_used_video_hp", video);
                    }
                    sendData(std::move(document));
                }
            }
        }
        if (config->getStaIsLevelOn() && config->getStaIsPassedFalls()) {
            const Sta::LevelStatus status = win ? Sta::LevelWin : Sta::LevelLose;
            const bool pay = isPay();
            const bool fbUser = isFBLogin();
            const int hp = used(Hp);
            const int gold = used(GoldHp);
            const int video = used(VideoHp);
            std::shared_ptr<Document> extra = extraDocument(extraJson);
            later([=] {
                Sta::getInstance()->onEventLevel(level, status, pay, fbUser, hp, gold, video, moves,
                                                 extra.get());
            });
        }
    });
}

void OrvaneSta::onQuitLevel(int level, const char* extraJson) {
    serialized([&] {
        const bool pay = isPay();
        const bool fbUser = isFBLogin();
        std::shared_ptr<Document> extra = extraDocument(extraJson);
        later([=] {
            Sta::getInstance()->onEventLevel(level, Sta::LevelQuit, pay, fbUser, 0, 0, 0, 0, extra.get());
        });
    });
}

void OrvaneSta::onConsume(GameConsume kind, float value, int level) {
    serialized([&] {
        const float total = getConsume(kind) + value;
        setConsume(kind, total);
        // -1 means no level here.
        if (level != -1 && !isLevelPassed(level)) {
            setLevelConsume(kind, level, getLevelConsume(kind, level) + value);
        }
        if (kind == Hp) {
            std::shared_ptr<Document> document = emptyObject();
            addInt(*document, "play_num", truncated(double{total}));
            sendData(std::move(document));
        }
        store()->flush();
    });
}

void OrvaneSta::onConsumeProp(int itemId, int count, int level) {
    serialized([&] {
        const int resolved = getLevelId(level);
        if (count < 1 || isLevelPassed(resolved)) {
            return;
        }
        later([=] { Sta::getInstance()->onEventConsumeProp(itemId, count, resolved); });
    });
}

void OrvaneSta::tokenAdEvent(const char* action, const std::string& token, const char* sdkId) {
    serialized([&] {
        if (!shouldTrackAD() || token.size() < 3) {
            return;
        }
        const _Token parsed(token.c_str());
        if (!parsed.isValid()) {
            return;
        }
        const bool pay = isPay();
        const OptionalText sdk(sdkId);
        later([=] {
            Sta::getInstance()->onEventAdAction(action, adType_ad, sdk.get(), pay, parsed.id, parsed.level);
        });
    });
}

void OrvaneSta::onAdShow(const std::string& token, const char* sdkId) {
    tokenAdEvent(action_adShow, token, sdkId);
}

void OrvaneSta::onAdClick(const std::string& token, const char* sdkId) {
    tokenAdEvent(action_adClick, token, sdkId);
}

void OrvaneSta::onAdCompleted(const std::string& token, const char* sdkId) {
    tokenAdEvent(action_adComplete, token, sdkId);
}

void OrvaneSta::uiAdEvent(const char* action, int id, bool iap, int level) {
    serialized([&] {
        if (!shouldTrackAD()) {
            return;
        }
        const int resolved = getLevelId(level);
        const bool pay = isPay();
        later([=] {
            Sta::getInstance()->onEventAdAction(action, iap ? adType_iap : adType_gift, nullptr, pay, id,
                                                resolved);
        });
    });
}

void OrvaneSta::onShowUI(int id, bool iap, int level) {
    uiAdEvent(action_adShow, id, iap, level);
}

void OrvaneSta::onClickUI(int id, bool iap, int level) {
    uiAdEvent(action_adClick, id, iap, level);
}

void OrvaneSta::onAdClick(AdType type) {
    if (type != Interstitial) {
        return;
    }
    serialized([this, type] {
        checkAppOpenDay();
        increment(keyOf(kAdClicksDaily, type));
        increment(keyOf(kAdClicks, type));
        store()->flush();
    });
}

void OrvaneSta::onAdCompleted(AdType type) {
    if (type != RewardedVideo) {
        return;
    }
    serialized([this, type] {
        checkAppOpenDay();
        increment(keyOf(kAdCompletedsDaily, type));
        increment(keyOf(kAdCompleteds, type));
        store()->flush();
    });
}

void OrvaneSta::onAdPresent(int adId, AdType type, bool isShow, const char* sdkId) {
    serialized([&] {
        if (!shouldTrackAD() || !AppConfig::getInstance()->getStaIsAdPresentOn()) {
            return;
        }
        if (!known(type)) {
            Console::log("error: onAdFill:adtype=%d,eventId=%d", static_cast<int>(type), -1);
            return;
        }
        const int eventId = getAdPresentEventId(type);
        const char* mode = convertAdType(type);
        if (eventId == -1 || *mode == '\0') {
            Console::log("error: onAdFill:adtype=%d,eventId=%d", static_cast<int>(type), eventId);
            return;
        }
        const OptionalText sdk(sdkId);
        later([=] { Sta::getInstance()->onEventAdPresent(mode, sdk.get(), adId, eventId, isShow); });
    });
}

void OrvaneSta::onAdPresent(const std::string& token, AdType type, bool isShow, const char* sdkId) {
    if (token.size() < 3) {
        return;
    }
    const _Token parsed(token.c_str());
    if (parsed.isValid()) {
        onAdPresent(parsed.id, type, isShow, sdkId);
    }
}

int OrvaneSta::getAdPresentEventId(AdType type) {
    return serialized([this, type] {
        if (!known(type)) {
            return -1;
        }
        int& eventId = presentEventIds[static_cast<int>(type)];
        eventId = plusOne(eventId);
        return eventId;
    });
}

bool OrvaneSta::onBannerLoaded(const std::string& /*token*/, bool kind, const char* /*sdkId*/) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    bannerLoaded[kind ? 1 : 0] = true;
    return false;
}

void OrvaneSta::onBannerFailToLoad(const std::string& /*token*/, bool kind) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    bannerLoaded[kind ? 1 : 0] = false;
}

bool OrvaneSta::onShowBanner(const std::string& token, bool kind, const char* /*sdkId*/) {
    const _Token parsed(token.c_str());
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    shownBannerToken[kind ? 1 : 0] = parsed;
    return false;
}

void OrvaneSta::onHideBanner(bool kind) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    shownBannerToken[kind ? 1 : 0] = _Token();
}

void OrvaneSta::onPay(float value, int payId, int level, Sta::IapType type, const char* extraJson) {
    serialized([&] {
        if (type == 0) {
            setIsPay(true);
        }
        const int resolved = getLevelId(level);
        std::shared_ptr<Document> extra = extraDocument(extraJson);
        later([=] { Sta::getInstance()->onEventPay(value, payId, resolved, type, extra.get()); });
    });
}

void OrvaneSta::setIsPay(bool paying) {
    serialized([this, paying] {
        if (paying == store()->getBoolForKey(kPay, false)) {
            return;
        }
        store()->setBoolForKey(kPay, paying);
        store()->flush();
        if (paying) {
            std::shared_ptr<Document> document = emptyObject();
            addBool(*document, "pay", true);
            sendData(std::move(document));
        }
    });
}

void OrvaneSta::onFBLogin(int level) {
    serialized([this, level] {
        if (store()->getBoolForKey(kFbUser, false)) {
            return;
        }
        store()->setBoolForKey(kFbUser, true);
        store()->flush();
        std::shared_ptr<Document> document = emptyObject();
        addBool(*document, "fb_user", true);
        addInt(*document, "fb_level_id", getLevelId(level));
        sendData(std::move(document));
    });
}

void OrvaneSta::onFBLogout() {
    serialized([this] {
        if (!store()->getBoolForKey(kFbUser, false)) {
            return;
        }
        store()->setBoolForKey(kFbUser, false);
        store()->flush();
        std::shared_ptr<Document> document = emptyObject();
        addBool(*document, "fb_user", false);
        sendData(std::move(document));
    });
}

void OrvaneSta::onFBSpread(const std::string& version) {
    serialized([this, &version] {
        std::shared_ptr<Document> document = emptyObject();
        addNumber(*document, "fb_spread_time", Sta::getTimeSinceEpoch());
        if (!version.empty()) {
            addText(*document, "fb_spread_version", version);
        }
        sendData(std::move(document));
    });
}

void OrvaneSta::socialAction(const char* action, int level, int count, int way, bool sent) {
    serialized([&] {
        const bool pay = isPay();
        const int resolved = getLevelId(level);
        later([=] { Sta::getInstance()->onEventAction(action, pay, resolved, count, way, sent); });
    });
}

void OrvaneSta::onFBSendGives(int count, int level) {
    socialAction(action_heart, level, count, 0, true);
}

void OrvaneSta::onFBRequestHearts(int count, int level) {
    socialAction(action_ask_heart, level, count, 0, true);
}

void OrvaneSta::onFBAcceptHearts(int count, int level) {
    socialAction(action_accept_heart, level, count, 0, true);
}

void OrvaneSta::onFBMessengerInvites(int way, bool sent, int level) {
    socialAction(action_messager, level, 0, way, sent);
}

void OrvaneSta::onFBInvites(int level) {
    socialAction(action_spread, level, 0, 0, true);
}

void OrvaneSta::onPage(const std::string& page) {
    serialized([this, &page] {
        if (store()->getIntegerForKey(kLastPassed, -1) != -1) {
            return;
        }
        std::shared_ptr<Document> document = emptyObject();
        addText(*document, "last_page_id", page);
        sendData(std::move(document));
    });
}

void OrvaneSta::onUserData(const char* json) {
    serialized([this, json] {
        if (std::shared_ptr<Document> document = extraDocument(json)) {
            sendData(std::move(document));
        }
    });
}

void OrvaneSta::onAttributionChanged(const std::string& network) {
    serialized([this, &network] {
        if (store()->getStringForKey(kAttributionNetwork, "").empty()) {
            store()->setStringForKey(kAttributionNetwork, network);
            store()->flush();
        }
        if (Sta::getInstance()->getAppId().empty()) {
            // The first data record of the run carries it.
            pendingData["network"] = network;
            return;
        }
        std::shared_ptr<Document> document = emptyObject();
        addText(*document, "network", network);
        sendData(std::move(document));
    });
}

void OrvaneSta::onEvent(int eventId, int level, const char* extraJson) {
    serialized([&] {
        const bool pay = isPay();
        const int resolved = getLevelId(level);
        std::shared_ptr<Document> extra = extraDocument(extraJson);
        later([=] { Sta::getInstance()->onEvent(eventId, pay, resolved, extra.get()); });
    });
}

void OrvaneSta::onActivity(int activityId, Sta::ActivityOp op, int count, int day, int level,
                           const char* extraJson) {
    serialized([&] {
        int openDay = day;
        if (openDay == 0) {
            if (checkAppOpenDay()) {
                store()->flush();
            }
            openDay = store()->getIntegerForKey(kOpenDay, 1);
        }
        const int resolved = getLevelId(level);
        std::shared_ptr<Document> extra = extraDocument(extraJson);
        later([=] {
            Sta::getInstance()->onEventActivity(activityId, op, count, openDay, resolved, extra.get());
        });
    });
}

void OrvaneSta::onBonus(const char* type, double balance) {
    Sta::getInstance()->onBonus(type, balance);
}

void OrvaneSta::onEventModelEnter(const char* name, const char* extraJson) {
    serialized([&] {
        const bool pay = isPay();
        const bool fbUser = isFBLogin();
        const OptionalText mod(name);
        std::shared_ptr<Document> extra = extraDocument(extraJson);
        later([=] { Sta::getInstance()->onEventModelEnter(mod.get(), pay, fbUser, extra.get()); });
    });
}

void OrvaneSta::onEventModelLeave(const char* name, const char* extraJson) {
    serialized([&] {
        const bool pay = isPay();
        const bool fbUser = isFBLogin();
        const OptionalText mod(name);
        std::shared_ptr<Document> extra = extraDocument(extraJson);
        later([=] { Sta::getInstance()->onEventModelLeave(mod.get(), pay, fbUser, extra.get()); });
    });
}

void OrvaneSta::onEventModelAward(const char* name, const char* extraJson) {
    serialized([&] {
        const bool pay = isPay();
        const bool fbUser = isFBLogin();
        const OptionalText mod(name);
        std::shared_ptr<Document> extra = extraDocument(extraJson);
        later([=] { Sta::getInstance()->onEventModelAward(mod.get(), pay, fbUser, extra.get()); });
    });
}

void OrvaneSta::onUserReviews(const std::string& content, int star, int level) {
    serialized([&] {
        const int resolved = getLevelId(level);
        later([=] { Sta::getInstance()->onEventUserReviews(content.c_str(), star, resolved); });
    });
}

void OrvaneSta::clientPushAwoke(Sta::NoticeType /*type*/, double /*time*/, double /*awakeTime*/) {}

std::string OrvaneSta::getToken(int id, int level) {
    return _Token(id, getLevelId(level)).toString();
}

void OrvaneSta::forwardHttpGet(const char* url) {
    if (!url) {
        return;
    }
    Console::log("forwardHttpGet:%s", url);
    HttpQueue::getInstance()->add(url);
}

void OrvaneSta::forwardHttpPost(const char* url, const char* body, bool gzip) {
    if (!url) {
        return;
    }
    Console::log("forwardHttpPost:url=%s,data=%s,gzip=%d", url, body ? body : "(null)", gzip ? 1 : 0);
    HttpQueue::getInstance()->add(url, network::HttpRequest::Type::POST, textOf(body), gzip);
}

void OrvaneSta::testNetwork(std::function<void(_NetworkInfo)> callback, const char* url, int, int) {
    if (!url || !callback) {
        return;
    }
    auto request = std::make_shared<network::HttpRequest>();
    request->setRequestType(network::HttpRequest::Type::GET);
    request->setUrl(url);
    const std::string agent = DeviceInfoManager::getInstance()->getUserAgent();
    if (!agent.empty()) {
        request->setHeaders({"User-Agent: " + agent});
    }
    request->setResponseCallback([callback = std::move(callback)](
                                     network::HttpClient*, std::shared_ptr<network::HttpResponse> response) {
        _NetworkInfo info;
        info.url = response->getHttpRequest()->getUrl();
        info.succeed = response->isSucceed();
        info.response_code = response->getResponseCode();
        info.error_message = response->getErrorBuffer();
        info.time_connect = response->getConnectTime();
        info.time_pre_transfer = response->getPreTransferTime();
        info.time_start_transfer = response->getStartTransferTime();
        info.time_total = response->getTotalTime();
        info.speed_download = response->getDownloadSpeed();
        callback(info);
    });
    network::HttpClient::getInstance()->sendImmediate(request);
}

// Counters.

int OrvaneSta::getAppOpenTimes() {
    return serialized([] { return store()->getIntegerForKey(kPlayTimes, 0); });
}

void OrvaneSta::setAppOpenTimes(int times) {
    serialized([times] { store()->setIntegerForKey(kPlayTimes, times); });
}

int OrvaneSta::getAppOpenDays() {
    return serialized([this] {
        if (checkAppOpenDay()) {
            store()->flush();
        }
        return store()->getIntegerForKey(kOpenDay, 1);
    });
}

int OrvaneSta::getAppOpenDaysCont() {
    return serialized([this] {
        if (checkAppOpenDay()) {
            store()->flush();
        }
        return store()->getIntegerForKey(kOpenDayCont, 1);
    });
}

int OrvaneSta::getAppActiveDays() {
    return serialized([this] { return dayNumber(Sta::getTimeSinceEpoch()); });
}

double OrvaneSta::getAppInstallSecsFarFromNow() {
    return serialized([] {
        const double now = Sta::getTimeSinceEpoch();
        const double installed = store()->getDoubleForKey(kInstallDate, 0.0);
        if (installed <= 0.0) {
            store()->setDoubleForKey(kInstallDate, now);
            store()->flush();
            return 0.0;
        }
        return now > installed ? now - installed : 0.0;
    });
}

int OrvaneSta::getLevelPlayTimes() {
    return serialized([] { return store()->getIntegerForKey(kLevelPlay, 0); });
}

int OrvaneSta::getLevelPlayTimesDaily() {
    return serialized([] { return store()->getIntegerForKey(kLevelPlayDaily, 0); });
}

void OrvaneSta::plusLevelPlayTimes() {
    serialized([this] {
        checkAppOpenDay();
        increment(kLevelPlay);
        increment(kLevelPlayDaily);
        store()->flush();
    });
}

int OrvaneSta::getAdClicks(AdType type) {
    return serialized([type] { return store()->getIntegerForKey(keyOf(kAdClicks, type).c_str(), 0); });
}

int OrvaneSta::getAdClicksDaily(AdType type) {
    return serialized([type] { return store()->getIntegerForKey(keyOf(kAdClicksDaily, type).c_str(), 0); });
}

int OrvaneSta::getAdCompleteds(AdType type) {
    return serialized([type] { return store()->getIntegerForKey(keyOf(kAdCompleteds, type).c_str(), 0); });
}

int OrvaneSta::getAdCompletedsDaily(AdType type) {
    return serialized(
        [type] { return store()->getIntegerForKey(keyOf(kAdCompletedsDaily, type).c_str(), 0); });
}

bool OrvaneSta::isPay() {
    return serialized([] { return store()->getBoolForKey(kPay, false); });
}

bool OrvaneSta::isFBLogin() {
    return serialized([] { return store()->getBoolForKey(kFbUser, false); });
}

int OrvaneSta::getPassedLevel() {
    return serialized([] { return store()->getIntegerForKey(kLastPassed, -1); });
}

bool OrvaneSta::isLevelPassed(int level) {
    return serialized([level] { return store()->getBoolForKey(keyOf(kLevelPassed, level).c_str(), false); });
}

std::string OrvaneSta::getRemotePushToken() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return store()->getStringForKey(kPushToken, "");
}

std::string OrvaneSta::getAttributionNetwork() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return store()->getStringForKey(kAttributionNetwork, "");
}

float OrvaneSta::getConsume(GameConsume kind) {
    return serialized([kind] { return store()->getFloatForKey(keyOf(kConsume, kind).c_str(), 0.0f); });
}

void OrvaneSta::setConsume(GameConsume kind, float value) {
    serialized([kind, value] { store()->setFloatForKey(keyOf(kConsume, kind).c_str(), value); });
}

float OrvaneSta::getLevelConsume(GameConsume kind, int level) {
    return serialized(
        [kind, level] { return store()->getFloatForKey(keyOf(kConsumeLevel, level, kind).c_str(), 0.0f); });
}

void OrvaneSta::setLevelConsume(GameConsume kind, int level, float value) {
    serialized(
        [kind, level, value] { store()->setFloatForKey(keyOf(kConsumeLevel, level, kind).c_str(), value); });
}

int OrvaneSta::getLevelId(int level) {
    if (level != -1) {
        return level;
    }
    return serialized([this] {
        const int last = store()->getIntegerForKey(kLastPassed, -1);
        return last == -1 ? firstLevelId : plusOne(last);
    });
}

OrvaneSta::_Notification OrvaneSta::getLaunchNotification() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return launchNotification;
}

// The day rule.

int OrvaneSta::dayNumber(double time) {
    const double installed = store()->getDoubleForKey(kInstallDate, 0.0);
    if (installed <= 0.0) {
        store()->setDoubleForKey(kInstallDate, time);
        store()->flush();
        return 1;
    }
    if (!(time > installed)) {
        return 1;
    }
    return truncated(time - installed) / kSecondsPerDay + 1;
}

bool OrvaneSta::checkAppOpenDay() {
    return serialized([this] {
        const double now = Sta::getTimeSinceEpoch();
        const double last = store()->getDoubleForKey(kLastOpenTime, 0.0);
        if (last <= 0.0) {
            store()->setIntegerForKey(kOpenDay, 1);
            store()->setIntegerForKey(kOpenDayCont, 1);
            store()->setDoubleForKey(kLastOpenTime, now);
            return true;
        }
        if (last > now) {
            // The clock was set back: nothing counts until it passes the last counted open again.
            return false;
        }
        const int dayNow = dayNumber(Sta::getTimeSinceEpoch());
        const int sinceInstall = truncated(last - store()->getDoubleForKey(kInstallDate, 0.0));
        if (sinceInstall < -(kSecondsPerDay - 1)) {
            return false;
        }
        const int dayLast = sinceInstall / kSecondsPerDay + 1;
        if (dayLast >= dayNow) {
            return false;
        }
        // A new day has begun.
        store()->setIntegerForKey(kLevelPlayDaily, 0);
        store()->setIntegerForKey(keyOf(kAdClicksDaily, Interstitial).c_str(), 0);
        store()->setIntegerForKey(keyOf(kAdCompletedsDaily, RewardedVideo).c_str(), 0);
        const int cont = store()->getIntegerForKey(kOpenDayCont, 0);
        store()->setIntegerForKey(kOpenDayCont, dayNow == dayLast + 1 ? plusOne(cont) : 1);
        store()->setIntegerForKey(kOpenDay, plusOne(store()->getIntegerForKey(kOpenDay, 0)));
        store()->setDoubleForKey(kLastOpenTime, now);
        return true;
    });
}

// Utilities.

const char* OrvaneSta::convertAdType(AdType type) {
    static const char* const texts[kAdTypes] = {adType_banner,        adType_hbanner, adType_interstitial,
                                                adType_rewardedvideo, adType_native,  adType_spread,
                                                adType_bbanner,       adType_splash};
    return known(type) ? texts[static_cast<int>(type)] : "";
}

const char* OrvaneSta::getPlatform() {
    // Once known, the text never changes, so the pointer handed out stays valid.
    static std::mutex mutex;
    static std::string* kept = new std::string();
    std::lock_guard<std::mutex> lock(mutex);
    if (kept->empty()) {
        *kept = Sta::getPlatform();
    }
    return kept->empty() ? "" : kept->c_str();
}

int OrvaneSta::diffDays(double a, double b) {
    bool nextDay = false;
    return diffDays(a, b, nextDay);
}

int OrvaneSta::diffDays(double a, double b, bool& nextDay) {
    nextDay = false;
    if (b > a) {
        return 0;
    }
    const Sta::Date later = Sta::localDate(checked::truncate<long>(a));
    const Sta::Date earlier = Sta::localDate(checked::truncate<long>(b));
    const bool differs = later.day > earlier.day || later.month > earlier.month || later.year > earlier.year;
    if (!differs) {
        return 0;
    }
    nextDay = later.year == earlier.year && later.month == earlier.month && later.day == earlier.day + 1;
    return 1;
}

}  // namespace nimbo
