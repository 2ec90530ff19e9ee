#pragma once

#include <string>

#include "sdk/config/ConfigRespond.h"
#include "sdk/config/RemoteConfigItem.h"

namespace nimbo {

// The configuration client's answer to the remote-configuration fetch.
class RespondItemRemoteConfig : public ConfigRespond {
public:
    // Reads the text into a fresh record, kept whatever the outcome; the record's result.
    bool deserialize(const std::string& text) override;

    virtual const RemoteConfigItem& getRemoteConfigItem() const { return item_; }
    virtual void setRemoteConfigItem(const RemoteConfigItem& item) { item_ = item; }

private:
    RemoteConfigItem item_;
};

}  // namespace nimbo
