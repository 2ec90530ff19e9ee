#pragma once

#include <string>

#include "sdk/core/Singleton.h"
#include "sdk/stats/Sta.h"

namespace nimbo {

// The SDK's statistics façade: what the game and the Java side report of the app's life. So far it
// keeps the install's open-day counters in the SDK key-value store, takes the report of a return
// through a local notification, builds the statistics token of an ad event and takes the report of an
// ad opportunity, which nothing records while the ad statistics are not started.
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

    virtual ~OrvaneSta() = default;

    // The number of distinct install days on which the app was opened, today included (at least 1),
    // and the number of consecutive ones up to today; both bring the day counters up to date first.
    int getAppOpenDays();
    int getAppOpenDaysCont();

    // A return through a local notification fired at `time`, at `awakeTime` (0 when the return came
    // too late to count). The statistics do not record it.
    void clientPushAwoke(Sta::NoticeType type, double time, double awakeTime);

    // An ad opportunity of that kind, filled or not, for the event of the token.
    void onAdPresent(const std::string& token, AdType type, bool isShow, const char* sdkId);
    // {"id":id,"level":level}; level -1 is the stored last passed level plus one. "" when id or the
    // level is -1.
    std::string getToken(int id, int level);

    // Advances the open-day counters when a new install day has begun since the last counted open;
    // true when it wrote anything (the caller flushes).
    bool checkAppOpenDay();

private:
    friend class Singleton<OrvaneSta>;
    OrvaneSta() = default;

    // The install-relative day number of a time (1 on the day of installation); stores the install
    // date when none is known.
    int dayNumber(double time);
};

}  // namespace nimbo
