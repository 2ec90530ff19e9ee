/*
 * Pure interface between the façade and the game: the façade calls it, and the game implements it.
 * Three calls are questions whose bool answer goes back to the caller, and the others are
 * notifications that return nothing. A listener has to implement all of them, since only the
 * destructor has a body here. The façade does not hold its own mutex while calling, so an
 * implementation may call back into the façade.
 */
#pragma once

#include <cstdint>
#include <string>

#include "sdk/config/AppBannerItem.h"
#include "sdk/config/AppScreenItem.h"

// The one listener of the cross-promotion façade: what it asks before it fetches or shows, and every
// event of every format. Items are valid only during the call. The façade never deletes a delegate:
// the destructor is not public.
class OrvaneGameShowDelegate {
public:
    virtual bool shouldDisplayInterstitial() = 0;
    // A listener that wants the item after this call returns has to copy it rather than keep the
    // reference.
    virtual void didDisplayInterstitial(const nimbo::AppScreenItem& item, const std::string& location) = 0;
    virtual void didCloseInterstitial() = 0;
    virtual void didClickInterstitial(const nimbo::AppScreenItem& item, const std::string& location) = 0;
    virtual void didFailedToShowInterstitial(const std::string& text) = 0;
    virtual bool shouldDisplayStartInterstitial() = 0;
    virtual void didDisplayStartInterstitial(const std::string& location) = 0;
    virtual void didCloseStartInterstitial() = 0;
    virtual void didClickStartInterstitial(const std::string& location) = 0;
    // Floating-icon events carry no item, only the location stored by the latest show, and the
    // close event carries nothing at all.
    virtual void didDisplayStickee(const std::string& location) = 0;
    virtual void didCloseStickee() = 0;
    virtual void didClickStickee(const std::string& location) = 0;
    virtual void didCacheAlertData() = 0;
    virtual void didDisplayAlert(const std::string& location) = 0;
    virtual void didCloseAlert() = 0;
    virtual void didClickAlert(const std::string& location) = 0;
    virtual void didDisplayBanner(const nimbo::AppBannerItem& item, const std::string& location) = 0;
    virtual void didHideBanner(const std::string& location) = 0;
    virtual void didClickBanner(const nimbo::AppBannerItem& item, const std::string& location) = 0;
    virtual void didDisplayNative(const std::string& location) = 0;
    virtual void didHideNative(const std::string& text) = 0;
    virtual void didClickNative(const std::string& location) = 0;
    virtual bool shouldDisplayMore() = 0;
    virtual void didRefreshMore(std::uint64_t total, std::uint64_t ready) = 0;
    virtual void didDisplayMore(const std::string& location) = 0;
    virtual void didCloseMore() = 0;
    virtual void didClickMore(const std::string& location) = 0;
    virtual void didReciveError(const std::string& name, const std::string& event,
                                const std::string& reason) = 0;
    virtual void didReciveWebRespondTimeTrack(const std::string& text1, const std::string& text2,
                                              const std::string& text3) = 0;

protected:
    // Protected, so deleting through this base type does not compile for outside code. The
    // listener's owner destroys it by its own type, after startWithDelegate has been given another
    // delegate or null.
    virtual ~OrvaneGameShowDelegate() = default;
};
