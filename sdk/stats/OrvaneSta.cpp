#include "sdk/stats/OrvaneSta.h"

#include "sdk/core/StringUtil.h"
#include "sdk/core/UserDefaultManager.h"

namespace nimbo {

namespace {

constexpr char kLastPassedKey[] = "sta_last_passed";

}  // namespace

void OrvaneSta::onAdPresent(const std::string& /*token*/, AdType /*type*/, bool /*isShow*/,
                            const char* /*sdkId*/) {}

std::string OrvaneSta::getToken(int id, int level) {
    if (level == -1) {
        const int passed = UserDefaultManager::getInstance()->getIntegerForKey(kLastPassedKey, -1);
        level = passed == -1 ? -1 : passed + 1;
    }
    if (id == -1 || level == -1) {
        return std::string();
    }
    return StringUtil::format("{\"id\":%d,\"level\":%d}", id, level);
}

}  // namespace nimbo
