#pragma once

#include <string>

#include "sdk/core/Singleton.h"

namespace nimbo {

// The SDK's statistics façade: what the game reports of its ads. So far it builds the statistics token
// of an ad event and takes the report of an ad opportunity, which nothing records while the ad
// statistics are not started.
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

    // An ad opportunity of that kind, filled or not, for the event of the token.
    void onAdPresent(const std::string& token, AdType type, bool isShow, const char* sdkId);
    // {"id":id,"level":level}; level -1 is the stored last passed level plus one. "" when id or the
    // level is -1.
    std::string getToken(int id, int level);

private:
    friend class Singleton<OrvaneSta>;
    OrvaneSta() = default;
};

}  // namespace nimbo
