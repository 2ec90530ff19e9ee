// When the promoted sibling app's task would be due in a game, with the Java side saying whether the
// sibling is installed.

#include <gtest/gtest.h>

#include <vector>

#include "app/GameDataService.h"
#include "postgame/UITaskPopularize.h"
#include "shopui/UI_PopularizeDialog.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using testsupport::GameFixture;

// The fixture adds nothing of its own; it gives the cases below their own suite name.
class PopularizeTask : public GameFixture {};

TEST_F(PopularizeTask, DueFromTheSixthGameOnADayTheAppWasNotStartedWhileTheSiblingIsMissingOnceADay) {
    // The fixture's kValentine serves as today, so 86400 seconds earlier falls on the previous
    // day.
    const double yesterday = kValentine - 86400.0;
    const struct {
        const char* what;
        int played;
        double lastLoad;
        bool installed;
        double lastShown;
        bool due;
    } cases[] = {
        {"five games", 5, yesterday, false, 0.0, false},
        {"started today", 6, kValentine, false, 0.0, false},
        {"the sibling installed", 6, yesterday, true, 0.0, false},
        {"never shown", 6, yesterday, false, 0.0, true},
        {"shown yesterday", 9, yesterday, false, yesterday, true},
        {"shown today", 9, yesterday, false, kValentine, false},
    };
    // Each row sets all the stored inputs and the Java answer afresh, so no row depends on what an
    // earlier one left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data()->setPlayTimes(c.played);
        data()->setLastLoadGameTime(c.lastLoad);
        data()->setLastPopularizeTime(c.lastShown);
        jvm::answer("QXJni", "isAppInstalled", c.installed ? "true" : "false");
        // Empties the log of Java calls, so the loop below sees only those this row causes.
        jvm::take();
        EXPECT_EQ(UITaskPopularize::getInstance()->bShowPopTaskInGame(), c.due);
        // A row that asks Java nothing passes too; the rule is only that a query names the
        // promoted package.
        for (const jvm::JavaCall& asked : jvm::callsOf(jvm::take(), "QXJni", "isAppInstalled")) {
            EXPECT_EQ(asked.args[0].text(), UI_PopularizeDialog::kPromotedPackage);
        }
        // Being due in a game never makes the task due here, not even in the rows that expect true
        // above.
        EXPECT_FALSE(UITaskPopularize::getInstance()->bShowPopTaskUI());
    }
}

}  // namespace
