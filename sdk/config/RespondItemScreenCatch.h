#pragma once

#include <string>

#include "sdk/config/AppScreenItem.h"
#include "sdk/config/Enumerations.h"
#include "sdk/config/FormatRespond.h"

namespace nimbo {

// The ad server's interstitial catch answer: the start answer without its two intervals. Its own
// fields are the interstitial's, which the start answer takes over.
class RespondItemScreenCatch : public FormatRespond<AppScreenItem> {
public:
    // True when the answer was read and gave at least one app, or an empty "/apps".
    bool deserialize(const std::string& text) override;

    virtual FrameType getFrame() const { return frame_; }
    virtual void setFrame(FrameType value) { frame_ = value; }
    virtual float getStartFullDelayTime() const { return startFullDelayTime_; }
    virtual void setStartFullDelayTime(float value) { startFullDelayTime_ = value; }
    virtual StoreMode getStoreMode() const { return storeMode_; }
    virtual void setStoreMode(StoreMode value) { storeMode_ = value; }
    virtual StartFullShowMode getStartFullShowMode() const { return startFullShowMode_; }
    virtual void setStartFullShowMode(StartFullShowMode value) { startFullShowMode_ = value; }
    virtual bool getCheckEnable() const { return checkEnable_; }
    virtual void setCheckEnable(bool value) { checkEnable_ = value; }
    virtual DownloadMode getDownloadMode() const { return downloadMode_; }
    virtual void setDownloadMode(DownloadMode value) { downloadMode_ = value; }

    static const FieldTable<RespondItemScreenCatch>& fields();

protected:
    // The frame, the delay and the store mode go into every kept app, with the store jump action.
    void adopt(AppScreenItem& app) const override;

    FrameType frame_ = static_cast<FrameType>(0);
    float startFullDelayTime_ = 0.0f;
    StoreMode storeMode_ = static_cast<StoreMode>(0);
    StartFullShowMode startFullShowMode_ = kStartFullShowModeOnce;
    bool checkEnable_ = false;
    DownloadMode downloadMode_ = static_cast<DownloadMode>(0);
};

}  // namespace nimbo
