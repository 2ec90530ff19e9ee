// The statistics dialog as a player reads it: the five best scores, each beside its period's name,
// in the score notation of the whole game; and its close.

#include "hall/UI_StatisticsDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "app/GameDataService.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Node.h"
#include "engine/textview/ScreenText.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UIConstants.h"

namespace {

using engine::ScreenText;
using testsupport::GameFixture;

class StatisticsDialog : public GameFixture {};

// The value shown on the same line as the row's name, or "" when the row is missing.
std::string valueBeside(const std::string& name) {
    const engine::Node* label = ScreenText::findByText(name);
    if (!label) {
        return "";
    }
    const float y = label->getWorldShownBox().getMidY();
    const engine::Node* board = label->getParent();
    for (const engine::Node* child : board->getChildren()) {
        const std::string text = ScreenText::textOf(child);
        if (child != label && !text.empty() && text[0] == ' ' && child->getWorldShownBox().getMidY() == y) {
            return text;
        }
    }
    return "";
}

TEST_F(StatisticsDialog, EachPeriodShowsItsBestInTheGamesNotation) {
    const struct {
        float today, week, month, year, all;
        const char *todayText, *weekText, *monthText, *yearText, *allText;
    } cases[] = {
        // Nothing stored reads 0; the value is truncated, never rounded.
        {0.0f, 12.9f, 9999.0f, 10000.0f, 12345.0f, " 0", " 12", " 9999", " 10.00K", " 12.35K"},
        {999999.0f, 1234567.0f, 2000000000.0f, 0.0f, 1e12f, " 1000.00K", " 1.235M", " 2.000B", " 0",
         " 2.147B"},
    };
    for (const auto& c : cases) {
        // As stored, whatever the rules of raising a best allow.
        const float values[] = {c.today, c.week, c.month, c.year, c.all};
        for (int type = kBestScoreToday; type <= kBestScoreAllTime; ++type) {
            store()->setFloat(data()->getGameBestScoreTypeKey(type), values[type]);
        }
        UI_StatisticsDialog* dialog = show<UI_StatisticsDialog>();
        step(0.3);
        EXPECT_TRUE(screenShows("Best Score"));
        EXPECT_EQ(valueBeside("Today"), c.todayText) << screen();
        EXPECT_EQ(valueBeside("This week"), c.weekText);
        EXPECT_EQ(valueBeside("This month"), c.monthText);
        EXPECT_EQ(valueBeside("This year"), c.yearText);
        EXPECT_EQ(valueBeside("All time"), c.allText);
        dialog->removeFromParent();
    }
    EXPECT_EQ(sounds("sound/popDialog.mp3"), 2u);
}

TEST_F(StatisticsDialog, CloseRunsTheAnimationOnceAndPostsNothing) {
    data()->setGameBestScoreByType(kBestScoreToday, 420.0f);
    show<UI_StatisticsDialog>();
    step(0.3);
    const size_t notifications = notificationsPosted().size();
    ASSERT_TRUE(tapPicture("guanbi.png"));
    step(0.1);
    tapPicture("guanbi.png");  // the button is off by now
    EXPECT_TRUE(screenShows(" 420")) << "the close takes 0.3 s";
    step(0.25);
    EXPECT_FALSE(screenShows("Best Score")) << screen();
    EXPECT_EQ(sounds("sound/close_button.mp3"), 1u);
    EXPECT_EQ(notificationsPosted().size(), notifications);
    EXPECT_EQ(data()->getGameBestScoreByType(kBestScoreToday), 420.0f);
}

// Touches beside the frame land on the modal layer: the dialog stays, nothing below hears them.
TEST_F(StatisticsDialog, TouchesBesideTheFrameAreSwallowed) {
    show<UI_StatisticsDialog>();
    step(0.3);
    const engine::Input::Report report = tap(engine::Vec2(10.0f, 10.0f));
    ASSERT_FALSE(report.claimerNodes.empty());
    EXPECT_STREQ(report.claimerNodes.front()->kindName(), "ZTPopLayer");
    step(0.4);
    EXPECT_TRUE(screenShows("Best Score"));
}

}  // namespace
