/*
 * Turns delegate callbacks into lines of text that a test can collect and compare with expected
 * strings. The overrides build their line and hand it to note, which appends it under a mutex, and
 * take empties the list under the same mutex, so events may arrive on one thread while another
 * reads them. The three should-questions are recorded like the other events and then answered from
 * public atomic flags, which a test may change while callbacks are running. Lines stay in the
 * order in which note received them.
 */
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/promo/OrvaneGameShowDelegate.h"

namespace promotest {

// Every event as one line, "name(arguments)", and the answers the should-questions give.
class Recorder : public OrvaneGameShowDelegate {
public:
    // The flags start as true, so presentations are allowed unless a test says otherwise. They are
    // atomic because the mutex does not cover them.
    std::atomic<bool> interstitialAnswer{true};
    std::atomic<bool> startInterstitialAnswer{true};
    std::atomic<bool> moreAnswer{true};

    std::vector<std::string> take() {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<std::string> out;
        // The swap leaves events_ empty, so an event is handed out once. A second call with
        // nothing new in between returns an empty vector.
        out.swap(events_);
        return out;
    }

    bool shouldDisplayInterstitial() override {
        // The comma operator runs note first and discards its 0. The flag is read afterwards and
        // becomes the return value.
        return note("shouldDisplayInterstitial()"), interstitialAnswer;
    }
    void didDisplayInterstitial(const nimbo::AppScreenItem& item, const std::string& location) override {
        // Of the item only the package is kept, as in didDisplayInterstitial(com.example.p1,game).
        // Arguments are not escaped, so a comma inside a location looks like a separator.
        note("didDisplayInterstitial(" + item.getPackage() + "," + location + ")");
    }
    void didCloseInterstitial() override { note("didCloseInterstitial()"); }
    void didClickInterstitial(const nimbo::AppScreenItem& item, const std::string& location) override {
        note("didClickInterstitial(" + item.getPackage() + "," + location + ")");
    }
    void didFailedToShowInterstitial(const std::string& text) override {
        note("didFailedToShowInterstitial(" + text + ")");
    }
    bool shouldDisplayStartInterstitial() override {
        return note("shouldDisplayStartInterstitial()"), startInterstitialAnswer;
    }
    void didDisplayStartInterstitial(const std::string& location) override {
        note("didDisplayStartInterstitial(" + location + ")");
    }
    void didCloseStartInterstitial() override { note("didCloseStartInterstitial()"); }
    void didClickStartInterstitial(const std::string& location) override {
        note("didClickStartInterstitial(" + location + ")");
    }
    void didDisplayStickee(const std::string& location) override {
        note("didDisplayStickee(" + location + ")");
    }
    void didCloseStickee() override { note("didCloseStickee()"); }
    void didClickStickee(const std::string& location) override { note("didClickStickee(" + location + ")"); }
    void didCacheAlertData() override { note("didCacheAlertData()"); }
    void didDisplayAlert(const std::string& location) override { note("didDisplayAlert(" + location + ")"); }
    void didCloseAlert() override { note("didCloseAlert()"); }
    void didClickAlert(const std::string& location) override { note("didClickAlert(" + location + ")"); }
    void didDisplayBanner(const nimbo::AppBannerItem& item, const std::string& location) override {
        note("didDisplayBanner(" + item.getPackage() + "," + location + ")");
    }
    void didHideBanner(const std::string& location) override { note("didHideBanner(" + location + ")"); }
    void didClickBanner(const nimbo::AppBannerItem& item, const std::string& location) override {
        note("didClickBanner(" + item.getPackage() + "," + location + ")");
    }
    void didDisplayNative(const std::string& location) override {
        note("didDisplayNative(" + location + ")");
    }
    void didHideNative(const std::string& text) override { note("didHideNative(" + text + ")"); }
    void didClickNative(const std::string& location) override { note("didClickNative(" + location + ")"); }
    bool shouldDisplayMore() override { return note("shouldDisplayMore()"), moreAnswer; }
    void didRefreshMore(std::uint64_t total, std::uint64_t ready) override {
        // The numbers are written in decimal without spaces: a total of 3 with none ready gives
        // didRefreshMore(3,0).
        note("didRefreshMore(" + std::to_string(total) + "," + std::to_string(ready) + ")");
    }
    void didDisplayMore(const std::string& location) override { note("didDisplayMore(" + location + ")"); }
    void didCloseMore() override { note("didCloseMore()"); }
    void didClickMore(const std::string& location) override { note("didClickMore(" + location + ")"); }
    void didReciveError(const std::string& name, const std::string& event,
                        const std::string& reason) override {
        note("didReciveError(" + name + "," + event + "," + reason + ")");
    }
    void didReciveWebRespondTimeTrack(const std::string& a, const std::string& b,
                                      const std::string& c) override {
        note("didReciveWebRespondTimeTrack(" + a + "," + b + "," + c + ")");
    }

private:
    // The line is already built when the lock is taken, so the lock covers just the append. The
    // mutex is not recursive, so this must not be called by code that already holds it.
    int note(const std::string& event) {
        std::lock_guard<std::mutex> lock(mutex_);
        events_.push_back(event);
        return 0;
    }

    // Guards events_ and nothing else.
    std::mutex mutex_;
    std::vector<std::string> events_;
};

}  // namespace promotest
