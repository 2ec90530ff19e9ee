#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "sdk/promo/AppManager.h"
#include "sdk/promo/DownloadManager.h"
#include "tests/sdk_promo_jvm/PromoTestSupport.h"

// The campaign manager's cases against the loopback server: each format's answers written as the
// ad server writes them, with the SDK loop and the device clock stepped by hand and the SDK's random
// engine seeded.
namespace promotest {

constexpr std::int64_t kStart = 1700000000;

// The members of each format's answer before "apps": every image fetched at once (cache -1), a
// restart interval of 7200 s.
extern const char kScreenKeys[];
extern const char kStickeeKeys[];
extern const char kPlainKeys[];
extern const char kBannerKeys[];

// One app of an answer: package "com.example.<key>", its image "/img/<image>.png", the format's
// own members.
std::string app(const std::string& mode, const std::string& key, int weight = 1, std::string image = "");
std::string answer(const std::string& keys, const std::vector<std::string>& apps, std::int64_t time = kStart);
const char* keysOf(const std::string& mode);
// The format's answer with apps of those keys (weights given or 1).
std::string answerOf(const std::string& mode, const std::vector<std::string>& keys,
                     std::vector<int> weights = {});

// The packaged app configuration with the interstitial and more-games switches set.
std::string appConfiguration(bool interstitial, bool more);

class CampaignTest : public PromoTest {
protected:
    void SetUp() override;
    void TearDown() override;

    nimbo::AppManager* manager() { return nimbo::AppManager::getInstance(); }

    // Scripts the format's start answers ("more": the more-games answer), used in turn.
    void script(const std::string& mode, const std::vector<loopback::Answer>& answers);
    void script(const std::string& mode, const std::string& body);

    // The start requests of a format that have arrived.
    std::vector<loopback::Request> starts(const std::string& mode);
    bool untilStarts(const std::string& mode, size_t n);

    // Launched at once: the init succeeded on this device before.
    void launch();

    // Waits until the images of these entries ("com.example.<key>", "/img/<key>.png") are in for
    // the format's current list.
    template <class T>
    void imagesReady(const std::vector<std::string>& keys) {
        ASSERT_TRUE(configtest::pump([&keys] {
            for (const std::string& key : keys) {
                if (!nimbo::DownloadManager<T>::getInstance()->getAppIsDownloaded(
                        entry<T>(0, "com.example." + key, imageUrl(key)))) {
                    return false;
                }
            }
            return true;
        })) << testing::PrintToString(keys);
    }

    // A format's first-load flag set again, so that its next answer shows when it was taken in.
    void firstLoadAgain(const char* key);
    bool untilLoaded(const char* key);

    // The app configuration's interstitial and more-games switches, fetched; put back when the case ends.
    void configure(bool interstitial, bool more);

    // Moves the device clock and the SDK loop on together.
    void elapse(std::int64_t seconds);

    // The packages the interstitial choice gives over many draws.
    std::set<std::string> chosenScreens(int draws = 300);

    std::int64_t now_ = kStart;

private:
    bool configured_ = false;
};

}  // namespace promotest
