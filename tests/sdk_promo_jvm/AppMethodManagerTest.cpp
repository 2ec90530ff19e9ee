// Click counts and the list filter against the real Java store and installed-app answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/config/AppBannerItem.h"
#include "sdk/config/AppMoreItem.h"
#include "sdk/config/AppScreenItem.h"
#include "sdk/config/AppStickeeItem.h"
#include "sdk/config/LocalCBItem.h"
#include "sdk/promo/AppMethodManager.h"
#include "tests/sdk_promo_jvm/PromoTestSupport.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using nimbo::AppMethodManager;
using nimbo::AppScreenItem;

// "A3" is package A with tag 3.
std::vector<std::string> named(const std::vector<AppScreenItem>& list) {
    std::vector<std::string> out;
    for (const AppScreenItem& item : list) {
        out.push_back(item.getPackage() + std::to_string(item.getTag()));
    }
    return out;
}

// Of a run of one package the last two entries stay: A1 A2 A3 becomes A2 A3. Dropping the
// installed X2 from A1 X2 A3 A4 joins its neighbours into a run of three, so A1 goes too. The
// result of filter says whether an entry was removed, so A B A and the empty list give false.
TEST(AppMethodManager, TheFilterDropsInstalledAppsAndThinsRunsFromTheEnd) {
    const struct {
        std::vector<std::string> packages;
        const char* installed;  // the one installed package, or none
        std::vector<std::string> kept;
        bool removed;
    } cases[] = {
        {{"A", "A", "A"}, nullptr, {"A2", "A3"}, true},
        {{"A", "B", "A", "A", "A"}, nullptr, {"A1", "B2", "A4", "A5"}, true},
        {{"A", "X", "A", "A"}, "X", {"A3", "A4"}, true},
        {{"A", "B", "A"}, nullptr, {"A1", "B2", "A3"}, false},
        {{}, nullptr, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.packages));
        std::vector<AppScreenItem> list;
        for (const std::string& package : c.packages) {
            // The tag is the one-based position in the input, taken before the push, so the kept
            // names show which of several equal packages survived.
            list.push_back(
                promotest::entry<AppScreenItem>(static_cast<std::uint32_t>(list.size() + 1), package, ""));
        }
        // Asked from the last entry to the first.
        for (auto it = c.packages.rbegin(); it != c.packages.rend(); ++it) {
            // Answers are used up in the order they are queued. For A X A A they must read false,
            // false, true, false; queued from the front, the true would fall on the third entry.
            jvm::answerOnce("NBHelper", "getAppIsInstalled",
                            c.installed && *it == c.installed ? "true" : "false");
        }
        EXPECT_EQ(AppMethodManager<AppScreenItem>::getInstance()->filter(list), c.removed);
        EXPECT_EQ(named(list), c.kept);
        // One question per entry, repeats included: three for A A A. So no queued answer is left
        // over for the next case.
        EXPECT_EQ(jvm::callsOf(jvm::take(), "NBHelper", "getAppIsInstalled").size(), c.packages.size());
    }
}

// The count hangs on the package, not on the format or the tag: a click as tag 1 and one as tag 2
// make 2, and the banner manager, which saw no click, reads the same 2.
TEST(AppMethodManager, OnePackageCountsItsClicksInEveryFormat) {
    const auto stickee = promotest::entry<nimbo::AppStickeeItem>(1, "com.example.one", "");
    const auto more = promotest::entry<nimbo::AppMoreItem>(2, "com.example.one", "");
    AppMethodManager<nimbo::AppStickeeItem>::getInstance()->appOnClick(stickee);
    AppMethodManager<nimbo::AppMoreItem>::getInstance()->appOnClick(more);
    EXPECT_NE(jvm::userDefaults().find(R"("AppMethodTimes_com.example.one":{"type":"int","value":2})"),
              std::string::npos)
        << jvm::userDefaults();
    EXPECT_EQ(AppMethodManager<nimbo::AppBannerItem>::getInstance()->appClickTimes(
                  promotest::entry<nimbo::AppBannerItem>(3, "com.example.one", "")),
              2);

    // No package, or a local entry that may not be shown: nothing is written.
    const std::string before = jvm::userDefaults();
    AppMethodManager<nimbo::AppMoreItem>::getInstance()->appOnClick(nimbo::AppMoreItem());
    // This entry has a package, so the unchanged store cannot be put down to an empty name as in
    // the check before it.
    nimbo::LocalCBItem unavailable;
    unavailable.setPackage("com.example.local");
    AppMethodManager<nimbo::LocalCBItem>::getInstance()->appOnClick(unavailable);
    EXPECT_EQ(jvm::userDefaults(), before);
    EXPECT_EQ(AppMethodManager<nimbo::LocalCBItem>::getInstance()->appClickTimes(unavailable), 0);
}

}  // namespace
