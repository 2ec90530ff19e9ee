// The ad server's start and more-games answers, the local list, and the configuration answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/config/FieldTable.h"
#include "sdk/config/RespondItemAlertStart.h"
#include "sdk/config/RespondItemAppConfig.h"
#include "sdk/config/RespondItemBannerStart.h"
#include "sdk/config/RespondItemInit.h"
#include "sdk/config/RespondItemLocalCB.h"
#include "sdk/config/RespondItemMore.h"
#include "sdk/config/RespondItemNativeStart.h"
#include "sdk/config/RespondItemScreenStart.h"
#include "sdk/config/RespondItemStickeeStart.h"
#include "tests/support/RecordShapes.h"

namespace {

using namespace nimbo;
using recordtest::json;
using recordtest::notFound;
using recordtest::notOfType;
using recordtest::Report;
using recordtest::Shape;

// The keys come without the surrounding braces, so that each row can put other keys before or
// after them.
const std::string kScreenKeys =
    R"("time":1700000000,"method":1,"frame":4,"cache":2,"time_interval":30,"merge_interval":10,)"
    R"("full_delay_time":1500,"ios_jump_mode":3,"full_store_mode":1,"full_show_mode":"always")";
// The app's own frame is 9 and the answer's is 4, so a test can tell which of the two an app ends
// up with.
const std::string kApp = R"({"package":"com.a","store_url":"s","screen_url":"u","frame":9})";

void screenKeys(RespondItemScreenStart& r) {
    r.setTime(1700000000.0);
    r.setMethod(1.0f);
    r.setFrame(static_cast<FrameType>(4));
    r.setCache(2);
    // The key time_interval is in minutes and the member in seconds: 30 * 60 = 1800. The merge
    // interval below is taken over unchanged.
    r.setRestartInterval(1800);
    r.setTrackInterval(10);
    // The delay comes in milliseconds and is held in seconds: 1500 becomes 1.5.
    r.setStartFullDelayTime(1.5f);
    r.setStoreJumpAction(static_cast<StoreJumpAction>(3));
    r.setStoreMode(static_cast<StoreMode>(1));
    r.setStartFullShowMode(kStartFullShowModeAlways);
}

Report server(const std::string& event, const std::string& reason) {
    return {"ServerReturnError", event, reason};
}

TEST(RespondItem, FreshResponsesHoldTheirDocumentedStart) {
    // 7200 seconds are 120 minutes, the restart interval that stays in force until an answer
    // brings a usable one.
    const RespondItemScreenStart screen;
    EXPECT_FALSE(screen.getSuccess());
    EXPECT_EQ(screen.getRestartInterval(), 7200);
    EXPECT_EQ(screen.getStoreJumpAction(), 1);
    EXPECT_EQ(screen.getTime(), 0.0);
    EXPECT_EQ(screen.getCache(), 0);
    const RespondItemBannerStart banner;
    EXPECT_EQ(banner.getRefreshInterval(), 20);
    EXPECT_FLOAT_EQ(banner.getDescriptionInterval(), 5.0f);
    EXPECT_EQ(RespondItemMore().getRestartInterval(), 7200);
    RespondItemInit init;
    // The init answer returns true for any of these texts, even an empty one, so its result says
    // nothing about the content.
    EXPECT_TRUE(init.deserialize(""));
    EXPECT_TRUE(init.deserialize("nonsense"));
}

TEST(RespondItemScreenStart, WrongShapesAndTheServersRefusal) {
    const char* e = "RespondItemScreenStart";
    std::vector<Shape<RespondItemScreenStart>> shapes =
        recordtest::unreadableDocuments<RespondItemScreenStart>(e);
    // The err key is looked at before all others: the first row has every mandatory key and still
    // fails with nothing stored. A text in err becomes the reported reason; a number or null gives
    // Undefine, so a null err also counts as a refusal.
    const std::vector<Shape<RespondItemScreenStart>> own = {
        {"err as a number", R"({"err":5,)" + kScreenKeys + R"(,"apps":[]})", false, {server(e, "Undefine")}},
        {"err as a text", R"({"err":"busy"})", false, {server(e, "busy")}},
        {"err null", R"({"err":null})", false, {server(e, "Undefine")}},
        {"empty object", "{}", false, {notFound(e, "/time")}},
        {"array root", "[1]", false, {notFound(e, "/time")}},
        {"a missing key keeps what came before",
         R"({"time":5,"method":2})",
         false,
         {notFound(e, "/frame")},
         [](RespondItemScreenStart& r) {
             // The frame is the third key asked for, so the time and the method are already stored
             // when it is found missing.
             r.setTime(5.0);
             r.setMethod(2.0f);
         }},
        {"empty apps", "{" + kScreenKeys + R"(,"apps":[]})", true, {}, screenKeys},
        {"no apps", "{" + kScreenKeys + "}", false, {notFound(e, "/apps")}, screenKeys},
        {"apps not an array",
         "{" + kScreenKeys + R"(,"apps":{}})",
         false,
         {notOfType(e, "/apps", "array")},
         screenKeys},
        {"minutes beyond int32 keep the default",
         R"({"time":1,"method":1,"frame":0,"cache":0,"time_interval":40000000,"merge_interval":0,)"
         R"("full_delay_time":0,"ios_jump_mode":1,"full_store_mode":0,"full_show_mode":"once","apps":[]})",
         true,
         {},
         [](RespondItemScreenStart& r) {
             // 40000000 minutes would be 2400000000 seconds, above the int32 maximum 2147483647.
             // The restart interval therefore keeps its 7200, without a report or a failure. The
             // other keys carry the values of a fresh record, so only these two members need
             // setting.
             r.setTime(1.0);
             r.setMethod(1.0f);
         }},
        {"optional keys of another type are reported as not found",
         "{" + kScreenKeys + R"(,"full_close_mode":1,"download_mode":"x","apps":[]})",
         true,
         {json(e, "Deserialize Error: \"/full_close_mode\" is not found"),
          json(e, "Deserialize Error: \"/download_mode\" is not found")},
         screenKeys},
        {"optional keys read",
         "{" + kScreenKeys + R"(,"full_close_mode":true,"download_mode":1,"apps":[]})",
         true,
         {},
         [](RespondItemScreenStart& r) {
             // The close mode must be a JSON boolean and the download mode an integer. In the row
             // before, a close mode of 1 is reported as not found and leaves the member alone.
             screenKeys(r);
             r.setCheckEnable(true);
             r.setDownloadMode(static_cast<DownloadMode>(1));
         }},
        {"every app unreadable",
         "{" + kScreenKeys + R"(,"apps":[{"package":"a"},7]})",
         false,
         {notFound("AppItem", "/store_url"), notFound("AppItem", "/package")},
         screenKeys},
    };
    // In the last row no app can be read, which fails the answer, whereas an empty list passes.
    // Each element gives one report, in list order: the object lacks its store_url, and the number
    // 7 has no package at all.
    shapes.insert(shapes.end(), own.begin(), own.end());
    recordtest::expectShapes(shapes, {true}, RespondItemScreenStart::fields());
}

TEST(RespondItemScreenStart, KeptAppsTakeTheAnswersSettings) {
    RespondItemScreenStart answer;
    recordtest::Reports reports;
    // The middle app has no store_url and is dropped with a report. The two readable ones around
    // it are enough for the answer to succeed.
    ASSERT_TRUE(
        answer.deserialize("{" + kScreenKeys + R"(,"apps":[)" + kApp + R"(,{"package":"b"},)" + kApp + "]}"));
    EXPECT_EQ(reports.take(), (std::vector<Report>{notFound("AppItem", "/store_url")}));
    ASSERT_EQ(answer.getApps().size(), 2u) << "duplicates of apps not installed are all kept";
    for (const AppScreenItem& app : answer.getApps()) {
        // The app said 9, but the answer's frame of 4 replaces it. The delay, the jump action and
        // the store mode are handed down in the same way.
        EXPECT_EQ(app.getFrame(), 4);
        EXPECT_FLOAT_EQ(app.getStartFullDelayTime(), 1.5f);
        EXPECT_EQ(app.getStoreJumpAction(), 3);
        EXPECT_EQ(app.getStoreMode(), 1);
    }
    EXPECT_TRUE(answer.getInstalledApps().empty());
}

TEST(RespondItemStickeeStart, ShowCloseIsAnyNonZeroIntegerAndReachesTheApps) {
    RespondItemStickeeStart answer;
    recordtest::Reports reports;
    // The close switch is 2 here, to show that it is not compared with 1. The interval of 1 minute
    // is held as 60 seconds.
    ASSERT_TRUE(answer.deserialize(
        R"({"time":1,"method":1,"cache":1,"stickee_time":2.5,"stickee_close":2,"time_interval":1,)"
        R"("merge_interval":1,"ios_jump_mode":2,"apps":[{"package":"a","store_url":"s","stickee_url":"u",)"
        R"("stickee_frame":1,"stickee_speed":100}]})"));
    EXPECT_TRUE(reports.take().empty());
    EXPECT_TRUE(answer.getShowClose());
    EXPECT_FLOAT_EQ(answer.getSwitchTime(), 2.5f);
    EXPECT_EQ(answer.getRestartInterval(), 60);
    ASSERT_EQ(answer.getApps().size(), 1u);
    // The switch is set on the answer, not in the app's own document, so the app can only have it
    // from there.
    EXPECT_TRUE(answer.getApps()[0].getShowClose());
    EXPECT_EQ(answer.getApps()[0].getStoreJumpAction(), 2);
}

TEST(RespondItems, EachFormatReadsItsOwnMandatoryKeys) {
    recordtest::Reports reports;
    RespondItemMore more;
    EXPECT_TRUE(
        more.deserialize(R"({"time":1,"time_interval":2,"merge_interval":3,"ios_jump_mode":1,"apps":[]})"))
        << "a more-games answer has no method and no cache";
    RespondItemAlertStart alert;
    // The method is asked for before the cache, so its absence is the one reported, although the
    // answer lacks later keys too.
    EXPECT_FALSE(alert.deserialize(R"({"time":1,"cache":1,"apps":[]})"));
    RespondItemBannerStart banner;
    EXPECT_TRUE(banner.deserialize(R"({"time":1,"method":1,"cache":1,"time_interval":1,"merge_interval":1,)"
                                   R"("banner_time":30,"desc_interval":2.5,"ios_jump_mode":1,"apps":[]})"));
    // The answer's 30 replaces the 20 that a fresh banner answer holds.
    EXPECT_EQ(banner.getRefreshInterval(), 30);
    EXPECT_FLOAT_EQ(banner.getDescriptionInterval(), 2.5f);
    RespondItemNativeStart native;
    // A number written as a text is not converted: the time is refused for its type.
    EXPECT_FALSE(native.deserialize(R"({"time":"1"})"));
    // Only the two failed readings may appear here, so this also shows that the more-games and
    // banner answers reported nothing.
    EXPECT_EQ(reports.take(), (std::vector<Report>{notFound("RespondItemAlertStart", "/method"),
                                                   notOfType("RespondItemNativeStart", "/time", "double")}));
}

TEST(RespondItemLocalCB, TheListIsAnArrayOfEntriesEachReadOnItsOwn) {
    const char* e = "RespondItemLocalCB";
    const std::string entry =
        R"({"id":3,"name":"N","description":"D","weight":2,"bundleId":"com.b","imageURL":"u","storeURL":"s"})";
    std::vector<Shape<RespondItemLocalCB>> shapes = recordtest::unreadableDocuments<RespondItemLocalCB>(e);
    // One readable entry is enough for success, and an empty list also succeeds, but a list in
    // which every entry fails does not. The failures are reported under LocalCBItem, while a wrong
    // root is reported under the list's own name.
    const std::vector<Shape<RespondItemLocalCB>> own = {
        {"empty list", "[]", true, {}},
        {"object root", "{}", false, {json(e, "Deserialize Error: root value is not array")}},
        {"every element bad",
         R"([{"id":1},"x"])",
         false,
         {notFound("LocalCBItem", "/name"), notFound("LocalCBItem", "/id")}},
        {"good and bad",
         "[" + entry + R"(,{"id":"4"}])",
         true,
         {notOfType("LocalCBItem", "/id", "int")},
         {},
         [](const RespondItemLocalCB& r) {
             // ASSERT_EQ leaves the function when the size is wrong, so the index 0 below is never
             // out of range.
             ASSERT_EQ(r.getLocalCBItems().size(), 1u);
             EXPECT_EQ(r.getLocalCBItems()[0].getTheId(), 3);
             EXPECT_EQ(r.getLocalCBItems()[0].getPackage(), "com.b");
         }},
    };
    shapes.insert(shapes.end(), own.begin(), own.end());
    recordtest::expectShapes(shapes, {true});
}

TEST(RespondItemAppConfig, TheRecordIsKeptWhateverTheReadingGave) {
    RespondItemAppConfig answer;
    recordtest::Reports reports;
    EXPECT_FALSE(answer.deserialize("nonsense"));
    // The object that has just failed on unreadable text is used again, so an earlier failure must
    // not block a later reading.
    EXPECT_TRUE(answer.deserialize(R"({"sta_countries":"FR"})"));
    EXPECT_EQ(answer.getAppConfigItem().getStaCountries(), "FR");
    EXPECT_FALSE(answer.getSuccess()) << "only the client sets the success flag";
}

}  // namespace
