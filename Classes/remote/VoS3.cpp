#include "remote/VoS3.h"

#include <cmath>

#include "sdk/config/AppConfig.h"

namespace {

// Truncates toward zero; a value whose truncation does not fit an int gives the default, as a
// missing key does.
int intSetting(const char* key, int defaultValue) {
    float value =
        AppConfig::getInstance()->getGameFunctionSettingFloat(key, static_cast<float>(defaultValue));
    double truncated = std::trunc(static_cast<double>(value));
    if (!(truncated >= -2147483648.0 && truncated <= 2147483647.0)) {
        return defaultValue;
    }
    return static_cast<int>(truncated);
}

}  // namespace

int VoS3::GetFlipTimesOneDay() {
    return intSetting("09_FlipTimesOneDay", 3);
}

int VoS3::GetFlipRequestTypeDowngradeLevel() {
    return intSetting("09_FlipDowngradeLevel", 1);
}

int VoS3::GetOcbTimesOneDay() {
    return intSetting("ocb_full", 3);
}

int VoS3::GetGameRemindCD() {
    return intSetting("02_RemindCD", 3);
}

int VoS3::GetMiniGameTimeForFinishInter() {
    return intSetting("05_MiniGameTimeForFinishInter", 120);
}

int VoS3::GetMiniUseToolsForInter() {
    return intSetting("05_MiniUseTooolsForInter", 300);
}

int VoS3::GetBannerAdStartLevel() {
    return intSetting("06_bannerStartLevel", 2);
}

int VoS3::GetInterAdStartLevel() {
    return intSetting("06_fullScreenAdStartLevel", 1);
}

int VoS3::GetMoreStartLevel() {
    return intSetting("06_MoreStartLevel", 5);
}

int VoS3::GetMoreStartDay() {
    return intSetting("06_MoreStartDay", 1);
}

int VoS3::GetBounsDisapreLevelNum() {
    return intSetting("09_BounsDisapreLevelNum", 1);
}
