// The build settings that travel with the assets have the shapes their readers and peers expect;
// a release settings file is checked by the same test.

#include "BuildSettings.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Matches each build setting as a whole against a regular expression and names every setting that
// fails, with its value.
TEST(AssetSettings, KeysNamesAndTokensHaveTheirShapes) {
    const struct {
        const char* name;
        std::string value;
        // Matched with regex_match, which must consume the whole value, so "[0-9a-z]{6}" refuses a
        // seven-character token. Lengths count bytes, and a dot does not match a line break. The
        // milestone pattern takes fifteen tokens with a comma after each and one without, so
        // exactly 16 tokens and no trailing comma.
        const char* shape;
    } settings[] = {
        {"kS3EncryptedResKey", buildsettings::kS3EncryptedResKey, ".{15}"},
        {"appConfigCacheName", buildsettings::appConfigCacheName, "[0-9a-f]{32}"},
        {"aesDefaultKey", buildsettings::aesDefaultKey, ".{16}"},
        {"aesDefaultIv", buildsettings::aesDefaultIv, ".{16}"},
        {"staAppId", buildsettings::staAppId, "[0-9a-z]+"},
        {"supportEmail", buildsettings::supportEmail, "[^@\\s?&]+@[^@\\s?&]+"},
        {"gamePageUrl", buildsettings::gamePageUrl, "https?://\\S+"},
        {"attributionAppOpenToken", buildsettings::attributionAppOpenToken, "[0-9a-z]{6}"},
        {"attributionBannerShownToken", buildsettings::attributionBannerShownToken, "[0-9a-z]{6}"},
        {"attributionInterstitialShownToken", buildsettings::attributionInterstitialShownToken,
         "[0-9a-z]{6}"},
        {"attributionRewardedCompletedToken", buildsettings::attributionRewardedCompletedToken,
         "[0-9a-z]{6}"},
        {"attributionMilestoneTokens", buildsettings::attributionMilestoneTokens,
         "([0-9a-z]{6},){15}[0-9a-z]{6}"},
        {"promotedAppTrackerToken", buildsettings::promotedAppTrackerToken, "[0-9a-z]{7}"},
    };
    for (const auto& s : settings) {
        // EXPECT keeps the loop going after a mismatch, so one run reports all of them.
        EXPECT_TRUE(std::regex_match(s.value, std::regex(s.shape))) << s.name << " = \"" << s.value << "\"";
    }
}

}  // namespace
