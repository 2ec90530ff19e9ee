#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "sdk/config/AppBannerItem.h"
#include "sdk/core/Singleton.h"

namespace nimbo {

// The presenter of the banner: its visibility, its position, the item with its description lines,
// the rotation of those lines on the SDK loop ("BannerShower::schedule") and the callbacks through
// which it reports. It reports did-show and did-hide itself; the view reports taps. The drawing
// steps belong to the platform's form; the base draws nothing. Callable from any thread: state
// under the presenter's mutex, callbacks and drawing outside it.
class BannerShower : private Singleton<BannerShower> {
public:
    using AppCallback = std::function<void(const AppBannerItem&)>;

    // The shortest description interval of the rotation, in seconds.
    static constexpr float kShortestDescriptionInterval = 0.6f;

    static BannerShower* getInstance();
    virtual ~BannerShower();

    virtual bool isVisible();
    // Visible from now on; an item with a package starts its rotation and is reported shown.
    virtual void show();
    // Hidden from now on, without its rotation; an item with a package is reported hidden; with
    // `destroyAfter`, the callbacks go too.
    virtual void hide(bool destroyAfter);
    virtual void setPos(bool flag, int value);
    // Stores the item; while shown, an item with a package restarts the rotation and is reported shown.
    virtual void setItem(const AppBannerItem& item);
    // Shows one description line in the view.
    virtual void switchContent(const std::string& /*line*/) {}
    // Stops the rotation and empties the callbacks; the item and the flags stay.
    virtual void destroy();
    virtual AppCallback getDidShowCallBack() const;
    virtual void setDidShowCallBack(const AppCallback& callback);
    virtual AppCallback getDidHideCallBack() const;
    virtual void setDidHideCallBack(const AppCallback& callback);
    virtual AppCallback getDidClickCallBack() const;
    virtual void setDidClickCallBack(const AppCallback& callback);

    AppBannerItem getItem() const;
    // (Re)starts the rotation from line 0: it moves one line on every description interval (raised to
    // the shortest; none for 0, below 0 or not a number), wrapping round.
    void schedule();
    void unschedule();

protected:
    BannerShower() = default;

    // Whether the stored position is this pair.
    bool posEquals(bool flag, int value) const;

private:
    void rotate();

    mutable std::mutex mutex_;
    bool visible_ = false;
    bool posFlag_ = false;
    std::int32_t posValue_ = 2;
    AppBannerItem item_;
    std::uint32_t descriptionIndex_ = 0;
    AppCallback didShowCallBack_;
    AppCallback didHideCallBack_;
    AppCallback didClickCallBack_;
};

}  // namespace nimbo
