#pragma once

#include <string>

// Every remote game setting, one row each: X(getter, key, kind, default, onGameConfig). The getters
// of VoS3 and VoGameConfig are declared and defined from these rows.
//
// `key` is the member of the app configuration's game-function settings, spelled as the
// configuration spells it. `kind` is how it is read:
//   Int    a number, truncated toward zero; a value whose truncation does not fit an int gives the
//          default;
//   Float  a number, returned unchanged;
//   Text   a text.
// `onGameConfig` says what VoGameConfig does with it:
//   Same   its getter of the same name returns VoS3's;
//   Rule   its getter of the same name adds a rule of its own (VoGameConfig.cpp);
//   None   only VoS3 has the getter.
#define VO_GAME_SETTINGS(X)                                                                         \
    /* Read by the game. */                                                                         \
    X(GetCurrentVersion, "01_CurrentVersion", Text, "1.0.0", Same)                                  \
    X(GetForceUpdateMinVersion, "01_ForceUpdateMinVersion", Text, "1.0.0", Same)                    \
    X(GetRewardNumUpdateToCurVersion, "01_UpdateToNowReward", Int, 200, Same)                       \
    X(GetRewardNumUpdateToNextVersion, "01_UpdateToNextReward", Int, 200, Same)                     \
    X(GetISAuditedVersion, "07_ISAuditedVersion", Int, 0, Rule)                                     \
    X(GetRate5StarInStoreProb, "03_RateIn5StarStoreProb", Int, 100, Rule)                           \
    X(GetRateInStoreProb, "03_RateInStoreProb", Int, 100, Rule)                                     \
    X(GetBundleTime, "04_BundleTime", Int, 21600, Same)                                             \
    X(GetGameRemindCD, "02_RemindCD", Int, 3, Same)                                                 \
    X(GetVideoCountDownTime, "08_VideoCountDownTime", Int, 120, Same)                               \
    X(GetBounsDisapreLevelNum, "09_BounsDisapreLevelNum", Int, 1, Same)                             \
    X(GetFlipRequestTypeDowngradeLevel, "09_FlipDowngradeLevel", Int, 1, Same)                      \
    X(GetFlipTimesOneDay, "09_FlipTimesOneDay", Int, 3, Same)                                       \
    X(GetFinishInterDisplayType, "05_FinishInterDisplayType", Int, 0, Same)                         \
    X(GetGameOverInterScheduleTime, "05_FinishInterScheduleTime", Float, 0.0f, Same)                \
    X(GetMoreStartLevel, "06_MoreStartLevel", Int, 5, Same)                                         \
    X(GetMoreStartDay, "06_MoreStartDay", Int, 1, Same)                                             \
    X(GetBannerStartLevel, "06_MoreBannerStartLevel", Int, 5, Same)                                 \
    X(GetMiniGameTimeForFinishInter, "05_MiniGameTimeForFinishInter", Int, 120, Same)               \
    X(GetBannerAdStartLevel, "06_bannerStartLevel", Int, 2, Same)                                   \
    X(GetInterAdStartLevel, "06_fullScreenAdStartLevel", Int, 1, Same)                              \
    X(GetFinishVideoButtonStartLevel, "06_FinishVideoBTStartLevel", Int, 3, Same)                   \
    X(GetFinishBoxLayerStartLevel, "06_FinishVideoBoxStartLevel", Int, 3, Same)                     \
    X(GetPauseLayerShowTime, "PauseShowTimeSpace", Int, 10, Same)                                   \
    X(GetPauseLayerShowADTime, "PauseFullAdShowTimeSpace", Int, 60, Same)                           \
    X(GetShareGetCoinsStartDay, "10_shareGetCoinsStartDay", Int, 3, Same)                           \
    X(GetOcbTimesOneDay, "ocb_full", Int, 3, Same)                                                  \
    X(GetMiniUseToolsForInter, "05_MiniUseTooolsForInter", Int, 300, Same)                          \
    /* Read by nothing but the rating rules, or by nothing at all. */                               \
    X(GetRateInStoreCountry, "03_RateInStoreCountry", Text, "[]", Same)                             \
    X(GetRateHiddenCountries, "03_RateHiddenCountries", Text, "[]", Same)                           \
    X(GetBundleShowRate, "04_BundleShowRate", Int, 100, Same)                                       \
    X(GetPlayInterAdSpace, "APPCONFIG_S3_FINISH_INTERSTITIAL_SPACE", Int, 120, Same)                \
    X(GetBonusSpinVanishCD, "02_BonusSpinTimer", Int, 20, Same)                                     \
    X(GetBonusSpinAppearCD, "02_BonusSpinAppearCD", Int, 90, Same)                                  \
    X(GetBonusSpinInterval, "02_BonusSpinInterval", Int, 1, Same)                                   \
    X(GetAdBreakCD, "02_AdBreakCD", Int, 180, Same)                                                 \
    X(GetShortCDTime, "02_ShortCDTime", Int, 210, Same)                                             \
    X(GetRedAlertTime, "02_RedAlertTime", Int, 20, Same)                                            \
    X(GetFlipDisapreLevelNum, "09_FlipDisapreLevelNum", Int, 1, Same)                               \
    X(GetAchieveInterDelay, "02_AchieveInterDelay", Float, 0.5f, Same)                              \
    X(GetRescueStartLevel, "05_RescueStartLevel", Int, 3, Same)                                     \
    X(GetMiniTimeFromAdBreakForFinishInter, "05_MiniTimeFromAdBreakForFinishInter", Int, 120, Same) \
    X(GetDailyOpenLevel, "02_DailyOpenLevel", Int, 48, None)

// The result type of each kind.
using VoSettingInt = int;
using VoSettingFloat = float;
using VoSettingText = std::string;
