// The flip-card prize: the deal and the seeded swirl that keep the cards off, the picked card paying its
// own value at once and the feature's counters, the reveal and the coin flight, and closes that pay
// nothing.

#include "postgame/UI_FlipCardLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "app/GameNotifications.h"
#include "engine/base/Random.h"
#include "engine/base/WeakPtr.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/SkeletonNode.h"
#include "tests/support/GameFixture.h"

namespace {

using engine::ScreenText;
using testsupport::GameFixture;
using testsupport::must;

// Drives the flip-card layer through a fixed timeline of deal, swirl, pick, reveal and close,
// checking coins, counters and notifications at each stage. The fixture loads known counter
// values, then either opens the layer with a swirl it chose by seed or shows it as it comes. The
// helpers reach a card by walking the node tree from its button's picture, since the button and
// its animated face are siblings under one node and those nodes share a turning holder. Every
// check depends on the steps before it, because time moves only through step().
class FlipCard : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setLanguage("en");
        // Values chosen so that a pick visibly changes each one: 3 drops to 2, 1 becomes 2 and 2
        // returns to 0. A close without a pick must leave the 3 alone.
        data()->setFlipInterTodayLastTimes(3);
        data()->setcurrentFlipInterType(1);
        data()->setCurrentFlipInterFailTimes(2);
    }
    // A layer whose swirl turns the holder n steps of -140 degrees: the engine's generator seeded so.
    UI_FlipCardLayer* openWithSwirl(int direction, int steps) {
        // Building a trial layer draws its swirl, so seeds are tried until one gives the wanted
        // direction and step count.
        for (uint32_t seed = 1; seed < 200; ++seed) {
            engine::Random::getInstance()->seed(seed);
            engine::RefPtr<UI_FlipCardLayer> trial(UI_FlipCardLayer::create());
            if (trial->getSwirlDirection() == direction && trial->getSwirlSteps() == steps) {
                // The trial used up random numbers, so the same seed is set again and the shown
                // layer repeats the draw. Nothing else may draw between this line and the layer's
                // creation.
                engine::Random::getInstance()->seed(seed);
                return show<UI_FlipCardLayer>();
            }
        }
        // This failure does not stop the test by itself, so callers assert on the returned pointer
        // before going on.
        ADD_FAILURE() << "no seed draws that swirl";
        return nullptr;
    }
    // The five card buttons by their tag, and the holder they turn with.
    static engine::Node* holder() {
        // Two levels up from whichever card is found first: the button's parent is that card's own
        // node, and its parent is the holder.
        return must(must(ScreenText::findByPicture("UI/flipcard/card_empty.png"))->getParent())->getParent();
    }
    static engine::ControlButton* card(int tag) {
        for (engine::Node* node : holder()->getChildren()) {
            // A card's node also holds its skeleton face, hence the cast before the tag is
            // compared.
            for (engine::Node* child : node->getChildren()) {
                if (auto* button = dynamic_cast<engine::ControlButton*>(child);
                    button && button->getTag() == tag) {
                    return button;
                }
            }
        }
        return must<engine::ControlButton>(nullptr);
    }
    // The button's centre is converted to world space because the holder has turned and cards no
    // longer sit where they were dealt.
    bool tapCard(int tag) {
        engine::ControlButton* button = card(tag);
        const engine::Size size = button->getContentSize();
        return tap(button->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f))).claimed;
    }
    // An empty result means the face has no current animation, while "no face" means the card has
    // no skeleton at all, so a failed comparison tells the two apart.
    static std::string faceOf(int tag) {
        for (engine::Node* child : card(tag)->getParent()->getChildren()) {
            if (auto* face = dynamic_cast<engine::SkeletonNode*>(child)) {
                engine::SkeletonNode::EntryInfo entry;
                return face->getCurrentEntry(0, entry) ? entry.animation : "";
            }
        }
        return "no face";
    }
    // Also false when the card has no skeleton, so a false result alone does not prove that a face
    // was hidden.
    static bool faceShown(int tag) {
        for (engine::Node* child : card(tag)->getParent()->getChildren()) {
            if (auto* face = dynamic_cast<engine::SkeletonNode*>(child)) {
                return face->isVisible();
            }
        }
        return false;
    }
};

TEST_F(FlipCard, TheCardsStayOffThroughTheDealAndTheSwirlWhichKeepsThemUpright) {
    UI_FlipCardLayer* layer = openWithSwirl(0, 6);
    ASSERT_TRUE(layer);
    const int coins = data()->getCurrentCoins();
    const double swirlEnd = UI_FlipCardLayer::kSwirlStart + 0.2 * 6;
    double now = 0.0;
    // These are times since the layer opened, so each step covers only the difference: 0.6, then
    // 1.4, then 3.0 seconds. The list must stay in ascending order.
    for (double at : {0.6, 2.0, 5.0, swirlEnd - 0.1}) {
        step(at - now);
        now = at;
        SCOPED_TRACE(at);
        EXPECT_FALSE(screenShows("Pick a card!"));
        tapCard(0);
        tapCard(4);
    }
    EXPECT_EQ(data()->getCurrentCoins(), coins) << "no card takes a tap before the swirl has ended";
    // Moves from 0.1 s before the swirl's end to 0.02 s after it.
    step(0.12);
    EXPECT_TRUE(screenShows("Pick a card!")) << screen();
    // Six steps of -140 degrees make -840. Each card's node turns by +840, which cancels the
    // holder's turn and keeps the card upright.
    EXPECT_FLOAT_EQ(holder()->getRotation(), -840.0f);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(card(i)->getParent()->getRotation(), 840.0f) << i;
        EXPECT_TRUE(card(i)->isEnabled());
    }
}

TEST_F(FlipCard, ThePickedCardPaysItsValueAtOnceThenTheOthersTurnAndOnlyTheWinnerStays) {
    UI_FlipCardLayer* layer = openWithSwirl(1, 9);
    ASSERT_TRUE(layer);
    // Nine steps of 0.2 s add 1.8 s to the swirl's start, and the extra 0.05 s puts the tap just
    // after the cards come on.
    step(UI_FlipCardLayer::kSwirlStart + 0.2 * 9 + 0.05);
    const int coins = data()->getCurrentCoins();
    const size_t changes = notificationCount(gamenotifications::kCoinsChanged);
    ASSERT_TRUE(tapCard(4));
    EXPECT_EQ(layer->getChosenIndex(), 4);
    EXPECT_EQ(data()->getCurrentCoins(), coins + 125);
    EXPECT_EQ(notificationCount(gamenotifications::kCoinsChanged), changes) << "silent until the coins fly";
    EXPECT_DOUBLE_EQ(data()->getFlipInterPlayTime(), kValentine);
    EXPECT_EQ(data()->getFlipInterTodayLastTimes(), 2);
    EXPECT_EQ(data()->getcurrentFlipInterType(), 2) << "the request grade starts over";
    EXPECT_EQ(data()->getCurrentFlipInterFailTimes(), 0);
    EXPECT_EQ(faceOf(4), "B_fanzhuan5");
    EXPECT_EQ(faceOf(0), "B_daiji1");
    tapCard(0);
    EXPECT_EQ(data()->getCurrentCoins(), coins + 125) << "a second pick pays nothing";

    step(1.02);
    for (int i = 0; i < 4; ++i) {
        // Tags count from 0 and animation names from 1, so tag 3 plays B_fanzhuan4.
        EXPECT_EQ(faceOf(i), "B_fanzhuan" + std::to_string(i + 1)) << i;
    }
    step(1.5);  // 2.5 s after the pick: the others have gone
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(faceShown(i)) << i;
    }
    EXPECT_TRUE(faceShown(4));
    EXPECT_FALSE(screenShows("OK"));
    // About 3.24 s after the pick (1.02 + 1.5 + 0.72); the button was still absent at 2.52 s.
    step(0.72);
    ASSERT_TRUE(screenShows("OK")) << screen();
    step(3.0);
    // The coins were credited at the pick, so these 15 posts only announce them and the balance
    // below stays the same.
    EXPECT_EQ(notificationCount(gamenotifications::kCoinsChanged), changes + 15) << "each landing icon";
    EXPECT_EQ(data()->getCurrentCoins(), coins + 125);

    ASSERT_TRUE(tap("OK"));
    // The second tap's result is ignored; the single played notification below shows that it did
    // not count.
    tap("OK");
    step(0.4);
    EXPECT_EQ(notificationCount(UI_FlipCardLayer::kPlayedNotification), 1u);
    EXPECT_FALSE(onRunningScene<UI_FlipCardLayer>());
}

TEST_F(FlipCard, ClosingBeforeAPickPaysWritesAndPostsNothing) {
    for (double wait : {0.3, 5.0, 7.0}) {
        SCOPED_TRACE(wait);
        const int coins = data()->getCurrentCoins();
        // A weak pointer lets the test see the layer destroyed without keeping it alive.
        engine::WeakPtr<UI_FlipCardLayer> layer(show<UI_FlipCardLayer>());
        step(wait);
        ASSERT_TRUE(tapPicture("UI/prize/guanbi.png"));
        // The layer may already be gone after the close tap, and card() needs its cards on screen.
        // While it is still closing, a tap on a card must not pay.
        if (layer.get()) {
            tapCard(0);
        }
        step(0.4);
        EXPECT_FALSE(layer.get());
        EXPECT_EQ(data()->getCurrentCoins(), coins);
        EXPECT_DOUBLE_EQ(data()->getFlipInterPlayTime(), 0.0);
        EXPECT_EQ(data()->getFlipInterTodayLastTimes(), 3);
        EXPECT_EQ(notificationCount(UI_FlipCardLayer::kPlayedNotification), 0u);
    }
}

}  // namespace
