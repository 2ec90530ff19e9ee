// The shared helper's ad members: the gating rules and the more-games list. They stand on the ad
// managers (shop/), whose loading overlay stands on this toolkit; a file of their own keeps the two
// units free of an include circle.

#include <utility>

#include "app/GameDataService.h"
#include "app/TestSwitches.h"
#include "bridge/QXAD.h"
#include "bridge/QXIAP.h"
#include "engine/events/NotificationCenter.h"
#include "remote/VoGameConfig.h"
#include "sdk/stats/OrvaneSta.h"
#include "sdk/stats/Sta.h"
#include "shop/AdMgr.h"
#include "shop/OcbMgr.h"
#include "toolkit/ZTUtilities.h"

// Decides whether an ad may be offered at a given moment and which kind, and keeps the cached list
// of promoted apps. The gating functions are static and combine three inputs: what the ad managers
// report as ready, thresholds from VoGameConfig, and counters and time stamps held by
// GameDataService. Most of them just answer, so the stamps they compare against must be written
// when an ad is shown, as playStartInterAd and setInterVideoPlayTime do. The list takes a separate
// path: cacheMoreItems starts the fetch, loadMoreGameCall receives the counts, and setMore stores
// the result on the singleton.
bool ZTUtilities::showInterAd = false;

namespace {

// Seconds after an interstitial used as a reward during which none is offered as one again.
constexpr double kInterAsRewardPause = 120.0;
// Seconds after a flip-card interstitial before the next may be offered.
constexpr double kFlipPause = 60.0;
// The statistics event of a game-over interstitial.
constexpr int kGameOverInterstitialId = 16;

GameDataService* data() {
    return GameDataService::getGameInstance();
}

double now() {
    return nimbo::Sta::getTimeSinceEpoch();
}

int playTimes() {
    return data()->getPlayTimes();
}

// Consulted by ShouldShowAD and shouldFlipBouns. The reward and bonus rules do not call it, so
// owning no-ads leaves reward videos available.
bool noAdsOrTestSwitch() {
    return QXIAP::isIAPNoAD() || testswitch::IsTestMode(testswitch::kVideoTest) ||
           testswitch::IsTestMode(testswitch::kPublicity);
}

// The missed opportunity of an interstitial: reported to the statistics, and the placement asked for.
void reportMissedInterstitial(int tokenId, int level) {
    nimbo::OrvaneSta::getInstance()->onAdPresent(QXAD::getToken(tokenId, level),
                                                 nimbo::OrvaneSta::Interstitial, false, nullptr);
    QXAD::enablePlacementSubs(AdMgr::kInterstitialPlacement);
}

// The interstitial gates after a game or a tool use, which differ in the stamp and the gap they read.
bool canPlayInterAfter(double lastAdTime, int minimumGap, int tokenId, int level, bool allowCross) {
    if (!ZTUtilities::ShouldShowAD(ADType::Interstitial)) {
        return false;
    }
    if (now() - lastAdTime < minimumGap) {
        return false;
    }
    if (QXAD::hasAd(AdMgr::kInterstitialPlacement)) {
        return true;
    }
    if (data()->getOcbInterTodayLastTimes() >= 1 && OcbMgr::hasInterstitial() && allowCross) {
        return true;
    }
    reportMissedInterstitial(tokenId, level);
    return false;
}

// Whether a reward of that rule can be paid with video level V and interstitial level R.
bool rewardPossible(ADRewardType type, int video, int interstitial) {
    switch (type) {
        case ADRewardType::VideoOnly:
            return video > 0;
        case ADRewardType::VideoOrInterstitial:
            return video > 0 || interstitial > 0;
        case ADRewardType::VideoOrGoodInterstitial:
        case ADRewardType::VideoFirstOrGoodInterstitial:
            return video > 0 || interstitial >= 2;
    }
    return false;
}

// The interstitial level that may pay a reward: none below two finished games or with noInter.
int rewardInterstitialLevel(bool noInter) {
    const int level = AdMgr::getInterstitialType();
    // The condition groups as (plays below 2 or noInter) ? 0 : level, so either reason alone
    // yields 0, which no reward rule accepts as payment.
    return playTimes() < 2 || noInter ? 0 : level;
}

// The fraction of a second is dropped before conversion. All three fields are compared because the
// same day number recurs each month.
bool sameLocalDate(double a, double b) {
    const nimbo::Sta::Date first = nimbo::Sta::localDate(static_cast<long>(a));
    const nimbo::Sta::Date second = nimbo::Sta::localDate(static_cast<long>(b));
    return first.year == second.year && first.month == second.month && first.day == second.day;
}

}  // namespace

// --- Gating ----------------------------------------------------------------------------------------

bool ZTUtilities::ShouldShowAD(ADType type) {
    if (noAdsOrTestSwitch()) {
        return false;
    }
    switch (type) {
        case ADType::BigBanner:
        case ADType::Banner:
        case ADType::Native:
            return playTimes() >= VoGameConfig::GetBannerAdStartLevel();
        case ADType::Interstitial:
            return playTimes() >= VoGameConfig::GetInterAdStartLevel();
    }
    // Types without a start level end up here and are stopped only by the check at the top.
    return true;
}

bool ZTUtilities::canPlayInterAD(int tokenId, int level, bool allowCross) {
    return canPlayInterAfter(data()->getFinishADLatestLoadTime(),
                             VoGameConfig::GetMiniGameTimeForFinishInter(), tokenId, level, allowCross);
}

bool ZTUtilities::canUseToolPlayInterAD(int tokenId, int level, bool allowCross) {
    return canPlayInterAfter(data()->getUseToolsADLatestLoadTime(), VoGameConfig::GetMiniUseToolsForInter(),
                             tokenId, level, allowCross);
}

// The same level serves the check, the missed-opportunity report and the shown ad's token, so the
// statistics agree. The time stamp starts the gap that the next canPlayInterAD measures, and the
// stored game number is what canPlayGameOverInterAD compares with.
bool ZTUtilities::playStartInterAd(int tokenId) {
    const int level = playTimes() + 2;
    const bool ok = canPlayInterAD(tokenId, level, false);
    if (ok) {
        AdMgr::showInterstitialOnly(QXAD::getToken(tokenId, level), 0.0f);
        data()->setFinishADLatestLoadTime(now());
        data()->setShowInterLevel(data()->getGameStartTimes());
    }
    setShowInterAD(ok);
    return ok;
}

void ZTUtilities::showBannerOrHide(int tokenId) {
    if (ShouldShowAD(ADType::Banner)) {
        QXAD::showBanner(false, QXAD::getToken(tokenId, playTimes() + 2));
    } else {
        QXAD::hideBanner();
    }
}

bool ZTUtilities::canPlayGameOverInterAD(float gameSeconds, double /*ignored*/) {
    if (!ShouldShowAD(ADType::Interstitial)) {
        return false;
    }
    // Zero means no interstitial has been recorded yet, which turns the short-game rule off. With
    // 7 stored, games 7 and 8 are refused when shorter than the minimum, and game 9 is no longer
    // affected.
    const int lastInterGame = data()->getShowInterLevel();
    const int game = data()->getGameStartTimes();
    // An interstitial came with this game or the one before, and this game was short.
    if (game <= lastInterGame + 1 && lastInterGame != 0 &&
        VoGameConfig::GetMiniGameTimeForFinishInter() > gameSeconds) {
        return false;
    }
    if (QXAD::hasAd(AdMgr::kInterstitialPlacement)) {
        return true;
    }
    reportMissedInterstitial(kGameOverInterstitialId, playTimes() + 1);
    return false;
}

bool ZTUtilities::hasAdReward(ADRewardType type, bool noInter) {
    const int video = AdMgr::getRewardVideoType();
    return rewardPossible(type, video, rewardInterstitialLevel(noInter));
}

void ZTUtilities::sholdPlayRewardAdType(ADRewardType type, bool& playVideo, bool& playInter, bool noInter) {
    // Returning here leaves both outputs as the caller set them, so they must be cleared
    // beforehand or an old choice would survive.
    if (!hasAdReward(type, noInter)) {
        return;
    }
    // Read again; the play-count rule no longer applies.
    const int video = AdMgr::getRewardVideoType();
    const int interstitial = noInter ? 0 : AdMgr::getInterstitialType();
    switch (type) {
        case ADRewardType::VideoOnly:
            playVideo = video > 0;
            playInter = false;
            return;
        case ADRewardType::VideoFirstOrGoodInterstitial:
            playVideo = video > 0;
            playInter = video <= 0 && interstitial >= 2;
            return;
        case ADRewardType::VideoOrInterstitial:
        case ADRewardType::VideoOrGoodInterstitial: {
            // Levels 2 and 2 choose the video; video 1 against interstitial 2 falls through and
            // chooses the interstitial.
            if (video > 0 && video >= interstitial) {
                playVideo = true;
                playInter = false;
                return;
            }
            const int minimum = type == ADRewardType::VideoOrInterstitial ? 1 : 2;
            playVideo = false;
            playInter = interstitial >= minimum && video < interstitial;
            return;
        }
    }
}

bool ZTUtilities::bInterVideoCountDown() {
    return now() - data()->getInterVideoLoadTime() < kInterAsRewardPause;
}

void ZTUtilities::setInterVideoPlayTime() {
    data()->setInterVideoLoadTime(now());
}

int ZTUtilities::getBigBannerType() {
    // Mask 7 is 1, 2 and 4 together, so a native ad of any of these grades wins over every big
    // banner.
    if (QXAD::hasAdWithGrades(AdMgr::kNativePlacement, 7)) {
        return 0;
    }
    int level = 3;
    for (unsigned grades : {1u, 2u, 4u}) {
        if (QXAD::hasAdWithGrades(AdMgr::kBigBannerPlacement, grades)) {
            return level;
        }
        --level;
    }
    return -1;
}

// With a last showing at 5 finished games and 3 to wait, counts up to 8 are refused and 9 is the
// first allowed. A stored 0 means never shown and skips the wait. Both variants share the same
// required video level, and a requirement of 0 or less disables the offer.
bool ZTUtilities::shouldShowBouns(bool prize) {
    GameDataService* player = data();
    int gamesToWait = VoGameConfig::GetBounsDisapreLevelNum();
    int lastShown = player->getShowBounsVideoLevel();
    if (prize) {
        lastShown = player->getShowPrizeVideoLevel();
        gamesToWait = player->getShowPrizeCd();
    }
    if (lastShown != 0 && playTimes() <= lastShown + gamesToWait) {
        return false;
    }
    const int needed = player->getcurrentBounsVideoType();
    return needed > 0 && AdMgr::getRewardVideoType() >= needed;
}

void ZTUtilities::resetBounsPara() {
    data()->resetBounsVideoType();
}

bool ZTUtilities::shouldFlipBouns(bool force) {
    if (noAdsOrTestSwitch()) {
        return false;
    }
    GameDataService* player = data();
    const int needed = player->getcurrentFlipInterType();
    const int ready = AdMgr::getInterstitialType();
    int cached = 0;
    // The mask widens as the requirement drops: 3 covers grades 1 and 2, 7 adds grade 4. Any other
    // requirement leaves the count at 0, so only force can then let the offer through.
    if (needed == 2) {
        cached = QXAD::getCacheCount(AdTypes::Interstitial, 3);
    } else if (needed == 1) {
        cached = QXAD::getCacheCount(AdTypes::Interstitial, 7);
    }
    const bool levelReady = needed >= 1 && ready >= needed;
    // Runs before the allowance check, so the failure flag is cleared even when today's offers are
    // used up.
    if (levelReady) {
        player->setCurrentLevelFlipLoadFailed(false);
    }
    if (player->getFlipInterTodayLastTimes() < 1) {
        return false;
    }
    const double lastPlayed = player->getFlipInterPlayTime();
    // Without force at least two interstitials must be cached. A play time of 0 means none was
    // played, so no pause applies.
    return levelReady && (lastPlayed == 0.0 || now() > lastPlayed + kFlipPause) && (cached > 1 || force);
}

void ZTUtilities::flipClearData() {
    // Overwrites the remainder, so unused offers do not carry over.
    data()->setFlipInterTodayLastTimes(VoGameConfig::GetFlipTimesOneDay());
}

void ZTUtilities::OcbInterClearData() {
    data()->setOcbInterTodayLastTimes(VoGameConfig::GetOcbTimesOneDay());
}

// --- More-games list -------------------------------------------------------------------------------

void ZTUtilities::setMore(std::vector<nimbo::AppMoreItem> items) {
    if (!items.empty()) {
        more_ = std::move(items);
    }
}

void ZTUtilities::cacheMoreItems() {
    OcbMgr::cacheMoreItems();
    // The callback keeps a plain pointer to this object, which relies on the singleton outliving
    // the SDK's refreshes.
    OcbMgr::sMoreRefreshCallback = [this](std::uint64_t first, std::uint64_t second) {
        loadMoreGameCall(first, second);
    };
}

void ZTUtilities::loadMoreGameCall(std::uint64_t first, std::uint64_t second) {
    if (first != second) {
        return;
    }
    // Set before the zero check, so an empty answer also counts as finished. In that case the
    // stored list is not touched.
    setCachMoreFinish(true);
    if (first == 0) {
        return;
    }
    setMore(OcbMgr::getMoreItems());
    // Posted after setMore so that observers calling getMore read the new list.
    engine::NotificationCenter::getInstance()->postNotification(kMoreLoadFinish);
}

bool ZTUtilities::bShouldCacheMore() {
    const int startLevel = VoGameConfig::GetMoreStartLevel();
    const int startDay = VoGameConfig::GetMoreStartDay();
    const bool newDay = !sameLocalDate(now(), data()->getLastLoadGameTime());
    // A start day of 1 makes the date irrelevant; otherwise the last load must fall on another
    // local date.
    return startLevel > 0 && playTimes() >= startLevel && (startDay == 1 || newDay);
}

bool ZTUtilities::bShouldDisplayMoreCoin() {
    const double server = getServerTime();
    if (server <= 0.0) {
        return false;
    }
    const double taken = data()->getGameMoreGetCoinsTime();
    if (taken == 0.0) {
        return true;
    }
    const nimbo::Sta::Date last = nimbo::Sta::localDate(static_cast<long>(taken));
    const nimbo::Sta::Date today = nimbo::Sta::localDate(static_cast<long>(server));
    if (last.day < today.day) {
        return true;
    }
    // Reached when the day number has not grown, so an earlier date must show in the month or
    // year. From 31 January to 1 February the month is smaller; from 31 December to 1 January the
    // year is. On the same date both comparisons hold and the result is false.
    return !(last.month >= today.month && last.year >= today.year);
}
