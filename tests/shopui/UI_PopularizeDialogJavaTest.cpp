// The promoted-app dialog as the Java side hears it: the impression as it opens, the click and the
// store page from the picture, nothing from the close.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildSettings.h"
#include "app/GameDataService.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/ControlButton.h"
#include "shop/OcbMgr.h"
#include "shopui/UI_PopularizeDialog.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/JavaHarness.h"
#include "toolkit/UIConstants.h"

namespace {

using jvm::JavaArgs;
using testsupport::GameFixture;
using testsupport::must;

// Checks the promoted-app dialog by the calls it makes to the Java side, which the harness
// records. Reading the record also empties it, so each told() covers just the time since the last
// read, and a bare jvm::take() throws away what a test does not want to count. The package name is
// answered in SetUp, before a dialog opens, because it is part of every expected report.
class PromotedApp : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        jvm::answer("QXJni", "getAppPackage", R"("com.pellum.number_puzzle")");
    }
    // The attribution reports and store pages asked for since the last call, in order.
    static std::vector<std::string> told() {
        std::vector<std::string> lines;
        for (const jvm::JavaCall& call : jvm::take()) {
            if (call.method == "adjustTrackUrl" || call.method == "gotoAppStore") {
                std::string line = call.method;
                for (const jvm::JavaValue& arg : call.args) {
                    line += " " + arg.text();
                }
                lines.push_back(line);
            }
        }
        return lines;
    }
    // Builds the line told() makes of a report: method name and arguments, joined by single
    // spaces. The package has to match the answer given in SetUp.
    static std::string reportOf(const std::string& urlTemplate) {
        return "adjustTrackUrl " + urlTemplate + " " + buildsettings::promotedAppTrackerToken +
               " com.pellum.number_puzzle dialog creative_1";
    }
};

TEST_F(PromotedApp, ItsPictureReportsTheClickOpensTheStorePageAndCloses) {
    // Drops calls recorded before the dialog opens, so the impression is the only line expected
    // next.
    jvm::take();
    show<UI_PopularizeDialog>();
    EXPECT_EQ(sounds("sound/popDialog.mp3"), 1u);
    EXPECT_EQ(data()->getLastPopularizeTime(), kValentine);
    EXPECT_EQ(told(), (std::vector<std::string>{reportOf(OcbMgr::impressionTemplate())}));
    step(0.4);
    EXPECT_TRUE(screenShows("Install"));
    // Fetched before the tap, so that the same button can be asked for its state afterwards.
    auto* picture = must(
        dynamic_cast<engine::ControlButton*>(engine::ScreenText::findByPicture("popularize/popularize.png")));
    ASSERT_TRUE(tapPicture("popularize/popularize.png"));
    // The button is off as soon as it has been tapped, while the dialog is still on its way out.
    EXPECT_FALSE(picture->isEnabled());
    EXPECT_EQ(told(), (std::vector<std::string>{reportOf(OcbMgr::clickTemplate()),
                                                "gotoAppStore com.tarnwick.android.quaydaily"}));
    EXPECT_EQ(sounds("sound/close_button.mp3"), 1u);
    tapPicture(UI_RES_CLOSE);  // while it fades: nothing more
    step(0.4);
    EXPECT_EQ(onRunningScene<UI_PopularizeDialog>(), nullptr);
    EXPECT_TRUE(told().empty());
    EXPECT_EQ(sounds("sound/close_button.mp3"), 1u);
}

TEST_F(PromotedApp, ItsCloseReportsNothing) {
    show<UI_PopularizeDialog>();
    step(0.4);
    // Discards the impression made on opening. What is left to read at the end can only come from
    // the close.
    jvm::take();
    ASSERT_TRUE(tapPicture(UI_RES_CLOSE));
    step(0.4);
    EXPECT_EQ(onRunningScene<UI_PopularizeDialog>(), nullptr);
    EXPECT_TRUE(told().empty());
    EXPECT_EQ(sounds("sound/close_button.mp3"), 1u);
    EXPECT_EQ(notificationCount(EVENT_DIALOG_POP), 0u) << "a plain layer posts no dialog notifications";
}

}  // namespace
