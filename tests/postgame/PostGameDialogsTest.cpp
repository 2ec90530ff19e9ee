// The reward dialogs after a game as a player meets them: the video reward, the bonus chest's count and
// its speed-up, the update prompt's layout and the new-best layer's trophy.

#include <gtest/gtest.h>

#include <string>

#include "app/GameDataService.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "postgame/UITaskStarMove.h"
#include "postgame/UI_BestLayer.h"
#include "postgame/UI_EndShowReward.h"
#include "postgame/UI_EndShowRewardDelegate.h"
#include "postgame/UI_UpdateReward.h"
#include "postgame/UI_UpdateTipDialog.h"
#include "postgame/UI_VideoReward.h"
#include "postgame/UI_VideoRewardDelegate.h"
#include "tests/support/GameFixture.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"

namespace {

using testsupport::GameFixture;

// Sends analytics in every test, because the payouts are checked through the money_flow events,
// and gives access to the scheduler's time scale, which belongs to the shared Director and so
// outlives a single dialog.
class PostGameDialogs : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        sendAnalytics();
    }
    void TearDown() override {
        // Put back before the base class tears down, so a test that stops while the engine runs at
        // 2.0 does not speed up the next one.
        timeScale(1.0f);
        GameFixture::TearDown();
    }
    static float timeScale() { return engine::Director::getInstance()->getScheduler()->getTimeScale(); }
    static void timeScale(float scale) {
        engine::Director::getInstance()->getScheduler()->setTimeScale(scale);
    }
    static size_t count(const std::string& text, const std::string& what) {
        size_t n = 0;
        // The search resumes one character after each hit, so overlapping matches count too: "aa"
        // is found twice in "aaa".
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
            ++n;
        }
        return n;
    }
    static std::string lastMoneyFlow() {
        const std::vector<std::string> events = sentEvents("money_flow");
        // With no event yet this gives an empty string, so a caller's search fails with a readable
        // message instead of calling back() on an empty vector.
        return events.empty() ? "" : events.back();
    }
};

// Stands in for the opener of either dialog and counts how often it is told. The dialogs get a
// plain pointer to it, so it has to live until they have closed.
struct Claims : UI_VideoRewardDelegate, UI_EndShowRewardDelegate {
    virtual ~Claims() = default;
    void ClaimVideoRewardCall() override { ++claims; }
    void RewardEndShow() override { ++ends; }
    int claims = 0;
    int ends = 0;
};

TEST_F(PostGameDialogs, TheVideoRewardPaysOnceWithItsReasonsAndTellsTheDailyGoalsOnlyWithAnOpener) {
    const struct {
        bool delegate;
        bool freeCoinsReasons;
        const char* reasons;
    } cases[] = {
        {false, false, R"("reason":1,"sub_reason":99})"},
        {true, true, R"("reason":1,"sub_reason":1})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delegate);
        data()->setCurrentCoins(10, false, 0, 0);
        Claims opener;
        UI_VideoReward* dialog =
            show<UI_VideoReward>(UI_VideoReward::kCoins, 100, engine::Vec2(), c.delegate ? &opener : nullptr);
        ASSERT_TRUE(dialog);
        // Without this call the payout is logged with sub_reason 99, as the first row expects;
        // setting (1, 1) turns that into sub_reason 1.
        if (c.freeCoinsReasons) {
            dialog->setCoinReason(1, 1);
        }
        step(0.3);
        EXPECT_TRUE(screenShows("Congratulations!")) << screen();
        EXPECT_TRUE(screenShows("+100"));
        // Notifications add up across the rows, so the check below compares with this starting
        // count.
        const size_t goals = notificationCount(NOTIFICATION_DAILYGOALSCOMPLETE);
        ASSERT_TRUE(tap("Claim"));
        // The second tap must not pay again: 10 + 100 leaves 110, not 210.
        tap("Claim");
        EXPECT_EQ(data()->getCurrentCoins(), 110);
        EXPECT_NE(lastMoneyFlow().find(c.reasons), std::string::npos) << lastMoneyFlow();
        step();
        EXPECT_EQ(count(screen(), "UI/start/jinbi.png"), 15u) << "the coins fly before it closes";
        // The dialog stays up while the coins fly: it is still shown 0.85 s later and gone after
        // another 0.4 s. Only then are the opener and the daily goals checked.
        step(0.85);
        EXPECT_TRUE(screenShows("Congratulations!"));
        step(0.4);
        EXPECT_FALSE(screenShows("Congratulations!"));
        EXPECT_EQ(opener.claims, c.delegate ? 1 : 0);
        EXPECT_EQ(notificationCount(NOTIFICATION_DAILYGOALSCOMPLETE), goals + (c.delegate ? 1u : 0u));
        EXPECT_EQ(data()->getCurrentCoins(), 110);
        step(1.0);
    }
}

TEST_F(PostGameDialogs, AVideoRewardOfAPropShowsItsPictureAndClosesAtOnce) {
    Claims opener;
    // Kind 2 with an amount of 3 is a prop. No coins fly for it, so 0.35 s after the claim is
    // enough for it to be gone, where the coin reward is still up after 0.85 s.
    show<UI_VideoReward>(2, 3, engine::Vec2(), &opener);
    step(0.3);
    EXPECT_TRUE(screenShows("+3")) << screen();
    ASSERT_TRUE(tap("Claim"));
    step(0.35);
    EXPECT_FALSE(screenShows("Congratulations!"));
    EXPECT_EQ(opener.claims, 1);
    EXPECT_EQ(count(screen(), "UI/start/jinbi.png"), 0u);
}

// The count: x31 at the start (the chest opens in 1.5 s), a stamp every 0.35 s up to x36, then the buttons.
TEST_F(PostGameDialogs, TheChestCountsToX36AndOnlyASecondChestCanBeSpedUp) {
    // The order matters: the first pass is what makes the chest count as seen, and the second
    // relies on that to be allowed the speed-up.
    for (bool seenBefore : {false, true}) {
        SCOPED_TRACE(seenBefore);
        Claims opener;
        UI_EndShowReward* chest = show<UI_EndShowReward>();
        ASSERT_TRUE(chest);
        chest->setDelegate(&opener);
        step(2.2);
        EXPECT_TRUE(screenShows("x36 BONUS")) << screen();
        // Each step of the multiplier is worth 5 coins: x31 gives 155, x32 gives 160 and x36 ends
        // at 180.
        EXPECT_TRUE(screenShows("+155"));
        step(0.2);
        EXPECT_TRUE(screenShows("+160")) << screen();
        tap(engine::Vec2(375.0f, 667.0f));
        EXPECT_EQ(timeScale(), seenBefore ? 2.0f : 1.0f);
        // Checked only at normal speed, where one more stamp brings x33, or 165; a doubled count
        // may already be past it.
        if (!seenBefore) {
            step(0.35);
            EXPECT_TRUE(screenShows("+165")) << screen();
        }
        step(2.0);
        EXPECT_TRUE(screenShows("+180"));
        EXPECT_TRUE(screenShows("Watch a video to get x36 coins!")) << screen();
        EXPECT_EQ(timeScale(), 1.0f) << "the buttons come at normal speed";
        ASSERT_TRUE(tapPicture("UI/prize/guanbi.png"));
        // A second tap while the dialog is closing must not tell the delegate again, so ends stays
        // at 1 both now and after the closing animation.
        tapPicture("UI/prize/guanbi.png");
        EXPECT_EQ(opener.ends, 1);
        EXPECT_EQ(data()->getEndShowRewardTimes(), 6);
        EXPECT_FALSE(UITaskStarMove::bCollectGens);
        step(0.4);
        EXPECT_FALSE(screenShows("x36 BONUS"));
        EXPECT_EQ(opener.ends, 1);
    }
    // One sound for each of the two passes, although the button was tapped twice in each.
    EXPECT_EQ(sounds("sound/close_button.mp3"), 2u);
}

// A chest sped up and then replaced with its scene does not leave the engine running fast.
TEST_F(PostGameDialogs, AChestGoneMidCountLeavesTheEngineAtNormalSpeed) {
    // Marks the speed-up as already unlocked, which spares the test a full first chest.
    data()->setAnimAccelerate("ANIM_ACC_ENDSHOW_REWARD", true);
    show<UI_EndShowReward>();
    step(2.3);
    tap(engine::Vec2(375.0f, 667.0f));
    // Proves that the count really runs fast; otherwise the final check would pass without testing
    // anything.
    ASSERT_EQ(timeScale(), 2.0f);
    // No button closes the chest here, so the scale has to return to 1.0 through the scene change
    // alone.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    step();
    step();
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(PostGameDialogs, TheUpdatePromptPlacesATwoDigitRewardsCoinFurther) {
    const struct {
        int reward;
        const char* coinAt;  // the coin skeleton's place in the inner frame
    } cases[] = {{50, "pos=(216.8,310)"}, {200, "pos=(191,310)"}, {5, "pos=(191,310)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reward);
        setGameSettings("{\"01_UpdateToNextReward\":" + std::to_string(c.reward) + "}");
        UI_UpdateTipDialog* prompt = show<UI_UpdateTipDialog>(false, engine::Vec2(), nullptr);
        step(0.3);
        const std::string view = screen();
        EXPECT_TRUE(screenShows("+" + std::to_string(c.reward))) << view;
        EXPECT_TRUE(screenShows("Update now and get " + std::to_string(c.reward) + " coins!"));
        const size_t coin = view.find("spines/jinbi_1.json");
        ASSERT_NE(coin, std::string::npos);
        EXPECT_NE(view.rfind(c.coinAt, coin), std::string::npos) << view;
        // The two nested searches find the line break before the line above the coin's own. The
        // position must come after it, so a match further up, belonging to another node, does not
        // count.
        EXPECT_GT(view.rfind(c.coinAt, coin), view.rfind("\n", view.rfind("\n", coin) - 1));
        // Removed before the next row, since the search above takes the first coin skeleton in the
        // view.
        prompt->removeFromParent();
    }
}

// How high the prompt's text shows on screen, as the player sees it (the world box of its one rich
// text, in design points).
float promptTextHeight(const engine::Node* node) {
    if (std::string(node->kindName()) == "RichText") {
        return node->getWorldShownBox().size.height;
    }
    for (const engine::Node* child : node->getChildren()) {
        const float height = promptTextHeight(child);
        // A height of 0 still counts as found; only the negative result means that this branch
        // holds no rich text.
        if (height >= 0.0f) {
            return height;
        }
    }
    return -1.0f;
}

TEST_F(PostGameDialogs, ALongPromptTextIsShrunkTo140High) {
    // Kept so that the real strings can be written back at the end, as the test overwrites the
    // whole file.
    const std::string english = engine::FileUtils::getInstance()->readText("xdata/en.json");
    for (size_t words : {1u, 60u}) {
        SCOPED_TRACE(words);
        std::string first;
        for (size_t i = 0; i < words; ++i) {
            first += "update ";
        }
        writeAsset("xdata/en.json",
                   R"({"update_updatenow_1": ")" + first + R"(", "update_updatenow_2": "coins!"})");
        // Rewriting the file is not enough: the strings have to be read again before the prompt is
        // built.
        LocalizedMgr::getInstance()->readLocalizedStrings();
        UI_UpdateTipDialog* prompt = show<UI_UpdateTipDialog>(false, engine::Vec2(), nullptr);
        step(0.35);
        const float height = promptTextHeight(prompt);
        ASSERT_GT(height, 0.0f) << screen();
        if (words == 1) {
            // A single word stays well below the limit, which shows that text is only shrunk to
            // 140 and not stretched to it.
            EXPECT_LT(height, 100.0f);
        } else {
            EXPECT_NEAR(height, 140.0f, 0.5f) << screen();
        }
        prompt->removeFromParent();
    }
    writeAsset("xdata/en.json", english);
    LocalizedMgr::getInstance()->readLocalizedStrings();
}

TEST_F(PostGameDialogs, TheNewBestTrophyClosesWithItsLastAnimationAndPaysWithTheGiftsReasons) {
    show<UI_BestLayer>(100);
    step(1.1);
    // The last animation must not have started by itself after 1.1 s; the tap is what brings it
    // on.
    EXPECT_EQ(screen().find("track0=\"jiangbei3\""), std::string::npos);
    tap(engine::Vec2(375.0f, 667.0f));
    step();
    EXPECT_NE(screen().find("track0=\"jiangbei3\""), std::string::npos) << screen();
    // An after_num equal to the 20 paid means that the balance was 0 before.
    EXPECT_NE(lastMoneyFlow().find(R"("change_num":20,"after_num":20,"reason":99,"sub_reason":99})"),
              std::string::npos)
        << lastMoneyFlow();
}

}  // namespace

namespace {

// The width the update reward's thanks text takes on screen, from its line in the text view.
float thanksWidth(const std::string& view, const std::string& text) {
    const size_t at = view.find("text=\"" + text + "\"");
    if (at == std::string::npos) {
        // A missing text gives a negative width, which fails the caller's lower bound.
        return -1.0f;
    }
    const size_t size = view.rfind("size=", at);
    // Skips the five characters of "size="; stof then reads the width and stops at the first
    // character that is not part of the number.
    return std::stof(view.substr(size + 5));
}

TEST_F(PostGameDialogs, TheUpdateThanksWrapsNarrowerInKorean) {
    const struct {
        const char* language;
        float widest;
    } cases[] = {{"en", 480.0f}, {"ko", 460.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Set before the dialog is made, and also used by the lookup below, so the text searched
        // for is the one on screen.
        setLanguage(c.language);
        engine::Node* reward = show<UI_UpdateReward>(engine::Vec2(), nullptr);
        step(0.35);
        const float width = thanksWidth(screen(), LocalizedMgr::getLocalizedString("update_thanksfor"));
        // The lower bound shows that the text nearly fills its line; without it a short text would
        // meet the upper limit whatever the wrap width.
        EXPECT_GT(width, 400.0f) << screen();
        EXPECT_LE(width, c.widest);
        reward->removeFromParent();
    }
    setLanguage("en");
}

}  // namespace
