// The six format records of promoted apps: their own keys read after the base members, written
// after them, and the edges of each format.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "sdk/config/AppAlertItem.h"
#include "sdk/config/AppBannerItem.h"
#include "sdk/config/AppMoreItem.h"
#include "sdk/config/AppNativeItem.h"
#include "sdk/config/AppScreenItem.h"
#include "sdk/config/AppStickeeItem.h"
#include "sdk/config/FieldTable.h"
#include "tests/support/RecordShapes.h"

namespace {

using namespace nimbo;
using recordtest::json;
using recordtest::notFound;
using recordtest::notOfType;
using recordtest::Shape;

// A document of the base members and the given own members.
std::string doc(const std::string& own) {
    // The comma is added only when own members follow, so an empty argument still gives a valid
    // document with just the two base keys.
    return R"({"package":"p","store_url":"s")" + (own.empty() ? "" : "," + own) + "}";
}

// The base members of `doc`, then the rest.
template <typename T>
std::function<void(T&)> base(std::function<void(T&)> rest = {}) {
    // The function returned runs after this call has ended, so it holds its own copy of rest. The
    // check inside is needed because calling an empty std::function throws.
    return [rest](T& item) {
        item.setPackage("p");
        item.setStoreURL("s");
        if (rest) {
            rest(item);
        }
    };
}

// Builds the rows each format must refuse alike, to which a test adds its own. The caller's event
// is used for unreadable text, while a document without the base keys is reported under AppItem.
template <typename T>
std::vector<Shape<T>> common(const char* event) {
    std::vector<Shape<T>> shapes = recordtest::unreadableDocuments<T>(event);
    // A failure of the base members is reported once, by the base.
    shapes.push_back({"empty object", "{}", false, {notFound("AppItem", "/package")}});
    // An array root is not reported as a wrong type: looking up /package in it finds nothing, just
    // as in an empty object.
    shapes.push_back({"array root", "[]", false, {notFound("AppItem", "/package")}});
    return shapes;
}

TEST(AppScreenItem, ReadsItsOwnKeysFromTheValueAndFixesNoUrl) {
    std::vector<Shape<AppScreenItem>> shapes = common<AppScreenItem>("AppScreenItem");
    const std::vector<Shape<AppScreenItem>> own = {
        {"own keys",
         doc(R"("screen_url":"//img/a.png","name":"A","frame":3)"),
         true,
         {},
         base<AppScreenItem>([](AppScreenItem& i) {
             // The two leading slashes stay as they came. The alert and native formats put https:
             // in front of such a URL, so this expectation must not be copied to them.
             i.setImageURL("//img/a.png");
             i.setName("A");
             i.setFrame(static_cast<FrameType>(3));
         })},
        {"no screen URL",
         doc(R"("name":"A")"),
         false,
         {notFound("AppScreenItem", "/screen_url")},
         base<AppScreenItem>()},
        {"no name, no frame", doc(R"("screen_url":"u")"), true, {}, base<AppScreenItem>([](AppScreenItem& i) {
             // Only screen_url is mandatory among the own keys: a missing name or frame neither
             // fails the reading nor gives a report.
             i.setImageURL("u");
         })},
        {"frame as a text",
         doc(R"("screen_url":"u","name":"A","frame":"3")"),
         false,
         {notOfType("AppScreenItem", "/frame", "int")},
         base<AppScreenItem>([](AppScreenItem& i) {
             // The frame may be missing, but a frame of the wrong type ends the reading with a
             // failure. The URL and the name are read before it and therefore stay.
             i.setImageURL("u");
             i.setName("A");
         })},
    };
    shapes.insert(shapes.end(), own.begin(), own.end());
    recordtest::expectShapes(shapes, AppItem::fields(), AppScreenItem::fields());

    // A name missing from a second reading is emptied.
    AppScreenItem item;
    recordtest::Reports reports;
    ASSERT_TRUE(item.deserialize(doc(R"("screen_url":"u","name":"A")")));
    // Both readings use one object, so without the reset the name A of the first would still be
    // there.
    ASSERT_TRUE(item.deserialize(doc(R"("screen_url":"u")")));
    EXPECT_EQ(item.getName(), "");
}

TEST(AppStickeeItem, SpeedTravelsAsWholeMilliseconds) {
    std::vector<Shape<AppStickeeItem>> shapes = common<AppStickeeItem>("AppStickeeItem");
    const std::vector<Shape<AppStickeeItem>> own = {
        {"own keys",
         doc(R"("stickee_url":"//i","stickee_frame":12,"stickee_speed":1500)"),
         true,
         {},
         base<AppStickeeItem>([](AppStickeeItem& i) {
             i.setImageURL("//i");
             i.setStickeeFrames(12);
             // The key carries milliseconds and the member holds seconds: 1500 / 1000 = 1.5.
             i.setStickeeSpeed(1.5f);
         })},
        {"frames missing",
         doc(R"("stickee_url":"u","stickee_speed":1500)"),
         false,
         {notFound("AppStickeeItem", "/stickee_frame")},
         base<AppStickeeItem>([](AppStickeeItem& i) { i.setImageURL("u"); })},
        {"speed as a text",
         doc(R"("stickee_url":"u","stickee_frame":1,"stickee_speed":"1")"),
         false,
         {notOfType("AppStickeeItem", "/stickee_speed", "int")},
         base<AppStickeeItem>([](AppStickeeItem& i) {
             // The speed is the last of the three own keys to be read, so the URL and the frames
             // are already stored when its type is refused.
             i.setImageURL("u");
             i.setStickeeFrames(1);
         })},
    };
    shapes.insert(shapes.end(), own.begin(), own.end());
    recordtest::expectShapes(shapes, AppItem::fields(), AppStickeeItem::fields());

    AppStickeeItem item;
    item.setStickeeSpeed(1.5f);
    item.setStickeeFrames(5000000000u);  // narrowed to 32 bits, saturating
    // The whole text is compared, so the order of the members counts: the seven base members come
    // first, then the stickee ones. Weight 1 and ios_jump_mode 1 are what a fresh record carries.
    // The frame count 5000000000 is above the int32 maximum and comes out as 2147483647.
    EXPECT_EQ(
        item.serialize(),
        R"({"weight":1,"package":"","store_url":"","ios_jump_mode":1,"adjust_tracker":"","adjust_creative":"",)"
        R"("c_tag":0,"stickee_url":"","stickee_frame":2147483647,"stickee_speed":1500})");
    item.setStickeeSpeed(0.0015f);
    // 0.0015 seconds are 1.5 milliseconds, and the fraction is dropped, not rounded up to 2. The
    // closing brace in the searched text makes sure that the number ends after the 1.
    EXPECT_NE(item.serialize().find(R"("stickee_speed":1})"), std::string::npos);
    // Reading a stickee from a JSON value reads the base members only.
    nbjson::Document value;
    value.Parse(doc(R"("stickee_url":"u","stickee_frame":1,"stickee_speed":1000)").c_str());
    AppStickeeItem fromValue;
    // The cast picks the overload that takes a parsed value instead of text. The result is true
    // although none of the stickee keys is looked at.
    ASSERT_TRUE(fromValue.deserialize(static_cast<const nbjson::Value&>(value)));
    EXPECT_EQ(fromValue.getPackage(), "p");
    EXPECT_EQ(fromValue.getImageURL(), "");
}

TEST(AppAlertItem, IconUrlsBeginningWithTwoSlashesGetTheScheme) {
    std::vector<Shape<AppAlertItem>> shapes = common<AppAlertItem>("AppAlertItem");
    const std::vector<Shape<AppAlertItem>> own = {
        {"own keys",
         doc(R"("name":"N","icon_url":"//img/x.png","popup_desc":"D")"),
         true,
         {},
         base<AppAlertItem>([](AppAlertItem& i) {
             i.setName("N");
             // The URL arrives as //img/x.png and is stored with https: in front of it.
             i.setImageURL("https://img/x.png");
             i.setDescription("D");
         })},
        {"two slashes alone stay",
         doc(R"("name":"N","icon_url":"//","popup_desc":"D")"),
         true,
         {},
         base<AppAlertItem>([](AppAlertItem& i) {
             i.setName("N");
             // With nothing after the two slashes there is no host to reach, so the text is kept
             // without a scheme.
             i.setImageURL("//");
             i.setDescription("D");
         })},
        {"no icon is reported and reading goes on",
         doc(R"("name":"N","popup_desc":"D")"),
         true,
         {notFound("AppAlertItem", "/icon_url")},
         base<AppAlertItem>([](AppAlertItem& i) {
             // The icon is the one own key here that may be missing: the gap is reported, the
             // image URL keeps its starting value, and the description after it is still read.
             i.setName("N");
             i.setDescription("D");
         })},
        {"no description",
         doc(R"("name":"N","icon_url":"u")"),
         false,
         {notFound("AppAlertItem", "/popup_desc")},
         base<AppAlertItem>([](AppAlertItem& i) {
             // The description is read last and is mandatory, so the name and the icon URL are
             // already stored when the reading fails.
             i.setName("N");
             i.setImageURL("u");
         })},
        {"no name",
         doc(R"("icon_url":"u","popup_desc":"D")"),
         false,
         {notFound("AppAlertItem", "/name")},
         base<AppAlertItem>()},
    };
    // In the last row the missing name ends the reading before the icon and the description are
    // looked at, which is why only the base members are expected there.
    shapes.insert(shapes.end(), own.begin(), own.end());
    recordtest::expectShapes(shapes, AppItem::fields(), AppAlertItem::fields());
}

TEST(AppBannerItem, DescriptionsKeepTheirTextsAndReportTheRest) {
    std::vector<Shape<AppBannerItem>> shapes = common<AppBannerItem>("AppBannerItem");
    const std::vector<Shape<AppBannerItem>> own = {
        {"own keys",
         doc(R"("name":"N","icon_url":"u","button":"Get","descriptions":["a",3,"b"])"),
         true,
         {json("AppBannerItem", "description is not string!")},
         base<AppBannerItem>([](AppBannerItem& i) {
             i.setName("N");
             i.setImageURL("u");
             i.setButton("Get");
             // The 3 between the two texts is skipped with one report, and the texts around it
             // keep their order.
             i.setDescriptions({"a", "b"});
         })},
        {"descriptions as one text",
         doc(R"("name":"N","icon_url":"u","descriptions":"a")"),
         true,
         {json("AppBannerItem", "descriptions is not array!")},
         base<AppBannerItem>([](AppBannerItem& i) {
             // A descriptions value that is not an array leaves the list empty and the reading
             // successful. This document has no button either, and no report is expected for that:
             // a missing button is silent, while one of the wrong type, as in the next row, is
             // reported.
             i.setName("N");
             i.setImageURL("u");
         })},
        {"a button of another type is reported",
         doc(R"("name":"N","icon_url":"u","button":1)"),
         true,
         {notOfType("AppBannerItem", "/button", "string")},
         base<AppBannerItem>([](AppBannerItem& i) {
             i.setName("N");
             i.setImageURL("u");
         })},
    };
    shapes.insert(shapes.end(), own.begin(), own.end());
    recordtest::expectShapes(shapes, AppItem::fields(), AppBannerItem::fields());

    AppBannerItem item;
    item.setDescriptions({"x", "y"});
    // Nothing sets the interval here, so 5.0 is its starting value. Empty texts are written as
    // empty strings and not left out.
    EXPECT_EQ(
        item.serialize(),
        R"({"weight":1,"package":"","store_url":"","ios_jump_mode":1,"adjust_tracker":"","adjust_creative":"",)"
        R"("c_tag":0,"icon_url":"","name":"","button":"","desc_interval":5.0,"descriptions":["x","y"],)"
        R"("c_native_img_url":""})");
    // A description interval that is not finite cannot be written.
    recordtest::Reports reports;
    // JSON has no way to write infinity. The result is then the empty string, not a text cut off
    // at the bad member, and the failure is reported once.
    item.setDescriptionInterval(std::numeric_limits<float>::infinity());
    EXPECT_EQ(item.serialize(), "");
    EXPECT_EQ(reports.take(), (std::vector<recordtest::Report>{json("AppBannerItem", "Serialize Error")}));
}

TEST(AppNativeItem, ItsMandatoryKeysEndTheReading) {
    std::vector<Shape<AppNativeItem>> shapes = common<AppNativeItem>("AppNativeItem");
    const std::vector<Shape<AppNativeItem>> own = {
        {"own keys",
         doc(R"("name":"N","native_desc":"D","native_img_url":"//x/i.png","button":"B")"),
         true,
         {},
         base<AppNativeItem>([](AppNativeItem& i) {
             i.setName("N");
             i.setDescription("D");
             i.setImageURL("https://x/i.png");
             i.setButton("B");
         })},
        {"no button",
         doc(R"("name":"N","native_desc":"D","native_img_url":"u")"),
         false,
         {notFound("AppNativeItem", "/button")},
         base<AppNativeItem>([](AppNativeItem& i) {
             // The button is read last, so the three members before it stay. Here its absence
             // fails the reading, while a banner does without one.
             i.setName("N");
             i.setDescription("D");
             i.setImageURL("u");
         })},
    };
    shapes.insert(shapes.end(), own.begin(), own.end());
    recordtest::expectShapes(shapes, AppItem::fields(), AppNativeItem::fields());
}

TEST(AppMoreItem, WithoutAnIconItStillReads) {
    std::vector<Shape<AppMoreItem>> shapes = common<AppMoreItem>("AppMoreItem");
    // The two rows show the difference between the keys: a missing icon is only reported, a
    // missing name makes the reading fail.
    const std::vector<Shape<AppMoreItem>> own = {
        {"no icon",
         doc(R"("name":"N")"),
         true,
         {notFound("AppMoreItem", "/icon_url")},
         base<AppMoreItem>([](AppMoreItem& i) { i.setName("N"); })},
        {"no name", doc(R"("icon_url":"u")"), false, {notFound("AppMoreItem", "/name")}, base<AppMoreItem>()},
    };
    shapes.insert(shapes.end(), own.begin(), own.end());
    recordtest::expectShapes(shapes, AppItem::fields(), AppMoreItem::fields());
}

// Written and read again, a record of each format comes back whole (all but what is never read).
TEST(PromotedApps, WrittenRecordsReadBackToTheSameMembers) {
    // The values differ from those of a fresh record, for example weight 4 where a fresh one
    // writes 1, so that a member lost in writing or reading shows up as a difference.
    AppMoreItem more;
    more.setPackage("p");
    more.setStoreURL("s");
    more.setWeight(4);
    more.setTag(8);
    more.setAdjustTracker("t");
    more.setAdjustCreative("c");
    more.setImageURL("u");
    more.setName("N");
    // The expected record is a plain copy of the one written. Capturing it by reference is enough,
    // since the shape does not outlive this statement. The template argument is spelled out
    // because the braced list gives the compiler nothing to deduce it from.
    recordtest::expectShapes<AppMoreItem>(
        {{"more", more.serialize(), true, {}, [&more](AppMoreItem& i) { i = more; }}}, AppItem::fields(),
        AppMoreItem::fields());
    AppScreenItem screen;
    screen.setPackage("p");
    screen.setStoreURL("s");
    screen.setImageURL("u");
    screen.setName("N");
    screen.setFrame(static_cast<FrameType>(2));
    recordtest::expectShapes<AppScreenItem>(
        {{"screen", screen.serialize(), true, {}, [&screen](AppScreenItem& i) { i = screen; }}},
        AppItem::fields(), AppScreenItem::fields());
}

}  // namespace
