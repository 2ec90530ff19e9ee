// The rate dialog as a player meets it: one rating, chosen once; the store draw against the remote
// chances; what confirming and closing record, and when the opener hears of it.

#include "hall/UI_RateDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "bridge/QXAD.h"
#include "engine/base/Random.h"
#include "engine/base/WeakPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/Label.h"
#include "hall/UI_RateDelegate.h"
#include "sdk/stats/Sta.h"
#include "tests/support/GameFixture.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"

namespace {

using engine::ScreenText;
using testsupport::GameFixture;

// Drives the dialog by taps on what is visible and checks what the player, the opener and the
// statistics get from it. Stars are looked up by picture and sorted from left to right, so a
// rating of n is the node at index n - 1. Where the store matters, the remote chances are set
// before the dialog is shown and the random draw is scripted before the confirm, which makes each
// outcome exact. Time passes only through step(), so a check right after a tap sees what the tap
// did at once, and a check after a step sees what the closing did.
class RateDialog : public GameFixture {};

// Counts the calls instead of setting a flag, so a repeated call fails a case just as a missing
// one does. The dialog gets its address, so it has to outlive the close call; the cases step past
// that call before the scope ends.
struct Opener : UI_RateDelegate {
    virtual ~Opener() = default;
    void UI_RateCloseCall() override { ++calls; }
    int calls = 0;
};

// Walks the tree depth first and appends to the list without clearing it. A hidden node ends the
// walk for its whole subtree, because a child can be marked visible and still not show under a
// hidden parent.
void collect(engine::Node* node, const std::string& picture, std::vector<engine::Node*>& found) {
    if (!node->isVisible()) {
        return;
    }
    if (ScreenText::textureOf(node) == picture) {
        found.push_back(node);
    }
    for (engine::Node* child : node->getChildren()) {
        collect(child, picture, found);
    }
}

// The visible nodes showing the picture, from left to right.
std::vector<engine::Node*> shown(const std::string& picture) {
    std::vector<engine::Node*> found;
    collect(engine::Director::getInstance()->getRunningScene(), picture, found);
    // Tree order says nothing about the place on screen, so the index of a star is only meaningful
    // after this sort.
    std::sort(found.begin(), found.end(), [](engine::Node* a, engine::Node* b) {
        return a->getWorldShownBox().getMidX() < b->getWorldShownBox().getMidX();
    });
    return found;
}

TEST_F(RateDialog, TheThirdStarFillsOneToThreeAndTheRatingIsChosenOnce) {
    show<UI_RateDialog>(nullptr);
    step(0.3);
    EXPECT_TRUE(screenShows("Enjoying the game?"));
    EXPECT_TRUE(shown("UI/rates/xin.png").empty());
    EXPECT_FALSE(screenShows("OK")) << "no confirm before a rating";
    // Taken before the first tap, so the indexes below keep naming the same five stars even after
    // the rating has changed their pictures.
    std::vector<engine::Node*> stars = shown("UI/rates/xin1.png");
    ASSERT_EQ(stars.size(), 5u) << screen();

    tapNode(stars[2]);
    EXPECT_EQ(shown("UI/rates/xin.png").size(), 3u);
    EXPECT_TRUE(screenShows("OK"));
    // One higher and one lower star: if a later tap counted, five or one would be filled instead
    // of three.
    tapNode(stars[4]);
    tapNode(stars[0]);
    EXPECT_EQ(shown("UI/rates/xin.png").size(), 3u) << "later taps change nothing";
    EXPECT_EQ(sounds("sound/button.mp3"), 1u);
}

TEST_F(RateDialog, TheStoreDrawAgainstTheRemoteChances) {
    // A draw wins when it is below the chance. {5, 60, 0, 59} opens the store because 59 < 60,
    // while {4, 60, 0, 59} does not: the first chance counts for five stars only, and 59 is not
    // below 0. A chance of 0 cannot win, as even a draw of 0 is not below it.
    const struct {
        int stars;
        int fiveStarChance;
        int chance;
        uint32_t draw;
        bool store;
    } cases[] = {
        {3, 100, 100, 99, true},   {3, 100, 100, 100, false},  // 0 to 100: "100 %" misses once in 101
        {5, 100, 100, 100, false}, {5, 0, 0, 0, false},       {2, 0, 0, 0, false},
        {5, 0, 50, 49, true},  // five stars go to the store when the draw is below either chance
        {5, 0, 50, 50, false},     {5, 60, 0, 59, true},      {4, 60, 0, 59, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stars << " stars, chances " << c.fiveStarChance << "/"
                                        << c.chance << ", draw " << c.draw);
        setGameSettings("{\"03_RateIn5StarStoreProb\":" + std::to_string(c.fiveStarChance) +
                        ",\"03_RateInStoreProb\":" + std::to_string(c.chance) + "}");
        // A row that ends in the store leaves this flag set, and the next row without the store
        // expects it to be false.
        QXAD::setIsPausedByApp(false);
        Opener opener;
        // Held weakly because the confirm may destroy the dialog, after which a plain pointer
        // could not be checked.
        engine::WeakPtr<UI_RateDialog> dialog(show<UI_RateDialog>(&opener));
        step(0.3);
        // One number for one confirm; scriptedLeft() being 0 at the end of the row shows that it
        // was drawn, even where both chances are 0.
        engine::Random::getInstance()->script({c.draw});
        tapNode(shown("UI/rates/xin1.png")[static_cast<size_t>(c.stars - 1)]);
        ASSERT_TRUE(tap("OK"));
        if (c.store) {
            EXPECT_EQ(opener.calls, 1) << "told before the store opens";
            EXPECT_TRUE(QXAD::getIsPausedByApp()) << "the return from the store brings no pause layer";
            step();
            EXPECT_FALSE(dialog.get()) << "removed at once";
        } else {
            // Without the store the dialog closes over time: no call right after the tap, exactly
            // one once 0.35 s have passed.
            EXPECT_EQ(opener.calls, 0);
            step(0.35);
            EXPECT_EQ(opener.calls, 1);
            EXPECT_FALSE(QXAD::getIsPausedByApp());
            EXPECT_FALSE(screenShows("Enjoying the game?"));
        }
        // One more frame, to catch a second call that comes late.
        step();
        EXPECT_EQ(opener.calls, 1);
        EXPECT_EQ(engine::Random::getInstance()->scriptedLeft(), 0u);
    }
}

TEST_F(RateDialog, ConfirmingMarksThePromptAnsweredAndClosingMarksNothing) {
    setGameSettings("{\"03_RateIn5StarStoreProb\":0,\"03_RateInStoreProb\":0}");
    data()->setPlayTimes(6);
    // The statistics records the SDK builds, heard before they would be stored.
    std::vector<std::string> records;
    // The callback writes to a local vector through a reference, so it is unset further down,
    // while the vector still exists.
    nimbo::Sta::getInstance()->setEventCallback([&records](const char* path, const char* json) {
        records.push_back(std::string(path) + " " + json);
        return false;
    });
    auto reviews = [&records] {
        // The prefix includes the space that separates path and JSON, so a longer path that starts
        // the same way is not counted.
        return std::count_if(records.begin(), records.end(),
                             [](const std::string& r) { return r.rfind("/sta/reviews ", 0) == 0; });
    };
    Opener opener;
    show<UI_RateDialog>(&opener);
    step(0.3);
    ASSERT_TRUE(tapPicture(UI_RES_CLOSE));
    // A second tap while the dialog is closing; the single call and the single sound checked below
    // show that it had no effect.
    tapPicture(UI_RES_CLOSE);
    step(0.35);
    EXPECT_EQ(opener.calls, 1);
    EXPECT_FALSE(data()->getRateUsTipDone());
    EXPECT_EQ(sounds("sound/close_button.mp3"), 1u);
    EXPECT_EQ(reviews(), 0) << "closing reviews nothing";

    // This time there is no opener, so confirming also has to work with a null delegate.
    show<UI_RateDialog>(nullptr);
    step(0.3);
    tapNode(shown("UI/rates/xin1.png")[3]);
    ASSERT_TRUE(tap("OK"));
    EXPECT_TRUE(data()->getRateUsTipDone());
    nimbo::Sta::getInstance()->setEventCallback(nullptr);
    ASSERT_EQ(reviews(), 1);
    const std::string& review = records.back();
    EXPECT_NE(review.find(R"("content":"")"), std::string::npos) << review;
    EXPECT_NE(review.find(R"("star":4)"), std::string::npos) << review;
    EXPECT_NE(review.find(R"("max_level":6)"), std::string::npos) << review;
    step(0.35);
    EXPECT_FALSE(screenShows("Enjoying the game?"));
}

TEST_F(RateDialog, TheTextIsSizedForTheLanguage) {
    const struct {
        const char* language;
        float size;
    } cases[] = {{"id", 26.0f}, {"ko", 30.0f}, {"pt-BR", 30.0f}, {"en", 34.0f}, {"ja", 34.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        setLanguage(c.language);
        UI_RateDialog* dialog = show<UI_RateDialog>(nullptr);
        step();
        // Looks for the string in the language just chosen, so the label is found only if the
        // dialog was built with that language.
        const auto* text = dynamic_cast<const engine::Label*>(
            ScreenText::findByText(LocalizedMgr::getLocalizedString("rates_reteus")));
        ASSERT_TRUE(text) << screen();
        EXPECT_EQ(text->getFontSize(), c.size);
        // Removed before the next row, whose search could otherwise find this dialog's label.
        dialog->removeFromParent();
    }
}

}  // namespace
