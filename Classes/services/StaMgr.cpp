/*
 * Turns app starts, passed levels and ad events into attribution tokens. Start and foreground both
 * lead to onEventAppOpen, which compares the SDK's open-day count with the last one in the
 * key-value store and hands a new count to onEventLogin. Level and day milestones share one
 * comma-separated token table, addressed by position, and go out through one helper that feeds
 * both services. The stored day count is the only state kept here; levels and ads are sent as they
 * are reported.
 */
#include "services/StaMgr.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "BuildSettings.h"
#include "app/GameDataService.h"
#include "bridge/QXAdjust.h"
#include "bridge/QXFirebase.h"
#include "engine/platform/KeyValueStore.h"

namespace {

// The sixteen milestone tokens: the levels 3, 5, 10, 20, 30, 50, then the open days 2 to 10 and 14.
constexpr size_t kMilestoneTokens = 16;
constexpr size_t kTokenLength = 6;
constexpr int kLevelMilestones[] = {3, 5, 10, 20, 30, 50};
// Entries 0 to 5 belong to the levels, 6 to 14 to days 2 to 10, and 15 to day 14. Adding a
// milestone shifts these positions.
constexpr size_t kFirstDayToken = 6;

// An attribution token is six lower-case letters or digits.
constexpr bool isToken(std::string_view text) {
    if (text.size() != kTokenLength) {
        return false;
    }
    for (char c : text) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

// The comma-separated table of the build settings: the right number of tokens, each well formed.
constexpr bool isTokenTable(std::string_view text, size_t count) {
    // By index rather than with find: GCC's undefined-behaviour sanitizer makes find on an array no
    // constant expression.
    size_t found = 0;
    size_t start = 0;
    // Runs one step past the last character so that the final token, which no comma follows, is
    // checked too. An empty text or a trailing comma yields an empty token and fails.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ',') {
            if (!isToken(text.substr(start, i - start))) {
                return false;
            }
            ++found;
            start = i + 1;
        }
    }
    return found == count;
}

// These checks stop the build on a malformed setting, so the code below can use the tokens without
// testing them.
static_assert(isToken(buildsettings::attributionAppOpenToken), "attributionAppOpenToken is no token");
static_assert(isToken(buildsettings::attributionBannerShownToken), "attributionBannerShownToken is no token");
static_assert(isToken(buildsettings::attributionInterstitialShownToken),
              "attributionInterstitialShownToken is no token");
static_assert(isToken(buildsettings::attributionRewardedCompletedToken),
              "attributionRewardedCompletedToken is no token");
static_assert(isTokenTable(buildsettings::attributionMilestoneTokens, kMilestoneTokens),
              "attributionMilestoneTokens is not a table of 16 tokens");

// Entry n of the milestone table (the settings were checked above).
std::string milestoneToken(size_t n) {
    const std::string_view table = buildsettings::attributionMilestoneTokens;
    // Each entry takes six characters plus a comma, so entry 2 starts at character 14. The index
    // must stay below 16.
    return std::string(table.substr(n * (kTokenLength + 1), kTokenLength));
}

engine::KeyValueStore* store() {
    return engine::KeyValueStore::getInstance();
}

void milestone(const std::string& firebaseEvent, size_t token) {
    QXFirebase::analyticsLogEvent(firebaseEvent, "");
    QXAdjust::trackEvent(milestoneToken(token));
}

}  // namespace

void StaMgr::applicationDidFinishLaunching() {
    QXAdjust::trackEvent(buildsettings::attributionAppOpenToken);
    onEventAppOpen();
}

void StaMgr::applicationWillEnterForeground() {
    onEventAppOpen();
}

void StaMgr::onEventAppOpen() {
    nimbo::OrvaneSta* statistics = nimbo::OrvaneSta::getInstance();
    const int days = statistics->getAppOpenDays();
    // Later openings at the same count end here. A count of 1 passes, sends nothing and is stored.
    // If the count goes from 4 to 6 between two calls, only day 6 is sent.
    if (getLastOpenDays() >= days) {
        return;
    }
    onEventLogin(days, statistics->getAppOpenDaysCont());
    // Stored after the send: a process that ends in between sends the milestone again at the next
    // opening.
    setLastOpenDays(days);
}

void StaMgr::onEventLogin(int days, int /*consecutiveDays*/) {
    if (days >= 2 && days <= 10) {
        // Day 2 takes entry 6 and day 10 entry 14.
        milestone("day" + std::to_string(days), kFirstDayToken + static_cast<size_t>(days - 2));
    } else if (days == 14) {
        milestone("day14", kMilestoneTokens - 1);
    }
}

void StaMgr::onEventLevelPassed(int level) {
    // The position in the level list is also the token's position: level 10 is entry 2. Nothing
    // records what was sent, so a level reported twice is sent twice.
    for (size_t i = 0; i < std::size(kLevelMilestones); ++i) {
        if (kLevelMilestones[i] == level) {
            milestone("level" + std::to_string(level), i);
            return;
        }
    }
}

void StaMgr::onAdShown(AdType type) {
    if (type != nimbo::OrvaneSta::Banner && type != nimbo::OrvaneSta::Interstitial) {
        return;
    }
    if (QXAdjust::isFacebookNetwork()) {
        QXAdjust::trackEvent(type == nimbo::OrvaneSta::Banner
                                 ? buildsettings::attributionBannerShownToken
                                 : buildsettings::attributionInterstitialShownToken);
    }
}

void StaMgr::onAdCompleted(AdType type) {
    if (type == nimbo::OrvaneSta::RewardedVideo && QXAdjust::isFacebookNetwork()) {
        QXAdjust::trackEvent(buildsettings::attributionRewardedCompletedToken);
    }
}

void StaMgr::onAdClosed(AdType /*type*/, bool rewarded) {
    // The ad type is not looked at; the reward flag alone decides.
    if (rewarded) {
        GameDataService::getGameInstance()->addWatchVideoNum();
    }
}

int StaMgr::getLastOpenDays() {
    return store()->getInt(kLastOpenDaysKey, 0);
}

void StaMgr::setLastOpenDays(int days) {
    store()->setInt(kLastOpenDaysKey, days);
    // A failed flush is reported by the store, and the change goes out with the next one.
    (void)store()->flush();
}
