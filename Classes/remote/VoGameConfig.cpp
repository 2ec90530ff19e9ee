#include "remote/VoGameConfig.h"

#include "remote/VoS3.h"

int VoGameConfig::GetFlipTimesOneDay() {
    return VoS3::GetFlipTimesOneDay();
}

int VoGameConfig::GetFlipRequestTypeDowngradeLevel() {
    return VoS3::GetFlipRequestTypeDowngradeLevel();
}

int VoGameConfig::GetOcbTimesOneDay() {
    return VoS3::GetOcbTimesOneDay();
}

int VoGameConfig::GetGameRemindCD() {
    return VoS3::GetGameRemindCD();
}

int VoGameConfig::GetMiniGameTimeForFinishInter() {
    return VoS3::GetMiniGameTimeForFinishInter();
}

int VoGameConfig::GetMiniUseToolsForInter() {
    return VoS3::GetMiniUseToolsForInter();
}

int VoGameConfig::GetBannerAdStartLevel() {
    return VoS3::GetBannerAdStartLevel();
}

int VoGameConfig::GetInterAdStartLevel() {
    return VoS3::GetInterAdStartLevel();
}

int VoGameConfig::GetMoreStartLevel() {
    return VoS3::GetMoreStartLevel();
}

int VoGameConfig::GetMoreStartDay() {
    return VoS3::GetMoreStartDay();
}

int VoGameConfig::GetBounsDisapreLevelNum() {
    return VoS3::GetBounsDisapreLevelNum();
}
