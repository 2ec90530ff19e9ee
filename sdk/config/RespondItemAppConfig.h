#pragma once

#include <string>

#include "sdk/config/AppConfigItem.h"
#include "sdk/config/ConfigRespond.h"

namespace nimbo {

// The configuration client's answer to the app-configuration fetch.
class RespondItemAppConfig : public ConfigRespond {
public:
    // Reads the text into a fresh record, kept whatever the outcome; the record's result.
    bool deserialize(const std::string& text) override;

    virtual const AppConfigItem& getAppConfigItem() const { return item_; }
    virtual void setAppConfigItem(const AppConfigItem& item) { item_ = item; }

private:
    AppConfigItem item_;
};

}  // namespace nimbo
