#pragma once

#include <functional>
#include <string>

#include "bridge/AdTypes.h"
#include "engine/events/Subscription.h"
#include "toolkit/ADRewardType.h"

// The tap of an ad-paid button: the reward rule picks the rewarded video, an interstitial in its place,
// or neither (the no-video tip, reported as a missed video). The screen holds the subscriptions, so its
// ad handlers live exactly as long as it does; one it already holds is kept, not doubled.
class AdPaidPlay {
public:
    enum class Pick { Video, Interstitial, None };
    using Handler = std::function<void(AdTypes, const std::string&, const std::string&)>;

    struct Listeners {
        engine::Subscription& reward;
        engine::Subscription& videoClose;
        engine::Subscription& interClose;
        Handler onReward;
        Handler onVideoClose;
        Handler onInterClose;
    };

    // The listeners of a screen whose handlers carry the usual names.
    template <class Screen>
    static Listeners listenersOf(Screen* screen, engine::Subscription& reward,
                                 engine::Subscription& videoClose, engine::Subscription& interClose) {
        return {reward,
                videoClose,
                interClose,
                [screen](AdTypes k, const std::string& p, const std::string& e) {
                    screen->OnVideoDidReward(k, p, e);
                },
                [screen](AdTypes k, const std::string& p, const std::string& e) {
                    screen->OnVideoDidClose(k, p, e);
                },
                [screen](AdTypes k, const std::string& p, const std::string& e) {
                    screen->OnInterstitialDidClose(k, p, e);
                }};
    }

    // `prepare` runs once the pick is known: before the ad is asked for, or before the tip opens.
    static Pick play(ADRewardType rule, bool noInter, const std::string& videoToken,
                     const std::string& interToken, const Listeners& listeners,
                     const std::function<void(Pick)>& prepare);
};
