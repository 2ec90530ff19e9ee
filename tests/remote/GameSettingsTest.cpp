// The remote game settings over the app configuration: every setting's key and default, the reading
// of numbers, and a configuration that changes between two calls.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "remote/VoGameConfig.h"
#include "remote/VoS3.h"
#include "tests/support/GameFixture.h"

namespace {

using Value = std::variant<int, float, std::string>;

// One row of the table: the setting's name for failure messages, its key, its default, and the
// calls that read it through VoS3 and VoGameConfig. The reads are functions, so one row can be
// read under different configurations.
struct Setting {
    const char* getter;
    const char* key;
    Value defaultValue;
    std::function<Value()> s3;
    // Null where VoGameConfig has no getter of that name or adds a rule of its own.
    std::function<Value()> game;
};

// The getter's name serves both as text and as the function called on the two classes. The type of
// the default picks the alternative of Value: 0.0f makes a float row and 0 an int row. Variants
// holding different alternatives are never equal, so a default of the wrong type fails even when
// the number is right.
#define BOTH(getter, key, value)                                                               \
    {                                                                                          \
#getter, key, Value(value),                                                            \
            [] { return Value(VoS3::getter()); }, [] { return Value(VoGameConfig::getter()); } \
    }
// The nullptr leaves the game function empty. The tests check for that before calling it, because
// calling an empty std::function throws.
#define S3_ONLY(getter, key, value)                                               \
    {                                                                             \
#getter, key, Value(value), [] { return Value(VoS3::getter()); }, nullptr \
    }

// Written out here from the settings' own list, so that a key or a default that drifts is caught.
const std::vector<Setting>& settings() {
    // Built once and then constant. EveryGetterReadsItsOwnKey derives its values from a row's
    // position, so the order may change between builds but not within a run.
    static const std::vector<Setting> rows = {
        BOTH(GetCurrentVersion, "01_CurrentVersion", std::string("1.0.0")),
        BOTH(GetForceUpdateMinVersion, "01_ForceUpdateMinVersion", std::string("1.0.0")),
        BOTH(GetRewardNumUpdateToCurVersion, "01_UpdateToNowReward", 200),
        BOTH(GetRewardNumUpdateToNextVersion, "01_UpdateToNextReward", 200),
        S3_ONLY(GetISAuditedVersion, "07_ISAuditedVersion", 0),
        S3_ONLY(GetRate5StarInStoreProb, "03_RateIn5StarStoreProb", 100),
        S3_ONLY(GetRateInStoreProb, "03_RateInStoreProb", 100),
        BOTH(GetBundleTime, "04_BundleTime", 21600),
        BOTH(GetGameRemindCD, "02_RemindCD", 3),
        BOTH(GetVideoCountDownTime, "08_VideoCountDownTime", 120),
        BOTH(GetBounsDisapreLevelNum, "09_BounsDisapreLevelNum", 1),
        BOTH(GetFlipRequestTypeDowngradeLevel, "09_FlipDowngradeLevel", 1),
        BOTH(GetFlipTimesOneDay, "09_FlipTimesOneDay", 3),
        BOTH(GetFinishInterDisplayType, "05_FinishInterDisplayType", 0),
        BOTH(GetGameOverInterScheduleTime, "05_FinishInterScheduleTime", 0.0f),
        BOTH(GetMoreStartLevel, "06_MoreStartLevel", 5),
        BOTH(GetMoreStartDay, "06_MoreStartDay", 1),
        BOTH(GetBannerStartLevel, "06_MoreBannerStartLevel", 5),
        BOTH(GetMiniGameTimeForFinishInter, "05_MiniGameTimeForFinishInter", 120),
        BOTH(GetBannerAdStartLevel, "06_bannerStartLevel", 2),
        BOTH(GetInterAdStartLevel, "06_fullScreenAdStartLevel", 1),
        BOTH(GetFinishVideoButtonStartLevel, "06_FinishVideoBTStartLevel", 3),
        BOTH(GetFinishBoxLayerStartLevel, "06_FinishVideoBoxStartLevel", 3),
        BOTH(GetPauseLayerShowTime, "PauseShowTimeSpace", 10),
        BOTH(GetPauseLayerShowADTime, "PauseFullAdShowTimeSpace", 60),
        BOTH(GetShareGetCoinsStartDay, "10_shareGetCoinsStartDay", 3),
        BOTH(GetOcbTimesOneDay, "ocb_full", 3),
        BOTH(GetMiniUseToolsForInter, "05_MiniUseTooolsForInter", 300),
        BOTH(GetRateInStoreCountry, "03_RateInStoreCountry", std::string("[]")),
        BOTH(GetRateHiddenCountries, "03_RateHiddenCountries", std::string("[]")),
        BOTH(GetBundleShowRate, "04_BundleShowRate", 100),
        BOTH(GetPlayInterAdSpace, "APPCONFIG_S3_FINISH_INTERSTITIAL_SPACE", 120),
        BOTH(GetBonusSpinVanishCD, "02_BonusSpinTimer", 20),
        BOTH(GetBonusSpinAppearCD, "02_BonusSpinAppearCD", 90),
        BOTH(GetBonusSpinInterval, "02_BonusSpinInterval", 1),
        BOTH(GetAdBreakCD, "02_AdBreakCD", 180),
        BOTH(GetShortCDTime, "02_ShortCDTime", 210),
        BOTH(GetRedAlertTime, "02_RedAlertTime", 20),
        BOTH(GetFlipDisapreLevelNum, "09_FlipDisapreLevelNum", 1),
        BOTH(GetAchieveInterDelay, "02_AchieveInterDelay", 0.5f),
        BOTH(GetRescueStartLevel, "05_RescueStartLevel", 3),
        BOTH(GetMiniTimeFromAdBreakForFinishInter, "05_MiniTimeFromAdBreakForFinishInter", 120),
        S3_ONLY(GetDailyOpenLevel, "02_DailyOpenLevel", 48),
    };
    return rows;
}

#undef BOTH
#undef S3_ONLY

class GameSettings : public testsupport::GameFixture {};

TEST_F(GameSettings, WithoutAConfigurationEverySettingIsItsDefault) {
    setGameSettings("");
    // Guards the table itself: a row lost by accident would otherwise just go untested. Adding or
    // removing a setting means changing this number too.
    ASSERT_EQ(settings().size(), 43u);
    for (const Setting& s : settings()) {
        EXPECT_EQ(s.s3(), s.defaultValue) << s.getter;
        if (s.game) {
            EXPECT_EQ(s.game(), s.defaultValue) << s.getter;
        }
    }
    // These getters have no game function in the table, so they are checked by hand. The first
    // answers with a bool where VoS3 gives the number 0, and the others apply rules on top of the
    // stored setting.
    EXPECT_FALSE(VoGameConfig::GetISAuditedVersion());
    EXPECT_EQ(VoGameConfig::GetRate5StarInStoreProb(), 100);
    EXPECT_EQ(VoGameConfig::GetRateInStoreProb(), 100);
    EXPECT_TRUE(VoGameConfig::GetAutoShowRate());
}

TEST_F(GameSettings, EveryGetterReadsItsOwnKey) {
    // A value of its own for every key: the row number, a quarter more for the floats.
    std::string json = "{";
    // Runs parallel to settings(): expected[i] is what row i must give back.
    std::vector<Value> expected;
    for (size_t i = 0; i < settings().size(); ++i) {
        const Setting& s = settings()[i];
        // The comma goes in front of each entry but the first, which keeps the text valid JSON
        // without trimming its end.
        json += (i ? ",\"" : "\"") + std::string(s.key) + "\":";
        // The values run from 1000 to 1042. No two rows share one and no default lies in that
        // range, so a getter that reads a neighbour's key or falls back to its default is caught.
        const int own = 1000 + static_cast<int>(i);
        if (std::holds_alternative<std::string>(s.defaultValue)) {
            expected.emplace_back("text " + std::to_string(own));
            json += "\"text " + std::to_string(own) + "\"";
        } else if (std::holds_alternative<float>(s.defaultValue)) {
            // A quarter is exact in binary, so the floats can be compared with plain equality. Row
            // 14, for example, is written as 1014.25 and must come back as 1014.25f.
            expected.emplace_back(own + 0.25f);
            json += std::to_string(own) + ".25";
        } else {
            // The configuration holds three quarters more than is expected: row 2 is written as
            // 1002.75 and must read as 1002. A getter that rounded would give 1003.
            expected.emplace_back(own);
            json += std::to_string(own) + ".75";
        }
    }
    // All keys are set in one configuration, so a mix-up between two of them can show.
    setGameSettings(json + "}");
    for (size_t i = 0; i < settings().size(); ++i) {
        const Setting& s = settings()[i];
        EXPECT_EQ(s.s3(), expected[i]) << s.getter;
        if (s.game) {
            EXPECT_EQ(s.game(), expected[i]) << s.getter;
        }
    }
    // The rules see the configured values too: a list that names no country leaves the setting.
    EXPECT_TRUE(VoGameConfig::GetISAuditedVersion());
    // Both sides are 1005 here, the value of row 5, because the rule has nothing to change.
    EXPECT_EQ(VoGameConfig::GetRate5StarInStoreProb(), VoS3::GetRate5StarInStoreProb());
    EXPECT_EQ(VoGameConfig::GetRateInStoreProb(), VoS3::GetRateInStoreProb());
    // Makes sure the comparison above it was made with the configured 1006 and not with the
    // default 100 on both sides.
    EXPECT_NE(VoS3::GetRateInStoreProb(), 100);
}

// Whole-number settings drop the fraction towards zero, so -1.5 gives -1 and not -2. A number
// outside the range of int, such as 1e12 or -3e9, gives the default 2, while 2147483520 still fits
// and is kept. The audited flag is truncated before it is tested, so 0.5 and -0.9 both read as
// false. The two delays keep their fraction.
TEST_F(GameSettings, NumbersAreTruncatedUnlessTheyAreDelays) {
    const struct {
        const char* setting;
        const char* value;
        // A function and not a value, because the table is built before the loop sets any
        // configuration.
        std::function<Value()> read;
        Value expected;
    } cases[] = {
        {"06_bannerStartLevel", "2.9", [] { return Value(VoGameConfig::GetBannerAdStartLevel()); }, 2},
        {"06_bannerStartLevel", "-1.5", [] { return Value(VoGameConfig::GetBannerAdStartLevel()); }, -1},
        {"06_bannerStartLevel", "1e12", [] { return Value(VoGameConfig::GetBannerAdStartLevel()); }, 2},
        {"06_bannerStartLevel", "-3e9", [] { return Value(VoGameConfig::GetBannerAdStartLevel()); }, 2},
        {"06_bannerStartLevel", "2147483520", [] { return Value(VoGameConfig::GetBannerAdStartLevel()); },
         2147483520},
        // A number given as a text is no number.
        {"06_bannerStartLevel", "\"7\"", [] { return Value(VoGameConfig::GetBannerAdStartLevel()); }, 2},
        {"05_FinishInterScheduleTime", "0.25",
         [] { return Value(VoGameConfig::GetGameOverInterScheduleTime()); }, 0.25f},
        {"02_AchieveInterDelay", "1.75", [] { return Value(VoGameConfig::GetAchieveInterDelay()); }, 1.75f},
        {"07_ISAuditedVersion", "0.5", [] { return Value(VoGameConfig::GetISAuditedVersion() ? 1 : 0); }, 0},
        {"07_ISAuditedVersion", "1", [] { return Value(VoGameConfig::GetISAuditedVersion() ? 1 : 0); }, 1},
        {"07_ISAuditedVersion", "-0.9", [] { return Value(VoGameConfig::GetISAuditedVersion() ? 1 : 0); }, 0},
    };
    for (const auto& c : cases) {
        // The value is pasted in as it stands, so its own quotes decide its JSON type: 7 would be
        // a number, while the row with inner quotes makes a string. Each round replaces the
        // configuration with one that holds a single key.
        setGameSettings(std::string("{\"") + c.setting + "\":" + c.value + "}");
        EXPECT_EQ(c.read(), c.expected) << c.setting << " = " << c.value;
    }
}

TEST_F(GameSettings, AConfigurationThatArrivesLaterIsSeenByTheNextCall) {
    setGameSettings(R"({"04_BundleTime": 100, "01_CurrentVersion": "2.0.0"})");
    EXPECT_EQ(VoGameConfig::GetBundleTime(), 100);
    EXPECT_EQ(VoGameConfig::GetCurrentVersion(), "2.0.0");
    // The new configuration replaces the old one as a whole and is not merged into it. The version
    // is missing from it, so the last check expects the default 1.0.0 and not the earlier 2.0.0.
    setGameSettings(R"({"04_BundleTime": 7})");
    EXPECT_EQ(VoGameConfig::GetBundleTime(), 7);
    EXPECT_EQ(VoGameConfig::GetCurrentVersion(), "1.0.0");
}

}  // namespace
