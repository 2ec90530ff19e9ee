#include "sdk/config/RespondItemRemoteConfig.h"

namespace nimbo {

bool RespondItemRemoteConfig::deserialize(const std::string& text) {
    RemoteConfigItem item;
    const bool read = item.deserialize(text);
    setRemoteConfigItem(item);
    return read;
}

}  // namespace nimbo
