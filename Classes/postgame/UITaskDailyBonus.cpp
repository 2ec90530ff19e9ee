/*
 * Decides from the server's day, the time spent in the app and the state of the videos whether the
 * daily bonus is due, then opens its dialog with the task as delegate.
 */
#include "postgame/UITaskDailyBonus.h"

#include <cmath>

#include "app/GameDataService.h"
#include "app/TestSwitches.h"
#include "engine/base/ProcessState.h"
#include "engine/math/Vec2.h"
#include "sdk/stats/Sta.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr int kGamesBeforeBonus = 5;
// In the app this long, the bonus needs no ready video.
constexpr double kAppSecondsWithoutVideo = 120.0;
// Under the developer switch, a "day" of ten minutes.
constexpr double kTestDaySeconds = 600.0;

}  // namespace

namespace {
engine::ProcessInstance<UITaskDailyBonus> gInstance("UITaskDailyBonus");
}  // namespace

UITaskDailyBonus* UITaskDailyBonus::getInstance() {
    return gInstance.get([] { return new UITaskDailyBonus(); });
}

bool UITaskDailyBonus::bShowPopTaskUI() {
    GameDataService* data = GameDataService::getGameInstance();
    // A server time of zero or less counts as unknown, and without it no day can be compared.
    if (data->getPlayTimes() < kGamesBeforeBonus || ZTUtilities::getServerTime() <= 0.0) {
        return false;
    }
    const double last = data->getDBLatestLoadTime();
    // With no earlier bonus time stored, neither the day nor the video condition applies.
    if (last <= 0.0) {
        return true;
    }
    const double server = ZTUtilities::getServerTime();
    bool sameDay = ZTUtilities::bSameDayWithUnixTimestamp(last, server);
    // The switch can only turn the same day into a new one: 700 seconds apart passes, 500 leaves
    // the calendar answer. The absolute difference also counts a server time that lies before the
    // stored one.
    if (ZTUtilities::IsTestMode(testswitch::kServerTime2MinForOneDay) &&
        std::fabs(server - last) > kTestDaySeconds) {
        sameDay = false;
    }
    const bool videoReady = ZTUtilities::hasAdReward(ADRewardType::VideoOrGoodInterstitial, false);
    const double inApp = nimbo::Sta::getTimeSinceEpoch() - data->getEnterAppTime();
    // On a new day, 90 seconds in the app without a video gives false; 121 seconds gives true.
    return !sameDay && (inApp > kAppSecondsWithoutVideo || videoReady);
}

void UITaskDailyBonus::ShowTaskUI() {
    showOnRunningScene(UI_Creator::createDailyBonusDialog(this, engine::Vec2()));
}
