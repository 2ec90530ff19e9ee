// The two configuration records: the app configuration and the remote configuration, with the
// game-function settings both carry.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "sdk/config/AppConfigItem.h"
#include "sdk/config/FieldTable.h"
#include "sdk/config/RemoteConfigItem.h"
#include "tests/support/RecordShapes.h"

namespace {

using nimbo::AppConfigItem;
using nimbo::RemoteConfigItem;
using recordtest::json;
using recordtest::notFound;
using recordtest::notOfType;
using recordtest::Report;
using recordtest::Shape;

// The app configuration's keys in the order they are read.
const char* const kAppKeys[] = {"/show_start_interstitial",
                                "/show_stickee",
                                "/show_local_cb_interstritial",
                                "/show_ampwell",
                                "/show_friend_game",
                                "/show_more_games",
                                "/show_rating_page",
                                "/show_game_wall",
                                "/show_rewarded_video",
                                "/hbanner_duration",
                                "/cb_video_first",
                                "/cb_video_rate",
                                "/cb_interstitial_rate",
                                "/cb_interval_req",
                                "/cb_interstitial_location",
                                "/sta_ad",
                                "/sta_level",
                                "/sta_show",
                                "/sta_wgg",
                                "/sta_lc",
                                "/sta_gg",
                                "/sta_countries",
                                "/api_ip",
                                "/sta_ta",
                                "/sta_ta_rate",
                                "/sta_ta_countries",
                                "/local_cb_version"};
const char* const kRemoteKeys[] = {"/min_version",        "/mandatory_version", "/min_versions",
                                   "/mandatory_versions", "/update_prompts",    "/lastest_version",
                                   "/lastest_url"};

// The reports of a reading, key by key in the record's order: nothing for a key that was read, the
// type message for a mistyped one ("/key" → "boolean"), a not-found report for the rest; then the
// settings' report (`settings`: "" when the settings object was present).
template <size_t N>
std::vector<Report> reportsOf(const char* event, const char* const (&keys)[N],
                              std::set<std::string> read = {},
                              std::map<std::string, std::string> mistyped = {},
                              const std::string& settings = "is not found") {
    std::vector<Report> reports;
    for (const char* key : keys) {
        if (mistyped.count(key)) {
            reports.push_back(notOfType(event, key, mistyped[key]));
        } else if (!read.count(key)) {
            reports.push_back(notFound(event, key));
        }
    }
    if (!settings.empty()) {
        reports.push_back(json(event, "Deserialize Error: \"/game_function_setting\" " + settings));
    }
    return reports;
}

std::vector<Report> plus(std::vector<Report> reports, const std::vector<Report>& more) {
    reports.insert(reports.end(), more.begin(), more.end());
    return reports;
}

TEST(AppConfigItem, DefaultsAreTheDocumentedOnes) {
    const AppConfigItem item;
    EXPECT_FALSE(item.getShowStartInterstitial());
    EXPECT_FLOAT_EQ(item.getHBannerDuration(), 2.0f);
    EXPECT_FLOAT_EQ(item.getCBIntervalRequest(), 30.0f);
    EXPECT_EQ(item.getCbInterstitialLocation(), "None");
    EXPECT_EQ(item.getIPServers(), "");
    EXPECT_TRUE(item.getStaIsAdOn());
    EXPECT_FALSE(item.getStaIsAdPresentOn());
    EXPECT_EQ(item.getStaCountries(), "US,CA,AU,GB,DE,FR");
    EXPECT_FLOAT_EQ(item.getStaTARate(), 100.0f);
    EXPECT_EQ(item.getStaTACountries(), "US,GB");
    EXPECT_EQ(item.getLocalCbVersion(), "1.0.0");
}

TEST(AppConfigItem, WrongShapesKeepTheDefaultsOfWhatCouldNotBeRead) {
    const char* e = "AppConfigItem";
    std::vector<Shape<AppConfigItem>> shapes = recordtest::unreadableDocuments<AppConfigItem>(e);
    const std::vector<Shape<AppConfigItem>> own = {
        {"empty object: 28 reports", "{}", true, reportsOf(e, kAppKeys)},
        {"array root reads like an empty object", "[1,2]", true, reportsOf(e, kAppKeys)},
        {"number root", "7", true, reportsOf(e, kAppKeys)},
        {"an integer for a float, a number for a switch",
         R"({"cb_interval_req":5,"show_stickee":1,"sta_ad":false,"api_ip":"a,b","game_function_setting":{}})",
         true,
         reportsOf(e, kAppKeys, {"/cb_interval_req", "/sta_ad", "/api_ip"}, {{"/show_stickee", "boolean"}},
                   ""),
         [](AppConfigItem& i) {
             i.setCBIntervalRequest(5.0f);
             i.setStaIsAdOn(false);
             i.setIPServers("a,b");
         },
         [](const AppConfigItem& i) { EXPECT_TRUE(i.getGameFunctionSettingFloat().empty()); }},
        {"a number beyond float reads like another type",
         R"({"cb_interval_req":1e39,"hbanner_duration":-3.5e38,"cb_video_rate":0.25})", true,
         reportsOf(e, kAppKeys, {"/cb_video_rate"},
                   {{"/cb_interval_req", "float"}, {"/hbanner_duration", "float"}}),
         [](AppConfigItem& i) { i.setCBVideoRate(0.25f); }},
        {"a switch given as a text", R"({"show_stickee":"true","game_function_setting":[]})", true,
         reportsOf(e, kAppKeys, {}, {{"/show_stickee", "boolean"}}, "value is not object")},
    };
    shapes.insert(shapes.end(), own.begin(), own.end());
    recordtest::expectShapes(shapes, {true}, AppConfigItem::fields());
}

TEST(AppConfigItem, GameFunctionSettingsAreSortedByTheTypeOfTheirValue) {
    const char* e = "AppConfigItem";
    const Shape<AppConfigItem> settings = {
        "settings",
        R"({"game_function_setting":{"one":1,"real":1.5,"text":"2","on":true,"nothing":null,"list":[1],)"
        R"("big":2147483648,"bigReal":2147483648.0,"huge":1e39,"twice":1,"twice":false,"twice":3}})",
        true,
        plus(reportsOf(e, kAppKeys, {}, {}, ""),
             {json(e, "Deserialize Error: \"/game_function_setting/nothing\" value is type is unknow"),
              json(e, "Deserialize Error: \"/game_function_setting/list\" value is type is unknow"),
              json(e, "Deserialize Error: \"/game_function_setting/big\" value is type is unknow"),
              json(e, "Deserialize Error: \"/game_function_setting/huge\" value is type is unknow")}),
        {},
        [](const AppConfigItem& i) {
            EXPECT_EQ(i.getGameFunctionSettingFloat(),
                      (std::map<std::string, float>{
                          {"one", 1.0f}, {"real", 1.5f}, {"bigReal", 2147483648.0f}, {"twice", 3.0f}}));
            EXPECT_EQ(i.getGameFunctionSettingString(), (std::map<std::string, std::string>{{"text", "2"}}));
            EXPECT_EQ(i.getGameFunctionSettingBool(),
                      (std::map<std::string, bool>{{"on", true}, {"twice", false}}));
        }};
    recordtest::expectShapes<AppConfigItem>({settings}, {true}, AppConfigItem::fields());
}

TEST(AppConfigItem, ASecondReadingKeepsScalarsItLacksButRebuildsTheMaps) {
    AppConfigItem item;
    recordtest::Reports reports;
    ASSERT_TRUE(item.deserialize(R"({"sta_countries":"FR","game_function_setting":{"a":1}})"));
    ASSERT_TRUE(item.deserialize(R"({"game_function_setting":{"b":true}})"));
    EXPECT_EQ(item.getStaCountries(), "FR");
    EXPECT_TRUE(item.getGameFunctionSettingFloat().empty());
    EXPECT_EQ(item.getGameFunctionSettingBool().size(), 1u);
    // Copies are whole.
    AppConfigItem copy;
    copy = item;
    EXPECT_EQ(copy.getStaCountries(), "FR");
    EXPECT_EQ(copy.getGameFunctionSettingBool(), item.getGameFunctionSettingBool());
}

TEST(RemoteConfigItem, WrongShapesKeepTheDefaultsOfWhatCouldNotBeRead) {
    const char* e = "RemoteConfigItem";
    std::vector<Shape<RemoteConfigItem>> shapes = recordtest::unreadableDocuments<RemoteConfigItem>(e);
    const std::vector<Shape<RemoteConfigItem>> own = {
        {"empty object: 8 reports", "{}", true, reportsOf(e, kRemoteKeys)},
        {"array root", "[]", true, reportsOf(e, kRemoteKeys)},
        {"every key",
         R"({"min_version":"1.2","mandatory_version":"1.0","min_versions":" 1.3 , 1.4,","mandatory_versions":"",)"
         R"("update_prompts":2.5,"lastest_version":"2.0","lastest_url":"https://store/app",)"
         R"("game_function_setting":{"x":2}})",
         true,
         {},
         [](RemoteConfigItem& i) {
             i.setMinVersion("1.2");
             i.setMandatoryVersion("1.0");
             i.setMinVersions({"1.3", "1.4"});
             i.setUpdatePrompts(2);
             i.setLastestVersion("2.0");
             i.setLastestUrl("https://store/app");
         },
         [](const RemoteConfigItem& i) {
             EXPECT_EQ(i.getGameFunctionSettingFloat(), (std::map<std::string, float>{{"x", 2.0f}}));
         }},
        {"a list of only commas and blanks, a negative count, a count as a text",
         R"({"min_versions":" , ,, ","update_prompts":-3,"mandatory_versions":7,"game_function_setting":{}})",
         true,
         reportsOf(e, kRemoteKeys, {"/min_versions", "/update_prompts"}, {{"/mandatory_versions", "string"}},
                   ""),
         [](RemoteConfigItem& i) { i.setUpdatePrompts(-3); }},
        {"update prompts as a text stays 0", R"({"update_prompts":"2","game_function_setting":{}})", true,
         reportsOf(e, kRemoteKeys, {}, {{"/update_prompts", "int"}}, "")},
    };
    shapes.insert(shapes.end(), own.begin(), own.end());
    recordtest::expectShapes(shapes, {true}, RemoteConfigItem::fields());
}

TEST(RemoteConfigItem, StringToArrayDropsBlanksAndEmptyPiecesAndChangesItsArgument) {
    const struct {
        std::string text;
        std::vector<std::string> list;
        std::string after;
    } cases[] = {
        {"", {}, ""},
        {"1.0", {"1.0"}, "1.0"},
        {" 1.0 , 1.1,", {"1.0", "1.1"}, "1.0,1.1,"},
        {",,1.2,,", {"1.2"}, ",,1.2,,"},
        {" , ,", {}, ",,"},
        {"1.0\t,2", {"1.0\t", "2"}, "1.0\t,2"},  // only spaces are removed
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(nimbo::stringToArray(text), c.list) << c.text;
        EXPECT_EQ(text, c.after);
    }
}

}  // namespace
