// The records of the ad server's tracking exchanges: the catch answers, the acknowledgements, the
// traced items and their groups, and a user's ad trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/config/FieldTable.h"
#include "sdk/config/RespondAcknowledgement.h"
#include "sdk/config/RespondItemAlertCatch.h"
#include "sdk/config/RespondItemBannerCatch.h"
#include "sdk/config/RespondItemNativeCatch.h"
#include "sdk/config/RespondItemScreenCatch.h"
#include "sdk/config/RespondItemStickeeCatch.h"
#include "sdk/config/TracedItemActionGroup.h"
#include "sdk/config/TracedItemGroup.h"
#include "sdk/config/TracedItemSingle.h"
#include "sdk/config/UserTracedItem.h"
#include "tests/support/RecordShapes.h"

namespace {

using namespace nimbo;
using recordtest::json;
using recordtest::notFound;
using recordtest::notOfType;
using recordtest::Report;
using recordtest::Shape;

Report server(const std::string& event, const std::string& reason) {
    return {"ServerReturnError", event, reason};
}

// Puts the unreadable documents in front of a test's own rows and returns a new list. The record
// type is deduced from the rows, so callers only name the event.
template <typename R>
std::vector<Shape<R>> withUnreadable(const char* event, const std::vector<Shape<R>>& own) {
    std::vector<Shape<R>> shapes = recordtest::unreadableDocuments<R>(event);
    shapes.insert(shapes.end(), own.begin(), own.end());
    return shapes;
}

// --- Catch answers ----------------------------------------------------------------------------

const std::string kScreenKeys =
    R"("time":1700000000,"method":1,"frame":4,"cache":2,"full_delay_time":1500,"ios_jump_mode":3,)"
    R"("full_store_mode":1,"full_show_mode":"always")";
// The frame of 9 is deliberately not the answer's 4, so that a test can see the answer's value
// win.
const std::string kScreenApp = R"({"package":"com.a","store_url":"s","screen_url":"u","frame":9})";

// Fills in what a reading of the screen keys should leave behind. No interval is set, since the
// catch answer has no such keys.
void screenKeys(RespondItemScreenCatch& r) {
    r.setTime(1700000000.0);
    r.setMethod(1.0f);
    r.setFrame(static_cast<FrameType>(4));
    r.setCache(2);
    // Milliseconds in the key, seconds in the member: 1500 / 1000 = 1.5.
    r.setStartFullDelayTime(1.5f);
    r.setStoreJumpAction(static_cast<StoreJumpAction>(3));
    r.setStoreMode(static_cast<StoreMode>(1));
    r.setStartFullShowMode(kStartFullShowModeAlways);
}

TEST(RespondItemCatch, TheScreenAnswerReadsItsStartTwinsKeysWithoutTheIntervals) {
    const char* e = "RespondItemScreenCatch";
    // The interval row gives time_interval as a text and merge_interval as an array. Either would
    // be reported if it were read, so the empty report list proves that both are ignored. As with
    // the start answer, err is looked at before anything else.
    const std::vector<Shape<RespondItemScreenCatch>> own = {
        {"err as a number", R"({"err":5,)" + kScreenKeys + R"(,"apps":[]})", false, {server(e, "Undefine")}},
        {"err as a text", R"({"err":"busy"})", false, {server(e, "busy")}},
        {"empty object", "{}", false, {notFound(e, "/time")}},
        {"a missing key keeps what came before",
         R"({"time":5,"method":2,"frame":1})",
         false,
         {notFound(e, "/cache")},
         [](RespondItemScreenCatch& r) {
             // The cache is the fourth key, after time, method and frame, so these three stay when
             // it is missing.
             r.setTime(5.0);
             r.setMethod(2.0f);
             r.setFrame(static_cast<FrameType>(1));
         }},
        {"the intervals of the start answer are neither needed nor read",
         "{" + kScreenKeys + R"(,"time_interval":"x","merge_interval":[],"apps":[]})",
         true,
         {},
         screenKeys},
        {"no apps", "{" + kScreenKeys + "}", false, {notFound(e, "/apps")}, screenKeys},
        {"apps not an array",
         "{" + kScreenKeys + R"(,"apps":"x"})",
         false,
         {notOfType(e, "/apps", "array")},
         screenKeys},
        {"a mistyped close mode is reported and the reading goes on",
         "{" + kScreenKeys + R"(,"full_close_mode":1,"download_mode":1,"apps":[)" + kScreenApp + "]}",
         true,
         {json(e, "Deserialize Error: \"/full_close_mode\" is not found")},
         [](RespondItemScreenCatch& r) {
             // The close mode of 1 is an integer, not a boolean. It is reported as not found and
             // keeps its starting value, and the download mode behind it is still read, as are the
             // apps.
             screenKeys(r);
             r.setDownloadMode(static_cast<DownloadMode>(1));
         },
         [](const RespondItemScreenCatch& r) { EXPECT_EQ(r.getApps().size(), 1u); }},
        {"every app unreadable",
         "{" + kScreenKeys + R"(,"apps":[{"package":"a"},7]})",
         false,
         {notFound("AppItem", "/store_url"), notFound("AppItem", "/package")},
         screenKeys},
    };
    recordtest::expectShapes(withUnreadable(e, own), {true}, RespondItemScreenCatch::fields());
}

TEST(RespondItemCatch, KeptAppsTakeTheAnswersFrameDelayJumpActionAndStoreMode) {
    RespondItemScreenCatch answer;
    ASSERT_TRUE(
        answer.deserialize("{" + kScreenKeys + R"(,"apps":[)" + kScreenApp + "," + kScreenApp + "]}"));
    // Both apps are the same document, and both are kept: the reading does not remove duplicates.
    // The loop would pass without checking anything if the list were empty, so the size is
    // asserted first.
    ASSERT_EQ(answer.getApps().size(), 2u);
    for (const AppScreenItem& app : answer.getApps()) {
        // Each app said 9 in its own document; the answer's 4 has replaced it.
        EXPECT_EQ(app.getFrame(), 4);
        EXPECT_FLOAT_EQ(app.getStartFullDelayTime(), 1.5f);
        EXPECT_EQ(app.getStoreJumpAction(), 3);
        EXPECT_EQ(app.getStoreMode(), 1);
    }
}

TEST(RespondItemCatch, TheInstalledListOfAnEarlierReadingStays) {
    recordtest::Reports reports;
    AppScreenItem installed;
    installed.setPackage("com.installed");
    RespondItemScreenCatch answer;
    // The installed list is filled before the reading, to see whether the reading clears it.
    answer.setInstalledApps({installed});
    EXPECT_TRUE(answer.deserialize("{" + kScreenKeys + R"(,"apps":[]})"));
    ASSERT_EQ(answer.getInstalledApps().size(), 1u);
    // The 7 cannot be read as an app. With no installed app that would fail the answer, as the row
    // with every app unreadable shows, so the result depends on both lists.
    EXPECT_TRUE(answer.deserialize("{" + kScreenKeys + R"(,"apps":[7]})"))
        << "no app read, but the installed list still holds one";
    EXPECT_EQ(answer.getInstalledApps().size(), 1u);
    EXPECT_TRUE(answer.getApps().empty());
    // The unreadable 7 is expected to leave a report; its content is not compared here, so the
    // result is dropped.
    reports.take();
}

TEST(RespondItemCatch, EachKindReadsItsOwnKeysInOrder) {
    // The name is needed only for the one row that fails. Both rows are full documents up to the
    // key under test, because a missing key would end the reading earlier.
    const char* stickee = "RespondItemStickeeCatch";
    recordtest::expectShapes(
        std::vector<Shape<RespondItemStickeeCatch>>{
            {"a close switch of 2 is on",
             R"({"time":1,"method":1,"cache":1,"stickee_time":2.5,"stickee_close":2,"ios_jump_mode":2,)"
             R"("apps":[{"package":"a","store_url":"s","stickee_url":"u","stickee_frame":1,"stickee_speed":1}]})",
             true,
             {},
             [](RespondItemStickeeCatch& r) {
                 r.setTime(1.0);
                 r.setMethod(1.0f);
                 r.setCache(1);
                 r.setSwitchTime(2.5f);
                 // The integer 2 switches closing on; the value is not compared with 1.
                 r.setShowClose(true);
                 r.setStoreJumpAction(static_cast<StoreJumpAction>(2));
             },
             [](const RespondItemStickeeCatch& r) {
                 // The size is asserted before the app is indexed, so a wrong count ends this
                 // check instead of reading past the list.
                 ASSERT_EQ(r.getApps().size(), 1u);
                 EXPECT_TRUE(r.getApps()[0].getShowClose());
                 EXPECT_EQ(r.getApps()[0].getStoreJumpAction(), 2);
             }},
            {"the close switch is an integer",
             R"({"time":1,"method":1,"cache":1,"stickee_time":1,"stickee_close":true})",
             false,
             {notOfType(stickee, "/stickee_close", "int")},
             [](RespondItemStickeeCatch& r) {
                 // A JSON true is refused, since the switch must be an integer. The four keys read
                 // before it are kept.
                 r.setTime(1.0);
                 r.setMethod(1.0f);
                 r.setCache(1);
                 r.setSwitchTime(1.0f);
             }},
        },
        {true}, RespondItemStickeeCatch::fields());

    const RespondItemBannerCatch unread;
    // A banner answer that has read nothing already holds usable intervals: a refresh of 20 and a
    // description interval of 5.
    EXPECT_EQ(unread.getRefreshInterval(), 20);
    EXPECT_FLOAT_EQ(unread.getDescriptionInterval(), 5.0f);
    recordtest::Reports reports;
    RespondItemBannerCatch banner;
    // The banner time is asked for before the description interval, so a document with only the
    // second fails on the first.
    EXPECT_FALSE(banner.deserialize(R"({"time":1,"method":1,"cache":1,"desc_interval":2})"));
    RespondItemAlertCatch alert;
    // The jump mode is asked for before the apps and is mandatory, so the empty list does not
    // help.
    EXPECT_FALSE(alert.deserialize(R"({"time":1,"method":1,"cache":1,"apps":[]})"));
    RespondItemNativeCatch native;
    // The five keys here are all that a native answer needs, and the empty app list is accepted.
    EXPECT_TRUE(native.deserialize(R"({"time":1,"method":1,"cache":1,"ios_jump_mode":1,"apps":[]})"));
    // The reports come in the order of the readings. The native answer adds none.
    EXPECT_EQ(reports.take(), (std::vector<Report>{notFound("RespondItemBannerCatch", "/banner_time"),
                                                   notFound("RespondItemAlertCatch", "/ios_jump_mode")}));
    EXPECT_FALSE(native.getSuccess()) << "only the client sets the success flag";
}

// --- Acknowledgements -------------------------------------------------------------------------

TEST(RespondAcknowledgement, OnlyADocumentWithoutErrIsAnAcknowledgement) {
    const char* e = "RespondItemShow";
    std::vector<Shape<RespondItemShow>> shapes;
    for (const auto& shape : recordtest::unreadableDocuments<RespondItemShow>(e)) {
        // The shared list expects an empty document to fail, but an acknowledgement takes empty
        // text as success. That row is left out here and replaced by one of its own below.
        if (!shape.document.empty()) {
            shapes.push_back(shape);
        }
    }
    shapes.push_back({"empty text: acknowledged unread", "", true, {}});
    shapes.push_back({"empty object", "{}", true, {}});
    shapes.push_back({"empty array", "[]", true, {}});
    // Keys that would be refused elsewhere for their types do no harm, because only err is looked
    // at.
    shapes.push_back({"anything else is not read", R"({"time":"x","apps":5})", true, {}});
    // A refusal whose err is not a text still needs a reason in the report, and Undefine takes its
    // place.
    shapes.push_back({"err as a number", R"({"err":5})", false, {server(e, "Undefine")}});
    shapes.push_back({"err as a text", R"({"err":"no"})", false, {server(e, "no")}});
    recordtest::expectShapes(shapes, {true});
}

TEST(RespondAcknowledgement, EachReportsUnderItsOwnName) {
    recordtest::Reports reports;
    // A null err still counts as present, so this one document makes each of the classes refuse
    // and report.
    const std::string refused = R"({"err":null})";
    EXPECT_FALSE(RespondItemShow().deserialize(refused));
    EXPECT_FALSE(RespondItemClick().deserialize(refused));
    EXPECT_FALSE(RespondUserAction().deserialize(refused));
    EXPECT_FALSE(RespondItemAction().deserialize(refused));
    EXPECT_FALSE(RespondItemUserTrack().deserialize(refused));
    EXPECT_FALSE(RespondItemMark().deserialize(refused));
    // Only the event names are collected, since the reasons are covered by the test above.
    std::vector<std::string> events;
    for (const Report& r : reports.take()) {
        events.push_back(r.event);
    }
    // The names must come in the order of the six calls. Two classes sharing a name, or one not
    // reporting at all, would change this list.
    EXPECT_EQ(events,
              (std::vector<std::string>{"RespondItemShow", "RespondItemClick", "RespondUserAction",
                                        "RespondItemAction", "RespondItemUserTrack", "RespondItemMark"}));
}

// --- Traced items and their groups ----------------------------------------------------------------

template <typename Item>
Item tracedItem() {
    Item item;
    // The traced id is set although it is not part of the written text, so a test can see that it
    // stays out.
    item.setTracedId(7);
    // The quotes inside the id make the writer's escaping part of each comparison.
    item.setDeviceId("dev \"1\"");
    item.setDeviceType(kDeviceTypeAndroid);
    item.setPackage("com.own");
    item.setTargetPackage("com.target");
    item.setCountry("US");
    item.setTime(1700000000.5);
    // 0.1 has no exact float value. Widened to double for writing, it appears as
    // 0.10000000149011612 in the expected text.
    item.setMethod(0.1f);
    item.setFrame(static_cast<FrameType>(4));
    item.setPlatform(kPlatformGooglePlay);
    return item;
}

// The text stops after a comma and without a closing brace, so that each test can add the mode
// member of its own item type. The values must match those set in tracedItem().
const std::string kTracedMembers =
    R"({"device_id":"dev \"1\"","device_type":"android","package":"com.own","target_package":"com.target",)"
    R"("country":"US","time":1700000000.5,"method":0.10000000149011612,"frame":4,"platform":"googleplay",)";

TEST(TracedItem, WritesTheServersOrderAndReadsBackAllButTheTracedId) {
    auto show = tracedItem<TracedItemShowSingle>();
    show.setMode(kModeBanner);
    EXPECT_EQ(show.serialize(), kTracedMembers + R"("mode":"banner"})");
    auto action = tracedItem<TracedItemUserAction>();
    // The number 3 is written as a name, and under the key user_mode, where the show and click
    // items use mode.
    action.setMode(static_cast<UserMode>(3));
    EXPECT_EQ(action.serialize(), kTracedMembers + R"("user_mode":"ayx_close"})");

    TracedItemShowSingle back;
    // The id is set to 9 before the reading and must still be 9 after it: the text does not carry
    // an id, and the reading must not reset it.
    back.setTracedId(9);
    ASSERT_TRUE(back.deserialize(show.serialize()));
    EXPECT_EQ(back.getTracedId(), 9);
    // Comparing the texts covers each written member at once. The method survives too, because
    // 0.10000000149011612 narrows back to the same float.
    EXPECT_EQ(back.serialize(), show.serialize());
    TracedItemUserAction actionBack;
    ASSERT_TRUE(actionBack.deserialize(action.serialize()));
    // The name ayx_close leads back to the same mode that was given above as the number 3.
    EXPECT_EQ(actionBack.getMode(), kUserModeAyxClose);
    EXPECT_EQ(actionBack.serialize(), action.serialize());

    // All members are written even when nothing was set: empty texts, 0.0 for the floating-point
    // members, undefine for the device type and screen for the mode.
    EXPECT_EQ(TracedItemClickSingle().serialize(),
              R"({"device_id":"","device_type":"undefine","package":"","target_package":"","country":"",)"
              R"("time":0.0,"method":0.0,"frame":0,"platform":"","mode":"screen"})")
        << "a fresh item";
}

TEST(TracedItem, WrongShapesEndTheReadingAtTheFirstBadMember) {
    const char* e = "TracedItemClickSingle";
    const std::string full = kTracedMembers + R"("mode":"popup"})";
    // The mode is written last but read first, so an empty object fails on /mode. In the row with
    // the time as a text, the unknown device type x is accepted without a report; the expected
    // record sets only the mode and leaves the rest as in a fresh item.
    const std::vector<Shape<TracedItemClickSingle>> own = {
        {"the mode comes first", "{}", false, {notFound(e, "/mode")}},
        {"a mode of another type", R"({"mode":3})", false, {notOfType(e, "/mode", "string")}},
        {"a missing member keeps what came before",
         R"({"mode":"popup","device_id":"d"})",
         false,
         {notFound(e, "/device_type")},
         [](TracedItemClickSingle& r) {
             // Only the mode and the device id come before the missing device type in the reading
             // order.
             r.setMode(kModePopup);
             r.setDeviceId("d");
         }},
        {"a time as a text",
         R"({"mode":"more","device_id":"","device_type":"x","package":"","target_package":"","country":"",)"
         R"("time":"1"})",
         false,
         {notOfType(e, "/time", "double")},
         [](TracedItemClickSingle& r) { r.setMode(kModeMore); }},
        {"no err rule",
         R"({"err":1,)" + full.substr(1),
         true,
         {},
         [](TracedItemClickSingle& r) {
             // The document is the full text with err put in front: substr(1) drops its opening
             // brace, which the prefix supplies again. Unlike the server's answers, an item gives
             // err no meaning and reads on.
             r = tracedItem<TracedItemClickSingle>();
             r.setMode(kModePopup);
         }},
    };
    recordtest::expectShapes(withUnreadable(e, own), TracedItemClickSingle::fields());
}

TEST(TracedItemGroup, GroupsWriteTheirItemsInOrder) {
    // A group without items writes empty brackets. The combined group keeps both of its keys even
    // then, so a receiver finds show and click in each body.
    EXPECT_EQ(TracedItemShowGroup().serialize(), "[]");
    EXPECT_EQ(TracedItemUserActionGroup().serialize(), "[]");
    EXPECT_EQ(TracedItemActionGroup().serialize(), R"({"show":[],"click":[]})");

    auto first = tracedItem<TracedItemClickSingle>();
    auto second = first;
    // The two items differ only in the package, which is enough to see whether their order is
    // kept.
    second.setPackage("com.second");
    TracedItemClickGroup clicks;
    clicks.setItems({first, second});
    EXPECT_EQ(clicks.serialize(), "[" + first.serialize() + "," + second.serialize() + "]");

    TracedItemActionGroup both;
    both.setShowItems({tracedItem<TracedItemShowSingle>()});
    // The clicks are given in reverse this time, so a group that sorted its items would fail here.
    both.setClickItems({second, first});
    // The expected text is built from the items' own output: a group adds only the brackets, the
    // commas and its two keys.
    EXPECT_EQ(both.serialize(), R"({"show":[)" + tracedItem<TracedItemShowSingle>().serialize() +
                                    R"(],"click":[)" + second.serialize() + "," + first.serialize() + "]}");
}

// --- A user's ad trace --------------------------------------------------------------------------

TEST(UserTracedItem, EntriesWriteTheirMembersAndDescribeThemselves) {
    UserTracedItemAd ad;
    // A fresh entry counts as one event, so the count starts at 1 while the time starts at 0.
    EXPECT_EQ(ad.serialize(), R"({"count_type":"","platform":"","ad_type":"","time":0,"count":1})");
    ad.setTime(12);
    ad.setAdCountType("show");
    ad.setAdAdType("banner");
    ad.setAdPlatform("p");
    // The description joins time, count type, ad type and platform with underscores. In the JSON
    // text the platform stands before the ad type, so the two orders must not be mixed up.
    EXPECT_EQ(ad.getDescription(), "12_show_banner_p");

    UserTracedItemAdEcpm ecpm;
    ecpm.setAdType("video");
    ecpm.setPosType("reward");
    ecpm.setPosId("r1");
    // The platform and its id are still empty and are left out altogether, unlike the other texts,
    // which are written even when empty.
    EXPECT_EQ(ecpm.serialize(), R"({"type":"video","pos_type":"reward","pos_id":"r1","time":0,"count":1})");
    ecpm.setPlatformId("id9");
    // Each of the two optional members is decided on its own: the id appears without a platform.
    EXPECT_EQ(ecpm.serialize(),
              R"({"type":"video","pos_type":"reward","pos_id":"r1","time":0,"count":1,"platform_id":"id9"})");
    ecpm.setPlatform("max");
    // The platform was set after the id but is written before it.
    EXPECT_EQ(ecpm.serialize(), R"({"type":"video","pos_type":"reward","pos_id":"r1","time":0,"count":1,)"
                                R"("platform":"max","platform_id":"id9"})");
    // The description is made of time, ad type, position id and platform id. The position type and
    // the platform, though set, are not part of it.
    EXPECT_EQ(ecpm.getDescription(), "0_video_r1_id9");

    UserTracedItemAdEcpm back;
    // This document holds both optional members, so equal texts show that they are read back as
    // well.
    ASSERT_TRUE(back.deserialize(ecpm.serialize()));
    EXPECT_EQ(back.serialize(), ecpm.serialize());
}

TEST(UserTracedItem, EntriesReadEveryMemberTheOptionalOnesOnlyWhenWellTyped) {
    const char* e = "UserTracedItemAdEcpm";
    // The closing brace is left off so that the rows can add the optional keys.
    const std::string placement = R"({"type":"t","pos_type":"pt","pos_id":"pi","time":3,"count":2)";
    // Sets the five members that the shared text carries. The rows that change something more
    // capture a copy and call it first.
    const auto read = [](UserTracedItemAdEcpm& r) {
        r.setAdType("t");
        r.setPosType("pt");
        r.setPosId("pi");
        r.setTime(3);
        r.setCount(2);
    };
    // The two optional keys may be missing without a report, but a platform of the wrong type
    // fails the reading. It is read before the id, so the valid platform_id in that row is not
    // stored.
    const std::vector<Shape<UserTracedItemAdEcpm>> own = {
        {"no platform", placement + "}", true, {}, read},
        {"only a platform id",
         placement + R"(,"platform_id":"x"})",
         true,
         {},
         [read](UserTracedItemAdEcpm& r) {
             read(r);
             r.setPlatformId("x");
         }},
        {"a platform as a number",
         placement + R"(,"platform":5,"platform_id":"x"})",
         false,
         {notOfType(e, "/platform", "string")},
         read},
        {"a count as a text",
         R"({"type":"t","pos_type":"pt","pos_id":"pi","time":3,"count":"2"})",
         false,
         {notOfType(e, "/count", "int")},
         [read](UserTracedItemAdEcpm& r) {
             read(r);
             // The helper has set the count to 2, but the mistyped count is never stored, so the
             // expected value goes back to the starting 1.
             r.setCount(1);
         }},
        {"no err rule", R"({"err":"x",)" + placement.substr(1) + "}", true, {}, read},
    };
    // The last row puts err in front of a complete entry and still expects success, so these
    // entries do not treat err as a refusal.
    recordtest::expectShapes(withUnreadable(e, own), UserTracedItemAdEcpm::fields());

    const char* ad = "UserTracedItemAd";
    // The reading stops at the missing platform, so the ad type is not stored although the
    // document has it.
    const std::vector<Shape<UserTracedItemAd>> adShapes = {
        {"the platform comes before the ad type",
         R"({"count_type":"c","ad_type":"a"})",
         false,
         {notFound(ad, "/platform")},
         [](UserTracedItemAd& r) { r.setAdCountType("c"); }},
    };
    recordtest::expectShapes(withUnreadable(ad, adShapes), UserTracedItemAd::fields());
}

TEST(UserTracedItem, TheBodyWritesTheHeadersAndOnlyTheListsThatHoldEntries) {
    UserTracedItem body;
    // The headers object is written even when nothing is set. The empty lists are left out, keys
    // included, and not written as empty arrays.
    EXPECT_EQ(
        body.serialize(),
        R"({"headers":{"country":"","package":"","device_id":"","device_type":"undefine","version":""}})");
    body.setCountry("US");
    body.setPackage("com.own");
    body.setDeviceId("d1");
    body.setDeviceType(kDeviceTypeAndroid);
    body.setVersion("1.0.0");
    UserTracedItemAdEcpm first;
    first.setPosId("a");
    UserTracedItemAdEcpm second;
    second.setPosId("b");
    // The argument's type chooses the list: these entries go to ecpm_ads, and the UserTracedItemAd
    // pushed later goes to ads.
    body.pushAd(first);
    body.pushAd(second);
    // Only the inner headers object is closed here. The outer brace stays open, because the lists
    // follow inside it.
    const std::string headers =
        R"({"headers":{"country":"US","package":"com.own","device_id":"d1","device_type":"android","version":"1.0.0"})";
    EXPECT_EQ(body.serialize(),
              headers + R"(,"ecpm_ads":[)" + first.serialize() + "," + second.serialize() + "]}");
    UserTracedItemAd ad;
    ad.setAdCountType("click");
    body.pushAd(ad);
    // The ads list comes before ecpm_ads although its entry was pushed last, so the order of the
    // keys is fixed. Within a list the entries keep the order in which they were pushed.
    EXPECT_EQ(body.serialize(), headers + R"(,"ads":[)" + ad.serialize() + R"(],"ecpm_ads":[)" +
                                    first.serialize() + "," + second.serialize() + "]}");
    EXPECT_TRUE(body.deserialize("nonsense")) << "the body is never read";
}

}  // namespace
