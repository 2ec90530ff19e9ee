#include "sdk/stats/Sta.h"

#include "sdk/core/DeviceInfoManager.h"
#include "sdk/core/StringUtil.h"

namespace nimbo {

std::string Sta::getCountryCode() {
    return StringUtil::toupper(DeviceInfoManager::getInstance()->getCountry().c_str());
}

}  // namespace nimbo
