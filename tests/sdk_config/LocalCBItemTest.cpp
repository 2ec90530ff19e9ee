/*
 * Checks which JSON documents LocalCBItem accepts and how its entries sort. The reading cases form
 * a table of shapes: a document, the expected result, the expected reports and a function that
 * fills in the expected record, all run through recordtest::expectShapes. The ordering cases
 * compare small entries built by a local helper and touch no JSON.
 */
#include "sdk/config/LocalCBItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/config/FieldTable.h"
#include "tests/support/RecordShapes.h"

namespace {

using nimbo::LocalCBItem;
using recordtest::notFound;
using recordtest::notOfType;
using recordtest::Shape;

TEST(LocalCBItem, EveryKeyIsNeededAndWhatCameBeforeAFailureStays) {
    const char* e = "LocalCBItem";
    std::vector<Shape<LocalCBItem>> shapes = recordtest::unreadableDocuments<LocalCBItem>(e);
    // In the last row 4294967296 is 2^32, above the int32 maximum 2147483647; it counts as a wrong
    // type and is not wrapped to 0.
    const std::vector<Shape<LocalCBItem>> own = {
        {"empty object", "{}", false, {notFound(e, "/id")}},
        {"array root", "[3]", false, {notFound(e, "/id")}},
        {"every key",
         R"({"id":3,"name":"N","description":"D","weight":2,"bundleId":"com.b","imageURL":"u","storeURL":"s"})",
         true,
         {},
         [](LocalCBItem& i) {
             i.setTheId(3);
             i.setName("N");
             i.setDescription("D");
             i.setWeight(2);
             i.setPackage("com.b");
             i.setImageURL("u");
             i.setStoreURL("s");
         }},
        {"no weight",
         R"({"id":3,"name":"N","description":"D","bundleId":"com.b"})",
         false,
         {notFound(e, "/weight")},
         [](LocalCBItem& i) {
             // Weight is asked for after id, name and description, so those three are already
             // stored when the reading stops. The document also has bundleId, but that key comes
             // later and is not expected here.
             i.setTheId(3);
             i.setName("N");
             i.setDescription("D");
         }},
        {"id beyond int32", R"({"id":4294967296})", false, {notOfType(e, "/id", "int")}},
    };
    shapes.insert(shapes.end(), own.begin(), own.end());
    recordtest::expectShapes(shapes, {true}, LocalCBItem::fields());
}

TEST(LocalCBItem, EntriesAreOfferedByWeightThenIdThenSafeIndex) {
    const auto entry = [](int weight, int id, int safeIndex) {
        LocalCBItem item;
        item.setWeight(weight);
        item.setTheId(id);
        item.setSafeIndex(safeIndex);
        return item;
    };
    // Heavier entries come first: weight 5 beats 2 although its id and safe index are larger.
    EXPECT_TRUE(entry(5, 9, 9) < entry(2, 1, 1));
    EXPECT_FALSE(entry(2, 1, 1) < entry(5, 9, 9));
    // At equal weight the smaller id decides, before the safe index (9 against 1) is looked at.
    EXPECT_TRUE(entry(2, 1, 9) < entry(2, 4, 1));
    EXPECT_TRUE(entry(2, 1, -1) < entry(2, 1, 0));
    // Equal entries must not precede each other, or std::sort would have no valid ordering.
    EXPECT_FALSE(entry(2, 1, 0) < entry(2, 1, 0));
    EXPECT_FALSE(LocalCBItem().isAvailable()) << "a constructed entry (id -1) is never available";
}

}  // namespace
