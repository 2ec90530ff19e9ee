#include "sdk/config/AppItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sdk/config/FieldTable.h"
#include "tests/support/RecordShapes.h"

namespace {

using nimbo::AppItem;
using recordtest::notFound;
using recordtest::notOfType;
using recordtest::Shape;

const char* const kFull = R"({"package":"com.example.one","store_url":"https://store/one","weight":3,)"
                          R"("adjust_tracker":"trk","adjust_creative":"cre","c_tag":9})";

// The package "p" and store URL "s" read, then the rest.
std::function<void(AppItem&)> readPS(std::function<void(AppItem&)> rest = {}) {
    return [rest](AppItem& item) {
        item.setPackage("p");
        item.setStoreURL("s");
        if (rest) {
            rest(item);
        }
    };
}

void full(AppItem& item) {
    item.setPackage("com.example.one");
    item.setStoreURL("https://store/one");
    item.setWeight(3);
    item.setAdjustTracker("trk");
    item.setAdjustCreative("cre");
    item.setTag(9);
}

TEST(AppItem, WrongShapesLeaveWhatWasReadAndReportUnderAppItem) {
    std::vector<Shape<AppItem>> shapes = recordtest::unreadableDocuments<AppItem>("AppItem");
    const std::vector<Shape<AppItem>> own = {
        {"every member", kFull, true, {}, full},
        {"empty object", "{}", false, {notFound("AppItem", "/package")}},
        {"array root", "[1,2]", false, {notFound("AppItem", "/package")}},
        {"number root", "7", false, {notFound("AppItem", "/package")}},
        {"text root", "\"com.example.one\"", false, {notFound("AppItem", "/package")}},
        {"store URL missing: the package stays read",
         R"({"package":"p","weight":3})",
         false,
         {notFound("AppItem", "/store_url")},
         [](AppItem& i) { i.setPackage("p"); }},
        {"package of another type",
         R"({"package":null,"store_url":"s"})",
         false,
         {notOfType("AppItem", "/package", "string")}},
        {"no weight: 1", R"({"package":"p","store_url":"s"})", true, {}, readPS()},
        {"weight 0", R"({"package":"p","store_url":"s","weight":0})", true, {}, readPS([](AppItem& i) {
             i.setWeight(0);
         })},
        {"weight as a real is truncated",
         R"({"package":"p","store_url":"s","weight":2.9})",
         true,
         {},
         readPS([](AppItem& i) { i.setWeight(2); })},
        {"a negative weight wraps",
         R"({"package":"p","store_url":"s","weight":-1})",
         true,
         {},
         readPS([](AppItem& i) { i.setWeight(4294967295u); })},
        {"weight as a text ends the reading",
         R"({"package":"p","store_url":"s","weight":"3","c_tag":4})",
         false,
         {notOfType("AppItem", "/weight", "int")},
         readPS()},
        {"weight beyond int32",
         R"({"package":"p","store_url":"s","weight":2147483648})",
         false,
         {notOfType("AppItem", "/weight", "int")},
         readPS()},
        {"weight beyond float",
         R"({"package":"p","store_url":"s","weight":1e39})",
         false,
         {notOfType("AppItem", "/weight", "int")},
         readPS()},
        {"tag as a text is reported and the item kept",
         R"({"package":"p","store_url":"s","adjust_tracker":"t","c_tag":"7"})",
         true,
         {notOfType("AppItem", "/c_tag", "int")},
         readPS([](AppItem& i) { i.setAdjustTracker("t"); })},
        {"a mistyped tracker leaves the later optional members unread",
         R"({"package":"p","store_url":"s","adjust_tracker":5,"adjust_creative":"c","c_tag":7})",
         true,
         {notOfType("AppItem", "/adjust_tracker", "string")},
         readPS()},
        {"bad UTF-8 inside a text is kept as it came",
         "{\"package\":\"a\xff\xfe\",\"store_url\":\"s\"}",
         true,
         {},
         [](AppItem& i) {
             i.setPackage("a\xff\xfe");
             i.setStoreURL("s");
         }},
    };
    shapes.insert(shapes.end(), own.begin(), own.end());
    recordtest::expectShapes(shapes, AppItem::fields());
}

TEST(AppItem, WritesTheBaseMembersInOrderAndTheImageOnlyWhenSet) {
    AppItem item;
    EXPECT_EQ(item.serialize(),
              R"({"weight":1,"package":"","store_url":"","ios_jump_mode":1,"adjust_tracker":"",)"
              R"("adjust_creative":"","c_tag":0})");
    full(item);
    item.setImageURL("https://img/one.png");
    item.setStoreJumpAction(static_cast<nimbo::StoreJumpAction>(2));
    const std::string written = item.serialize();
    EXPECT_EQ(
        written,
        R"({"weight":3,"package":"com.example.one","store_url":"https://store/one","ios_jump_mode":2,)"
        R"("adjust_tracker":"trk","adjust_creative":"cre","image_url":"https://img/one.png","c_tag":9})");

    // Read back: every member the reader knows returns; the jump action and image URL are not read.
    recordtest::expectShapes<AppItem>({{"read back", written, true, {}, full}}, AppItem::fields());
}

TEST(AppItem, UnsignedMembersSaturateWhenWrittenAsInt32) {
    AppItem item;
    item.setWeight(4294967295u);
    item.setTag(2147483648u);
    const std::string written = item.serialize();
    EXPECT_NE(written.find(R"("weight":2147483647)"), std::string::npos) << written;
    EXPECT_NE(written.find(R"("c_tag":2147483647})"), std::string::npos) << written;
}

}  // namespace
