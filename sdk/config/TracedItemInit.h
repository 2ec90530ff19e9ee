#pragma once

#include <string>

#include "sdk/config/Enumerations.h"
#include "sdk/config/Serializable.h"

namespace nimbo {

template <typename R>
class FieldTable;

// The body of the ad server's init request: compact JSON, members in the server's order.
class TracedItemInit : public Serializable {
public:
    std::string serialize() const override;

    virtual const std::string& getDeviceId() const { return deviceId_; }
    virtual void setDeviceId(const std::string& value) { deviceId_ = value; }

    static const FieldTable<TracedItemInit>& fields();

private:
    std::string deviceId_;
};

}  // namespace nimbo
