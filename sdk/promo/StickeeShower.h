#pragma once

#include <cstdint>
#include <functional>
#include <mutex>

#include "sdk/config/AppStickeeItem.h"
#include "sdk/core/Singleton.h"

namespace nimbo {

// The presenter of the floating icon: where it sits, the item to show and the callbacks through
// which the view reports. The drawing steps belong to the platform's form; the base draws nothing.
// Callable from any thread: state under the presenter's mutex, callbacks and drawing outside it.
class StickeeShower : private Singleton<StickeeShower> {
public:
    // The caller's position codes, handed to the view unchanged.
    enum Position : std::int32_t {};
    using AppCallback = std::function<void(const AppStickeeItem&)>;

    static StickeeShower* getInstance();
    virtual ~StickeeShower() = default;

    virtual Position getPosition() const;
    virtual void setPosition(Position position);
    virtual void show() {}
    virtual void hide() {}
    virtual void setAppStickeeItem(const AppStickeeItem& item);
    virtual AppStickeeItem getAppStickeeItem() const;
    virtual void setDidShowAppCallback(AppCallback callback);
    virtual void setDidCloseAppCallback(AppCallback callback);
    virtual void setDidClickAppCallback(AppCallback callback);
    virtual AppCallback getDidShowAppCallback() const;
    virtual AppCallback getDidCloseAppCallback() const;
    virtual AppCallback getDidClickAppCallback() const;

protected:
    StickeeShower() = default;

private:
    mutable std::mutex mutex_;
    Position position_ = Position{};
    AppCallback didShowAppCallback_;
    AppCallback didCloseAppCallback_;
    AppCallback didClickAppCallback_;
    AppStickeeItem appStickeeItem_;
};

}  // namespace nimbo
