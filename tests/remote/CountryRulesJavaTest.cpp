// The rating rules by country, with the device's country and the install's attribution answered by
// the Java stand-ins in a real JVM.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "remote/VoGameConfig.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

class CountryRules : public testsupport::GameFixture {
protected:
    // The device locale's country, as the Java side reports it (the SDK lower-cases it).
    static void deviceIn(const std::string& country) {
        jvm::answer("NBHelper", "getCountry", "\"" + country + "\"");
    }
    static void organic(bool yes) { jvm::answer("UnityAdjust", "isOrganic", yes ? "true" : "false"); }

    static std::vector<std::string> ruleLog() {
        std::vector<std::string> lines;
        for (const engine::LogRecord& record : engine::Log::records()) {
            if (record.text.rfind("GetAutoShowRate", 0) == 0) {
                lines.push_back(record.text);
            }
        }
        engine::Log::clear();
        return lines;
    }
};

TEST_F(CountryRules, TheStoreChanceOfTheDevicesCountry) {
    const struct {
        const char* list;
        const char* device;
        int chance;
    } cases[] = {
        {"[US:30,GB:0]", "US", 30},
        {"[US:30,GB:0]", "gb", 0},
        {"[US:30,GB:0]", "FR", 55},
        // Entries are compared byte for byte with the upper-case device code.
        {"[us:30]", "US", 55},
        {"[US:30, GB:10]", "US", 30},
        {"[US:30, GB:10]", "GB", 55},
        // Whatever the brackets are, the first and last characters are dropped.
        {"(US:30)", "US", 30},
        {"US:30", "US", 55},
        // An entry without a value is skipped; a value is read as atoi reads it.
        {"[US]", "US", 55},
        {"[US:,GB:20]", "GB", 20},
        {"[,US:40]", "US", 40},
        {"[US:abc]", "US", 0},
        {"[US: -12x]", "US", -12},
        {"[US:99999999999]", "US", 2147483647},
        {"[US:30:40]", "US", 30},
        {"[]", "US", 55},
        {"[", "US", 55},
        {"", "US", 55},
        // No device country matches only an entry with no country.
        {"[US:30]", "", 55},
        {"[:25]", "", 25},
    };
    organic(false);
    for (const auto& c : cases) {
        setGameSettings(std::string(R"({"03_RateInStoreProb": 55, "03_RateInStoreCountry": ")") + c.list +
                        "\"}");
        deviceIn(c.device);
        EXPECT_EQ(VoGameConfig::GetRateInStoreProb(), c.chance) << c.list << " on " << c.device;
    }
}

TEST_F(CountryRules, AnOrganicInstallIsAlwaysSentToTheStore) {
    setGameSettings(
        R"({"03_RateInStoreProb": 5, "03_RateIn5StarStoreProb": 7, "03_RateInStoreCountry": "[US:30]"})");
    deviceIn("US");
    organic(true);
    EXPECT_EQ(VoGameConfig::GetRateInStoreProb(), 100);
    EXPECT_EQ(VoGameConfig::GetRate5StarInStoreProb(), 100);
    organic(false);
    EXPECT_EQ(VoGameConfig::GetRateInStoreProb(), 30);
    EXPECT_EQ(VoGameConfig::GetRate5StarInStoreProb(), 7);
}

TEST_F(CountryRules, TheHiddenCountriesKeepThePromptAway) {
    engine::Log::clear();
    setGameSettings(R"({"03_RateHiddenCountries": "[US,GB]"})");
    deviceIn("us");
    EXPECT_FALSE(VoGameConfig::GetAutoShowRate());
    EXPECT_EQ(ruleLog(), (std::vector<std::string>{"GetAutoShowRate country=US,countryName=US",
                                                   "GetAutoShowRate re=0"}));

    deviceIn("GB");
    EXPECT_FALSE(VoGameConfig::GetAutoShowRate());
    EXPECT_EQ(ruleLog(), (std::vector<std::string>{
                             "GetAutoShowRate country=GB,countryName=US", "GetAutoShowRate re=-1",
                             "GetAutoShowRate country=GB,countryName=GB", "GetAutoShowRate re=0"}));

    deviceIn("fr");
    EXPECT_TRUE(VoGameConfig::GetAutoShowRate());
    EXPECT_EQ(ruleLog(), (std::vector<std::string>{
                             "GetAutoShowRate country=FR,countryName=US", "GetAutoShowRate re=-1",
                             "GetAutoShowRate country=FR,countryName=GB", "GetAutoShowRate re=-1"}));

    // A blank is part of the entry.
    setGameSettings(R"({"03_RateHiddenCountries": "[US, GB]"})");
    deviceIn("GB");
    EXPECT_TRUE(VoGameConfig::GetAutoShowRate());
    EXPECT_EQ(ruleLog().back(), "GetAutoShowRate re=1");

    for (const char* list : {"[]", "", "["}) {
        setGameSettings(std::string(R"({"03_RateHiddenCountries": ")") + list + "\"}");
        EXPECT_TRUE(VoGameConfig::GetAutoShowRate()) << '"' << list << '"';
        EXPECT_TRUE(ruleLog().empty()) << '"' << list << '"';
    }
}

}  // namespace
