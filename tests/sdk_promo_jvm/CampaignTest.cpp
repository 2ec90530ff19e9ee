/*
 * Writes ad server answers as JSON text, scripts them on the loopback server and steps the
 * campaign manager through them. The text is built from the inside out: one app, then an answer
 * around a list of apps, then answerOf, which picks the members that suit the format. Answers have
 * to be scripted before launch sends the requests; the waits then pump the loop until a request
 * count or a stored flag shows that a step was taken. Singletons outlive a case, so SetUp and
 * TearDown bring the clock, the random engine and the configuration to a known state.
 */
#include "tests/sdk_promo_jvm/CampaignTest.h"

#include <cstdio>

#include "sdk/config/AppConfig.h"
#include "sdk/core/Clock.h"
#include "sdk/core/RandomHelper.h"
#include "sdk/core/UserDefaultManager.h"
#include "sdk/promo/AppManagerAux.h"
#include "tests/support/jvm/JavaHarness.h"

namespace promotest {

// A fragment without outer braces or a closing comma, because answer adds both. The time_interval
// of 120 counts minutes: 120 times 60 is the 7200 s of the restart interval.
const char kScreenKeys[] =
    R"("method":1,"frame":0,"cache":-1,"time_interval":120,"merge_interval":10,"full_delay_time":0,)"
    R"("ios_jump_mode":1,"full_store_mode":0,"full_show_mode":"once")";
const char kStickeeKeys[] =
    R"("method":1,"cache":-1,"stickee_time":0,"stickee_close":1,"time_interval":120,"merge_interval":10,)"
    R"("ios_jump_mode":1)";
const char kPlainKeys[] =
    R"("method":1,"cache":-1,"time_interval":120,"merge_interval":10,"ios_jump_mode":1)";
const char kBannerKeys[] =
    R"("method":1,"cache":-1,"time_interval":120,"merge_interval":10,"banner_time":20,"desc_interval":3,)"
    R"("ios_jump_mode":1)";

// Values are pasted in unescaped, so a key or image with a quote or backslash would break the
// JSON. With no image given the key names it too, which is the naming imagesReady relies on.
std::string app(const std::string& mode, const std::string& key, int weight, std::string image) {
    if (image.empty()) {
        image = key;
    }
    const std::string url = imageUrl(image);
    std::string own;
    if (mode == "screen") {
        own = R"("screen_url":")" + url + R"(","name":")" + key + "\"";
    } else if (mode == "stickee") {
        own = R"("stickee_url":")" + url + R"(","stickee_frame":1,"stickee_speed":100)";
    } else if (mode == "popup") {
        own = R"("name":")" + key + R"(","popup_desc":"Play","icon_url":")" + url + "\"";
    } else if (mode == "banner") {
        own = R"("name":")" + key + R"(","icon_url":")" + url + R"(","button":"Get","descriptions":["Play"])";
    } else if (mode == "native") {
        own =
            R"("name":")" + key + R"(","native_desc":"Play","button":"Get","native_img_url":")" + url + "\"";
    } else {
        own = R"("name":")" + key + R"(","icon_url":")" + url + "\"";
    }
    return R"({"package":"com.example.)" + key + R"(","store_url":"https://store/)" + key + R"(","weight":)" +
           std::to_string(weight) + "," + own + "}";
}

std::string answer(const std::string& keys, const std::vector<std::string>& apps, std::int64_t time) {
    std::string list;
    for (const std::string& a : apps) {
        list += (list.empty() ? "" : ",") + a;
    }
    return "{\"time\":" + std::to_string(time) + "," + keys + ",\"apps\":[" + list + "]}";
}

const char* keysOf(const std::string& mode) {
    if (mode == "screen") {
        return kScreenKeys;
    }
    if (mode == "stickee") {
        return kStickeeKeys;
    }
    // Popup and native share the plain members. The more-games format would get them too, so
    // answerOf handles it before asking here.
    return mode == "banner" ? kBannerKeys : kPlainKeys;
}

// The format's answer with apps of those keys (weights given or 1).
std::string answerOf(const std::string& mode, const std::vector<std::string>& keys,
                     std::vector<int> weights) {
    std::vector<std::string> apps;
    for (size_t i = 0; i < keys.size(); ++i) {
        // Weights may be fewer than keys: keys a, b, c with the single weight 5 give 5, 1, 1.
        // Surplus weights are ignored.
        apps.push_back(app(mode, keys[i], i < weights.size() ? weights[i] : 1));
    }
    return answer(
        mode == "more" ? R"("time_interval":120,"merge_interval":10,"ios_jump_mode":1)" : keysOf(mode), apps);
}

std::string appConfiguration(bool interstitial, bool more) {
    std::string text;
    // If the file cannot be opened the text stays empty, and the search for each switch below then
    // fails the case with the key's name.
    if (std::FILE* in = std::fopen((jvm::assetRoot() + "/Configs/JSON/appconfig.json").c_str(), "rb")) {
        char chunk[4096];
        for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;) {
            text.append(chunk, n);
        }
        std::fclose(in);
    }
    const auto set = [&text](const std::string& key, bool on) {
        // The match is on the exact text, one space after the colon included. A switch has to be
        // in the packaged file as false even when it is to stay off, since that is checked
        // whatever the value of on.
        const std::string off = "\"" + key + "\": false";
        const size_t at = text.find(off);
        EXPECT_NE(at, std::string::npos) << key;
        if (at != std::string::npos && on) {
            text.replace(at, off.size(), "\"" + key + "\": true");
        }
    };
    set("show_local_cb_interstritial", interstitial);
    set("show_more_games", more);
    return text;
}

void CampaignTest::SetUp() {
    PromoTest::SetUp();
    // The source captures this, so TearDown has to take it away before the fixture is gone. A case
    // moves time by changing now_.
    nimbo::Clock::setDeviceSource([this] { return now_; });
    nimbo::RandomHelper::getEngine().seed(42);
    nimbo::AppManagerAux::getInstance()->reset();
    // The banner view that cannot be asked: the presenter's own visibility decides.
    jvm::redirectToHollow(jvm::Role::Sdk, "NBBannerShower");
}

void CampaignTest::TearDown() {
    if (configured_) {
        // Comes before the base teardown, because it needs the server for one more fetch. A failed
        // wait inside returns from configure alone, so the rest of the teardown still happens.
        configure(false, false);
    }
    PromoTest::TearDown();
    jvm::restoreClasses();
    nimbo::Clock::setDeviceSource({});
}

void CampaignTest::script(const std::string& mode, const std::vector<loopback::Answer>& answers) {
    if (mode == "more") {
        server().script("POST", "/app/more", answers);
    } else {
        server().script(loopback::Route{"POST", "/app/start", "/mode", mode}, answers);
    }
}

void CampaignTest::script(const std::string& mode, const std::string& body) {
    script(mode, {configtest::answer(200, body)});
}

std::vector<loopback::Request> CampaignTest::starts(const std::string& mode) {
    if (mode == "more") {
        return server().requests("POST", "/app/more");
    }
    std::vector<loopback::Request> found;
    for (const loopback::Request& request : server().requests("POST", "/app/start")) {
        // A body may be absent, not an object or without a mode; the checks go in this order so
        // that mode is read only where it exists.
        if (request.json && request.json->IsObject() && request.json->HasMember("mode") &&
            (*request.json)["mode"] == mode.c_str()) {
            found.push_back(request);
        }
    }
    return found;
}

bool CampaignTest::untilStarts(const std::string& mode, size_t n) {
    return configtest::pump([this, &mode, n] { return starts(mode).size() >= n; });
}

void CampaignTest::launch() {
    nimbo::UserDefaultManager::getInstance()->setBoolForKey("NimboInitFirstLoad", false);
    manager()->startInit();
}

void CampaignTest::firstLoadAgain(const char* key) {
    nimbo::UserDefaultManager::getInstance()->setBoolForKey(key, true);
}

bool CampaignTest::untilLoaded(const char* key) {
    // The default is true, so a flag not yet written counts as not loaded and the wait goes on.
    return configtest::pump(
        [key] { return !nimbo::UserDefaultManager::getInstance()->getBoolForKey(key, true); });
}

void CampaignTest::configure(bool interstitial, bool more) {
    server().script("GET", configtest::appConfigTarget(),
                    {configtest::answer(200, appConfiguration(interstitial, more))});
    // Waited for by its request and its values: the Java start entry replaces the cache callback.
    const size_t before = server().requests("GET", configtest::appConfigTarget()).size();
    AppConfig::cacheAppConfigInner();
    ASSERT_TRUE(configtest::pump([this, before, interstitial, more] {
        AppConfig* config = AppConfig::getInstance();
        return server().requests("GET", configtest::appConfigTarget()).size() > before &&
               config->getIsLocalCBInterstititial() == interstitial && config->getIsMoreGame() == more;
    }));
    configtest::drainWorker();
    configured_ = interstitial || more;
}

void CampaignTest::elapse(std::int64_t seconds) {
    // The clock moves first, so that a timer fired by the loop step already reads the new time:
    // elapse(7200) at the start gives 1700007200.
    now_ += seconds;
    configtest::advance(static_cast<float>(seconds));
}

std::set<std::string> CampaignTest::chosenScreens(int draws) {
    std::set<std::string> seen;
    for (int i = 0; i < draws; ++i) {
        seen.insert(manager()->getCurrentAppScreenItem().getPackage());
    }
    return seen;
}

}  // namespace promotest
