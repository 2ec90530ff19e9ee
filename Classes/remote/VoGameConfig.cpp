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
