#pragma once

#include <functional>
#include <string>
#include <vector>

#include "eventExSubscription.h"
#include "shop/AdMgr.h"

namespace testsupport {

// The six ad events as a screen hears them, for as long as the log lives: one line each,
// "DidClose(8) first|second", with " watched" while the current video has earned its reward.
class AdEventLog {
public:
    AdEventLog() {
        const struct {
            AdMgr::AdEvent* event;
            const char* name;
        } events[] = {{&AdMgr::sEventAdDidLoad, "DidLoad"},     {&AdMgr::sEventAdDidShow, "DidShow"},
                      {&AdMgr::sEventAdDidClick, "DidClick"},   {&AdMgr::sEventAdDidClose, "DidClose"},
                      {&AdMgr::sEventAdDidReward, "DidReward"}, {&AdMgr::sEventAdDidFinish, "DidFinish"}};
        for (const auto& e : events) {
            const std::string name = e.name;
            subscriptions_.emplace_back(*e.event, [this, name](AdTypes type, std::string a, std::string b) {
                lines.push_back(name + "(" + std::to_string(static_cast<int>(type)) + ") " + a + "|" + b +
                                (AdMgr::bWatchedVideo ? " watched" : ""));
            });
        }
    }

    std::vector<std::string> lines;

private:
    std::vector<eventExSubscription<std::function<void(AdTypes, std::string, std::string)>>> subscriptions_;
};

}  // namespace testsupport
