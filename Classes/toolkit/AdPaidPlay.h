#pragma once

#include <functional>
#include <string>

#include "bridge/AdTypes.h"
#include "toolkit/ADRewardType.h"

namespace engine {
class Node;
}

// The tap of an ad-paid button: the reward rule picks the rewarded video, an interstitial in its place,
// or neither (the no-video tip, reported as a missed video). The screen keeps the listeners of the
// showing under the names below until its exit (Node::keepUntilExit) and ends each once heard, so its
// ad handlers never outlive its time on the scene; one it already keeps is kept, not doubled.
class AdPaidPlay {
public:
    enum class Pick { Video, Interstitial, None };
    using Handler = std::function<void(AdTypes, const std::string&, const std::string&)>;

    static constexpr const char* kRewardListener = "adReward";
    static constexpr const char* kVideoCloseListener = "adVideoClose";
    static constexpr const char* kInterCloseListener = "adInterstitialClose";

    struct Listeners {
        engine::Node* screen;
        Handler onReward;
        Handler onVideoClose;
        Handler onInterClose;
    };

    // The listeners of a screen whose handlers carry the usual names.
    template <class Screen>
    static Listeners listenersOf(Screen* screen) {
        return {screen,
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
