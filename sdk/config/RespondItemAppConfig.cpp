#include "sdk/config/RespondItemAppConfig.h"

namespace nimbo {

bool RespondItemAppConfig::deserialize(const std::string& text) {
    AppConfigItem item;
    const bool read = item.deserialize(text);
    setAppConfigItem(item);
    return read;
}

}  // namespace nimbo
