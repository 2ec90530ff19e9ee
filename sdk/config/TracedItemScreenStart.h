#pragma once

#include <string>

#include "sdk/config/Enumerations.h"
#include "sdk/config/TracedItemStart.h"

namespace nimbo {

template <typename R>
class FieldTable;

// The body of the ad server's interstitial start request: compact JSON, members in the server's order.
class TracedItemScreenStart : public TracedItemLocalizedStart {
public:
    std::string serialize() const override;

    virtual const int& getDeviceWidth() const { return deviceWidth_; }
    virtual void setDeviceWidth(const int& value) { deviceWidth_ = value; }
    virtual const int& getDeviceHeight() const { return deviceHeight_; }
    virtual void setDeviceHeight(const int& value) { deviceHeight_ = value; }
    virtual DeviceDirection getDirection() const { return direction_; }
    virtual void setDirection(DeviceDirection value) { direction_ = value; }
    virtual bool getS3ConfigFirst() const { return s3ConfigFirst_; }
    virtual void setS3ConfigFirst(bool value) { s3ConfigFirst_ = value; }

    static const FieldTable<TracedItemScreenStart>& fields();

private:
    int deviceWidth_ = 0;
    int deviceHeight_ = 0;
    DeviceDirection direction_ = kDeviceDirectionVertical;
    bool s3ConfigFirst_ = false;
};

}  // namespace nimbo
