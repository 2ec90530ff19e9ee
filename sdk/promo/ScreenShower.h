#pragma once

#include <functional>
#include <mutex>

#include "sdk/config/AppScreenItem.h"
#include "sdk/core/Singleton.h"

namespace nimbo {

// The presenter of the full-screen interstitial, the start interstitial included: the item to show
// and the callbacks through which the view reports what the player saw and did. The drawing steps
// belong to the platform's form; the base draws nothing. Callable from any thread: the item and the
// callbacks are copies under the presenter's mutex, and callbacks and drawing run outside it.
class ScreenShower : private Singleton<ScreenShower> {
public:
    using ShouldShowCallback = std::function<bool(const AppScreenItem&)>;
    using AppCallback = std::function<void(const AppScreenItem&)>;

    // The frame type the start interstitial sets on its copy of an item.
    static constexpr FrameType kStartFrame = static_cast<FrameType>(4);

    static ScreenShower* getInstance();
    virtual ~ScreenShower() = default;

    virtual void setAppScreenItem(const AppScreenItem& item);
    virtual void setShouldShowAppCallback(ShouldShowCallback callback);
    virtual void setDidShowAppCallback(AppCallback callback);
    virtual void setDidCloseAppCallback(AppCallback callback);
    virtual void setDidClickAppCallback(AppCallback callback);
    virtual ShouldShowCallback getShouldShowAppCallback() const;
    virtual AppCallback getDidShowAppCallback() const;
    virtual AppCallback getDidCloseAppCallback() const;
    virtual AppCallback getDidClickAppCallback() const;
    // Asks the view to show the stored item.
    virtual void doShow() {}

    AppScreenItem getAppScreenItem() const;
    // Shows the stored item now, or, for a start-frame item with a start delay, once the delay has
    // passed on the SDK loop ("ScreenShowerDoShow", once). The delayed show shows whatever item is
    // stored then; a second call while it waits replaces its interval, counted from the first.
    void show();
    // The view's question before it shows an item: the should-show callback's answer, false without one.
    bool shouldShowApp(const AppScreenItem& item) const;

protected:
    ScreenShower() = default;

private:
    mutable std::mutex mutex_;
    ShouldShowCallback shouldShowAppCallback_;
    AppCallback didShowAppCallback_;
    AppCallback didCloseAppCallback_;
    AppCallback didClickAppCallback_;
    AppScreenItem appScreenItem_;
};

}  // namespace nimbo
