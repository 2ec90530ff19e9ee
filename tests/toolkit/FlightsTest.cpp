// Rewards flying to their counters: coin and experience streams, the coins that pay as they land,
// score sparks, a prize into the bag, and where the coin counter is.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "app/GameNotifications.h"
#include "board/GameDelegate.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Sprite.h"
#include "gameflow/GameInterface.h"
#include "hall/UI_HallScene.h"
#include "shopui/UI_GameCenterScene.h"
#include "tests/support/GameFixture.h"
#include "toolkit/ZTUtilities.h"

namespace {

using engine::Vec2;
using testsupport::GameFixture;

// Tests start a flight with one of the ZTUtilities calls, move the clock on with step and then
// read what is left on the running scene. The helpers of Flights find icons by picture name, while
// payment is seen through the coin balance and the kCoinsChanged notices. Waiting times are chosen
// against the length of each flight, so a change to a delay or a phase in the toolkit shifts the
// points at which these tests have to look.
constexpr const char* kCoin = "UI/start/jinbi.png";
constexpr const char* kCollect = "sound/collectGems.mp3";

class Flights : public GameFixture {
protected:
    // Counts from the start of the test, not from the last call, so a test with several flights
    // takes a reading first and subtracts it.
    size_t coinNotices() const { return notificationCount(gamenotifications::kCoinsChanged); }
    // Sprites of the picture on the running scene.
    size_t flying(const std::string& picture) const {
        size_t n = 0;
        // Direct children alone are looked at: an icon nested inside a label or holder is not
        // counted.
        for (const engine::Node* child : scene()->getChildren()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
            n += sprite && sprite->getTextureName() == picture ? 1 : 0;
        }
        return n;
    }
    // The z-orders of those sprites.
    std::set<int> zOf(const std::string& picture) const {
        // Equal orders collapse in the set, so comparing it with a set of one value shows that no
        // icon sits at another height, and an empty result means no icon was found.
        std::set<int> orders;
        for (const engine::Node* child : scene()->getChildren()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
            if (sprite && sprite->getTextureName() == picture) {
                orders.insert(sprite->getLocalZOrder());
            }
        }
        return orders;
    }
};

TEST_F(Flights, CoinsNotifyAsEachLandsOnlyWhenAskedAndOnlyForTheCoinPicture) {
    const struct {
        const char* image;
        bool notify;
        size_t notices;
    } cases[] = {
        {kCoin, true, 15},
        {kCoin, false, 0},
        {"UI/start/exp.png", true, 0},
        {"UI/common/EXP1.png", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.image) + (c.notify ? " notifying" : ""));
        const size_t before = coinNotices();
        ZTUtilities::flyGemsToTop(100, Vec2(375, 600), Vec2(500, 1200), c.image, 0.0f, 0.0f, 1.0f, c.notify,
                                  15, 50.0f, 30.0f);
        EXPECT_EQ(flying(c.image), 15u);
        EXPECT_EQ(zOf(c.image), std::set<int>{199}) << "over the dialogs at 198";
        step(1.5);
        EXPECT_EQ(coinNotices() - before, c.notices);
        EXPECT_EQ(flying(c.image), 0u) << "every icon landed and went";
    }
}

TEST_F(Flights, AStreamWithNoSpreadLeavesAllAtOnce) {
    ZTUtilities::flyGemsToTop(3, Vec2(375, 600), Vec2(500, 1200), kCoin, 0.0f, 0.0f, 1.0f, true, 3, 0.0f,
                              0.0f);
    // The last icon: 2 × 0.02 + 0.15 + 0.15 + 0.1 + 0.4.
    step(0.84 + 0.02);
    // The icons start 0.02 s apart, so the third leaves 0.04 s late and needs 0.8 s more; at 0.86
    // s all three have landed and sent their notices.
    EXPECT_EQ(coinNotices(), 3u);
}

TEST_F(Flights, TheLabelSoundsAsTheStreamArrivesAndTheLastIconLandsBy1_48) {
    // The local hides the fixture's method of the same name, hence this-> here and below.
    const size_t sounds = this->sounds(kCollect);
    ZTUtilities::flyGemsToTop(120, Vec2(375, 600), Vec2(500, 1200), kCoin, 0.0f, 0.0f, 1.0f, true, 15, 50.0f,
                              30.0f);
    step(0.75);
    EXPECT_TRUE(screenShows("+120"));
    EXPECT_EQ(this->sounds(kCollect), sounds);
    EXPECT_LT(coinNotices(), 15u) << "still flying";
    // The clock goes from 0.75 to 0.85 s, either side of the sound at 0.8 s; the next two steps
    // reach 1.25 and 1.35 s, either side of the label's end at 1.3 s.
    step(0.1);
    EXPECT_EQ(this->sounds(kCollect), sounds + 1) << "at 0.8 s";
    step(0.4);
    EXPECT_TRUE(screenShows("+120")) << "shrinking";
    step(0.1);
    EXPECT_FALSE(screenShows("+120")) << "gone at 1.3 s";
    step(1.48 - 1.35);
    EXPECT_EQ(coinNotices(), 15u) << "the last icon landed by 1.48 s";
}

TEST_F(Flights, WithoutIconsTheLabelStillShowsAndSoundsAndItsHolderStaysBehind) {
    const size_t children = scene()->getChildrenCount();
    const size_t sounds = this->sounds(kCollect);
    ZTUtilities::flyGemsToTop(5, Vec2(375, 600), Vec2(500, 1200), kCoin, 0.5f, 0.2f, 1.0f, true, 0, 50.0f,
                              30.0f);
    EXPECT_TRUE(screenShows("+5"));
    step(0.5 + 0.8 + 0.2);
    EXPECT_EQ(this->sounds(kCollect), sounds + 1) << "after delay + 0.8 + the extra delay";
    step(0.6);
    EXPECT_FALSE(screenShows("+5"));
    // Notices come from landing icons, so asking for them with no icons yields none.
    EXPECT_EQ(coinNotices(), 0u);
    ASSERT_EQ(scene()->getChildrenCount(), children + 1) << "the empty holder stays until the scene ends";
    EXPECT_EQ(scene()->getChildren().back()->getChildrenCount(), 0u);
}

TEST_F(Flights, ExperienceShowsItsIconBesideTheLabel) {
    ZTUtilities::flyGemsToTop(10, Vec2(375, 600), Vec2(100, 1200), "UI/start/exp.png", 0.0f, 0.0f, 1.0f,
                              false, 3, 50.0f, 30.0f);
    const engine::Node* holder = scene()->getChildren().back();
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    const engine::Node* label = holder->getChildren().front();
    EXPECT_EQ(holder->getPosition(), Vec2(375, 600 - 60));
    EXPECT_FLOAT_EQ(label->getPositionY(), -5.0f);
    EXPECT_LT(label->getPositionX(), 0.0f) << "moved left by half the icon";
    size_t icons = 0;
    // The flying picture is UI/start/exp.png, but the one beside the text is UI/common/EXP1.png.
    // It is a child of the label, where flying would not find it.
    for (const engine::Node* child : label->getChildren()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
        icons += sprite && sprite->getTextureName() == "UI/common/EXP1.png" ? 1 : 0;
    }
    EXPECT_EQ(icons, 1u);
}

TEST_F(Flights, CollectedCoinsPayTheirSharesAsTheyLand) {
    // Each icon carries amount / 15 rounded down and one of them takes the rest as well: 100 gives
    // 14 × 6 = 84 and one share of 100 - 84 = 16. Below 15 that quotient is 0 and single coins go
    // to as many icons as there are coins, so 7 pays on seven icons and eight carry nothing.
    const struct {
        int amount;
        std::vector<int> shares;  // of the 15 icons, sorted
    } cases[] = {
        {7, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}},
        {15, std::vector<int>(15, 1)},
        {16, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
        {100, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        // Set before the subscription opens, so that a notice from the reset cannot end up in
        // landed.
        data()->setCurrentCoins(1000, false, 0, 0);
        std::vector<int> landed;
        int last = 1000;
        engine::Subscription seen = engine::NotificationCenter::getInstance()->subscribe(
            gamenotifications::kCoinsChanged, [&](void*) {
                // The share is worked out from the balance, so the balance must already be raised
                // when the notice goes out: 1000, 1006, 1012 records 6 and 6.
                const int now = data()->getCurrentCoins();
                landed.push_back(now - last);
                last = now;
            });
        ZTUtilities::CollectGemsAnim(c.amount, Vec2(375, 700), Vec2(500, 1250));
        EXPECT_EQ(data()->getCurrentCoins(), 1000) << "nothing before a coin lands";
        step(1.6);
        // An icon that carries nothing changes nothing.
        std::vector<int> paying;
        std::copy_if(c.shares.begin(), c.shares.end(), std::back_inserter(paying),
                     [](int share) { return share > 0; });
        std::sort(landed.begin(), landed.end());
        EXPECT_EQ(landed, paying);
        EXPECT_EQ(data()->getCurrentCoins(), 1000 + c.amount);
        std::vector<int> shares;
        for (int i = 0; i < 15; ++i) {
            shares.push_back(ZTUtilities::collectShare(c.amount, i));
        }
        std::sort(shares.begin(), shares.end());
        EXPECT_EQ(shares, c.shares);
    }
}

TEST_F(Flights, ASceneChangeMidFlightLeavesTheRestUnpaid) {
    data()->setCurrentCoins(0, false, 0, 0);
    ZTUtilities::CollectGemsAnim(150, Vec2(375, 700), Vec2(500, 1250));
    step(1.05);
    const int paid = data()->getCurrentCoins();
    // Both bounds matter: with nothing or everything paid by 1.05 s, the final comparison would
    // tell nothing about the icons still flying at the scene change.
    EXPECT_GT(paid, 0);
    EXPECT_LT(paid, 150);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    step(2.0);
    EXPECT_EQ(data()->getCurrentCoins(), paid);
}

TEST_F(Flights, SparksCallBackOnceAndNoSparksDoNothing) {
    int calls = 0;
    ZTUtilities::flySpriteToTarget(0, Vec2(100, 100), Vec2(300, 900), kCoin, 0.0f, 0.3f, 0.8f,
                                   [&] { ++calls; });
    EXPECT_EQ(flying(kCoin), 0u);
    step(2.0);
    // With no sparks the callback is not run either, so a caller cannot count on it to continue
    // its own sequence.
    EXPECT_EQ(calls, 0);

    ZTUtilities::flySpriteToTarget(6, Vec2(100, 100), Vec2(300, 900), kCoin, 0.1f, 0.3f, 0.8f,
                                   [&] { ++calls; });
    ASSERT_EQ(flying(kCoin), 6u);
    for (const engine::Node* child : scene()->getChildren()) {
        if (dynamic_cast<const engine::Sprite*>(child)) {
            EXPECT_GE(child->getScale(), 0.3f);
            EXPECT_LT(child->getScale(), 0.8f);
            EXPECT_EQ(child->getLocalZOrder(), 198);
        }
    }
    // 1.25 s in all, the 0.1 s delay included; the six sparks have landed by then and the callback
    // has run once, not six times.
    step(0.1 + 0.25 + 0.25 + 0.12 + 0.48 + 0.05);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(flying(kCoin), 0u);
    ZTUtilities::flySpriteToTarget(3, Vec2(100, 100), Vec2(300, 900), kCoin, 0.0f, 0.3f, 0.8f, nullptr);
    step(1.5);
}

TEST_F(Flights, APrizeSpinsIntoTheBagAndThenCallsBack) {
    int calls = 0;
    ZTUtilities::flyBgToBag(Vec2(375, 667), Vec2(650, 100), kCoin, 0.2f, 1.5f, [&] { ++calls; });
    ASSERT_EQ(flying(kCoin), 1u);
    engine::Node* prize = scene()->getChildren().back();
    step(0.2 + 0.8);
    EXPECT_NEAR(prize->getPositionX(), 650.0f, 1e-3);
    EXPECT_NEAR(prize->getPositionY(), 100.0f, 1e-3);
    EXPECT_NEAR(prize->getScale(), 0.05f, 1e-4);
    EXPECT_NEAR(prize->getRotation(), 600.0f, 1e-3);
    EXPECT_EQ(calls, 0);
    // Arrival and callback are separate moments: the prize was in place at 1.0 s with no call
    // made, and the call follows within the next 0.25 s.
    step(0.05 + 0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(flying(kCoin), 0u);
}

// A running game whose coin icon is at a known place.
struct RunningGame : GameDelegate {
    void SaveGameData() override {}
    void DoReborn() override {}
    void DoGameOver() override {}
    void HideBonus() override {}
    Vec2 GetTopGemIconPos() override { return Vec2(612, 1290); }
    Vec2 GetBonusIconPos() override { return Vec2(); }
    Vec2 getBagWorldPos() override { return Vec2(); }
};

TEST_F(Flights, CoinsLandOnTheGameThenTheMoreGamesScreenThenTheHall) {
    // The origin stands for no counter found, which is why the hall's position is checked below
    // not to be the origin.
    EXPECT_EQ(ZTUtilities::getTopGemsIconPtW(), Vec2()) << "nothing open";
    UI_HallScene* hall = UI_HallScene::create(1);
    scene()->addChild(hall);
    const engine::Sprite* hallIcon = hall->getTopCoinIcon();
    ASSERT_TRUE(hallIcon);
    const Vec2 hallAt = hallIcon->getParent()->convertToWorldSpace(hallIcon->getPosition());
    EXPECT_EQ(ZTUtilities::getTopGemsIconPtW(), hallAt);
    EXPECT_NE(hallAt, Vec2());

    UI_GameCenterScene* more = UI_GameCenterScene::create(false);
    // The shift moves this screen's icon away from the hall's; were the two in the same place, the
    // test could not tell which one was chosen.
    more->setPosition(Vec2(0, -40));
    scene()->addChild(more);
    const engine::Sprite* moreIcon = more->getTopCoinIcon();
    const Vec2 moreAt = moreIcon->getParent()->convertToWorldSpace(moreIcon->getPosition());
    EXPECT_EQ(ZTUtilities::getTopGemsIconPtW(), moreAt) << "preferred to the hall's";
    EXPECT_NE(moreAt, hallAt);

    RunningGame game;
    GameInterface::GetInstance()->setDelegate(&game);
    EXPECT_EQ(ZTUtilities::getTopGemsIconPtW(), Vec2(612, 1290));
    // The delegate points to a local, so it has to be cleared before game goes out of scope. With
    // it gone and the screen removed, the hall is the answer again.
    GameInterface::GetInstance()->setDelegate(nullptr);
    more->removeFromParent();
    step();
    EXPECT_EQ(ZTUtilities::getTopGemsIconPtW(), hallAt);
}

}  // namespace
