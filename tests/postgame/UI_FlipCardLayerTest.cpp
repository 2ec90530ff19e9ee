// The flip-card prize: the picked card pays its own value once and writes the feature's counters;
// closing pays nothing.

#include "postgame/UI_FlipCardLayer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/GameDataService.h"
#include "engine/scene/Director.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

class FlipCard : public GameFixture {
protected:
    // Where a player finds card i: on a ring of radius 250 round a point 100 above the centre.
    static engine::Vec2 cardAt(int i) {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / 5.0f;
        return engine::Vec2(window.width * 0.5f + 250.0f * std::cos(angle),
                            window.height * 0.5f + 100.0f + 250.0f * std::sin(angle));
    }
};

TEST_F(FlipCard, ThePickedCardPaysItsValueOnceAndWritesTheDaysCounters) {
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        data()->setFlipInterTodayLastTimes(3);
        data()->setcurrentFlipInterType(1);
        const int coins = data()->getCurrentCoins();
        UI_FlipCardLayer* layer = show<UI_FlipCardLayer>();
        step(0.3);
        EXPECT_TRUE(tap(cardAt(i)).claimed);
        EXPECT_EQ(layer->getChosenIndex(), i);
        EXPECT_EQ(data()->getCurrentCoins(), coins + UI_FlipCardLayer::CARD_COINS[static_cast<size_t>(i)]);
        // Another card pays nothing more.
        tap(cardAt((i + 1) % 5));
        EXPECT_EQ(data()->getCurrentCoins(), coins + UI_FlipCardLayer::CARD_COINS[static_cast<size_t>(i)]);
        EXPECT_EQ(data()->getFlipInterTodayLastTimes(), 2);
        EXPECT_DOUBLE_EQ(data()->getFlipInterPlayTime(), kValentine);
        EXPECT_EQ(data()->getcurrentFlipInterType(), 2) << "the request grade starts over";

        step(0.3);
        ASSERT_TRUE(tap("OK"));
        step(0.35);
        EXPECT_EQ(notificationCount(UI_FlipCardLayer::kPlayedNotification), static_cast<size_t>(i + 1));
        EXPECT_FALSE(screenShows("OK"));
    }
}

TEST_F(FlipCard, CloseBeforeAPickPaysNothing) {
    const int coins = data()->getCurrentCoins();
    show<UI_FlipCardLayer>();
    step(0.3);
    ASSERT_TRUE(tapPicture("UI/prize/guanbi.png"));
    tap(cardAt(0));
    step(0.35);
    EXPECT_EQ(data()->getCurrentCoins(), coins);
    EXPECT_DOUBLE_EQ(data()->getFlipInterPlayTime(), 0.0);
    EXPECT_EQ(notificationCount(UI_FlipCardLayer::kPlayedNotification), 0u);
}

}  // namespace
