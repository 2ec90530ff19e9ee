#pragma once

#include "sdk/promo/OrvaneGameShowDelegate.h"

namespace nimbo {

// The cross-promotion delegate of the Android app: every event goes to the static method of the
// same name of the Java class OrvaneGameShowResponder, on the thread that raised it. Texts go in
// the operation's order, an item as its JSON text after the location; a should-question that cannot
// reach Java answers its fallback (interstitial and more games true, start interstitial false).
class AndroidDelegate : public OrvaneGameShowDelegate {
public:
    // The one delegate of the process, made when the library loads and never deleted.
    static AndroidDelegate* getInstance();

    bool shouldDisplayInterstitial() override;
    void didDisplayInterstitial(const AppScreenItem& item, const std::string& location) override;
    void didCloseInterstitial() override;
    void didClickInterstitial(const AppScreenItem& item, const std::string& location) override;
    void didFailedToShowInterstitial(const std::string& text) override;
    bool shouldDisplayStartInterstitial() override;
    void didDisplayStartInterstitial(const std::string& location) override;
    void didCloseStartInterstitial() override;
    void didClickStartInterstitial(const std::string& location) override;
    void didDisplayStickee(const std::string& location) override;
    void didCloseStickee() override;
    void didClickStickee(const std::string& location) override;
    void didCacheAlertData() override;
    void didDisplayAlert(const std::string& location) override;
    void didCloseAlert() override;
    void didClickAlert(const std::string& location) override;
    void didDisplayBanner(const AppBannerItem& item, const std::string& location) override;
    void didHideBanner(const std::string& location) override;
    void didClickBanner(const AppBannerItem& item, const std::string& location) override;
    void didDisplayNative(const std::string& location) override;
    void didHideNative(const std::string& text) override;
    void didClickNative(const std::string& location) override;
    bool shouldDisplayMore() override;
    void didRefreshMore(std::uint64_t total, std::uint64_t ready) override;
    void didDisplayMore(const std::string& location) override;
    void didCloseMore() override;
    void didClickMore(const std::string& location) override;
    void didReciveError(const std::string& name, const std::string& event,
                        const std::string& reason) override;
    void didReciveWebRespondTimeTrack(const std::string& text1, const std::string& text2,
                                      const std::string& text3) override;

private:
    AndroidDelegate() = default;
};

}  // namespace nimbo
