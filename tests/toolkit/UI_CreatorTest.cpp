// The factory: every dialog forward reaches its screen with its delegate, the scene operations, the
// side buttons, and the skeletal animations with their files, scales and tracks.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "daily/UI_ChallengeTableViewLayer.h"
#include "daily/UI_DailyBonusDialog.h"
#include "daily/UI_DailyBonusReward.h"
#include "daily/UI_DailyChallengeScene.h"
#include "daily/UI_FinishChallengeLayer.h"
#include "daily/UI_badgeTableViewScene.h"
#include "dialogs/UI_CommonTipDialog.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/FadeTransition.h"
#include "engine/widgets/SkeletonNode.h"
#include "gameflow/GameInterface.h"
#include "gamescene/GameScene.h"
#include "hall/UI_ExitLayer.h"
#include "hall/UI_HallScene.h"
#include "hall/UI_RateDialog.h"
#include "hall/UI_SettingDialog.h"
#include "hall/UI_SettingLanguageDialog.h"
#include "hall/UI_StatisticsDialog.h"
#include "ingame/BuyChangeCntDialog.h"
#include "ingame/UI_LevelUpDialog.h"
#include "ingame/UI_PauseLayer.h"
#include "ingame/UI_PrizeDrawLayer.h"
#include "ingame/UI_PrizeReward.h"
#include "ingame/UI_ResueLayer.h"
#include "postgame/UI_EndShowReward.h"
#include "postgame/UI_FinishGetStarDialog.h"
#include "postgame/UI_FinishLayer.h"
#include "postgame/UI_ShareDialog.h"
#include "postgame/UI_StarBoxDialog.h"
#include "postgame/UI_UpdateReward.h"
#include "postgame/UI_UpdateTipDialog.h"
#include "postgame/UI_VideoReward.h"
#include "shopui/UI_FreeCoinsDialog.h"
#include "shopui/UI_GameCenterScene.h"
#include "shopui/ZTCountDownFlip.h"
#include "shopui/ZTCountDownFreeVideo.h"
#include "tests/support/GameFixture.h"
#include "toolkit/UI_CommonSpineIcon.h"
#include "toolkit/UI_Creator.h"

namespace {

using engine::Node;
using engine::Vec2;
using testsupport::GameFixture;

// A screen that opens every dialog with itself as the delegate.
struct Opener : UI_LevelUpDelegate,
                UI_RateDelegate,
                UI_FinishGetStarDelegate,
                UI_PrizeDrawLayerDelegate,
                UI_PrizeRewardDelegate,
                UI_FinishChallengeDelegate,
                UI_DailyBonusDelegate,
                UI_StarBoxDelegate,
                UI_ShareSuccessDelegate,
                UI_VideoRewardDelegate,
                UI_UpdateTipDelegate,
                UI_UpdateRewardDelegate {
    virtual ~Opener() = default;
    // The overrides are empty because the tests only compare the delegate's address; no callback's
    // effect is checked here.
    void LevelUpSuccess() override {}
    void UI_RateCloseCall() override {}
    void starGetFinishCall(const Vec2&) override {}
    void getPrizeCall(int) override {}
    void prizeCloseCall(bool, int) override {}
    void ClaimPrizeCall() override {}
    void FinishChallengeCloseCall(int) override {}
    void RemoveDailyBonusCall() override {}
    void ClaimVideoRewardCall() override {}
    void UpdateTipCloseCall() override {}
    void ClaimRewardCall() override {}
};

// The fixture adds nothing of its own: the scene, the stepping of frames, the taps and the written
// assets all come from GameFixture. The tests call the static functions of UI_Creator and inspect
// the node that comes back.
class Factory : public GameFixture {};

// What a forward made, read back: the node is of the class when `delegateOf` gives an answer.
template <typename Screen, typename Delegate>
std::function<const void*(Node*, bool&)> screenWith() {
    return [](Node* node, bool& isClass) -> const void* {
        auto* screen = dynamic_cast<Screen*>(node);
        isClass = screen != nullptr;
        // Opener has many bases, each at its own address, so the pointer is first brought to the
        // Delegate base and only then to void. The expected value in each row takes the same two
        // steps; a void pointer made straight from an Opener could differ although the object is
        // the same.
        return screen ? static_cast<const void*>(static_cast<const Delegate*>(screen->getDelegate()))
                      : nullptr;
    };
}
// For forwards that take no delegate. It always answers null, which matches the null expected in
// those rows, so only the class is really checked.
template <typename Screen>
std::function<const void*(Node*, bool&)> screenOnly() {
    return [](Node* node, bool& isClass) -> const void* {
        isClass = dynamic_cast<Screen*>(node) != nullptr;
        return nullptr;
    };
}

TEST_F(Factory, EveryDialogForwardReachesItsScreenWithItsDelegate) {
    // Declared before any screen is made, so it outlives every frame in which a screen could still
    // call it.
    Opener opener;
    const Vec2 p(10, 20);
    const engine::ControlHandler handler = [](engine::Ref*, engine::ControlEvent) {};
    const auto up = engine::ControlEvent::TouchUpInside;
    // One row for each forward: how to call it, how to read the result, and the delegate that
    // should be found. Rows whose forward takes no delegate ignore the argument of make.
    const struct Row {
        const char* operation;
        // Made with the opener as delegate, or with none; and the delegate it should hold.
        std::function<Node*(Opener*)> make;
        std::function<const void*(Node*, bool&)> read;
        const void* expected;
    } rows[] = {
        {"createLevelUpDialog", [](Opener* o) { return UI_Creator::createLevelUpDialog(o); },
         screenWith<UI_LevelUpDialog, UI_LevelUpDelegate>(), static_cast<UI_LevelUpDelegate*>(&opener)},
        {"createRateDialog", [](Opener* o) { return UI_Creator::createRateDialog(o); },
         screenWith<UI_RateDialog, UI_RateDelegate>(), static_cast<UI_RateDelegate*>(&opener)},
        {"createFreeCoinsDialog", [p](Opener*) { return UI_Creator::createFreeCoinsDialog(8, 3, p); },
         screenOnly<UI_FreeCoinsDialog>(), nullptr},
        {"createFinishLayer",
         [](Opener*) {
             return UI_Creator::createFinishLayer(900, 1000, true, false, 61.5f, 1.7e9, true, true, 2024, 2,
                                                  14, 550);
         },
         screenOnly<UI_FinishLayer>(), nullptr},
        {"createFinishGetStarDialog", [](Opener* o) { return UI_Creator::createFinishGetStarDialog(o); },
         screenWith<UI_FinishGetStarDialog, UI_FinishGetStarDelegate>(),
         static_cast<UI_FinishGetStarDelegate*>(&opener)},
        {"createPrizeDrawLayer",
         [p](Opener* o) { return UI_Creator::createPrizeDrawLayer(1, 5, o, p, p, false); },
         screenWith<UI_PrizeDrawLayer, UI_PrizeDrawLayerDelegate>(),
         static_cast<UI_PrizeDrawLayerDelegate*>(&opener)},
        {"createPrizeRewardLayer", [p](Opener* o) { return UI_Creator::createPrizeRewardLayer(1, 50, p, o); },
         screenWith<UI_PrizeReward, UI_PrizeRewardDelegate>(), static_cast<UI_PrizeRewardDelegate*>(&opener)},
        {"createBuyChangeDialog", [](Opener*) { return UI_Creator::createBuyChangeDialog(2); },
         screenOnly<BuyChangeCntDialog>(), nullptr},
        {"createFinishChallengeLayer",
         [](Opener* o) { return UI_Creator::createFinishChallengeLayer(2024, 2, 14, o, 2, true, 1); },
         screenWith<UI_FinishChallengeLayer, UI_FinishChallengeDelegate>(),
         static_cast<UI_FinishChallengeDelegate*>(&opener)},
        {"createDailyBonusDialog", [p](Opener* o) { return UI_Creator::createDailyBonusDialog(o, p); },
         screenWith<UI_DailyBonusDialog, UI_DailyBonusDelegate>(),
         static_cast<UI_DailyBonusDelegate*>(&opener)},
        {"createDailyBonusReward",
         [p](Opener*) { return UI_Creator::createDailyBonusReward(1, 30, 3, p, p, p); },
         screenOnly<UI_DailyBonusReward>(), nullptr},
        {"createSettingDialog", [](Opener*) { return UI_Creator::createSettingDialog(true, 12.0f); },
         screenOnly<UI_SettingDialog>(), nullptr},
        {"createStarBoxDialog", [](Opener* o) { return UI_Creator::createStarBoxDialog(o, true); },
         screenWith<UI_StarBoxDialog, UI_StarBoxDelegate>(), static_cast<UI_StarBoxDelegate*>(&opener)},
        {"createStatisticsDialog", [](Opener*) { return UI_Creator::createStatisticsDialog(); },
         screenOnly<UI_StatisticsDialog>(), nullptr},
        {"createLanguageDialog", [](Opener*) { return UI_Creator::createLanguageDialog(); },
         screenOnly<UI_SettingLanguageDialog>(), nullptr},
        {"createShareDialog", [p](Opener* o) { return UI_Creator::createShareDialog(p, o); },
         screenWith<UI_ShareDialog, UI_ShareSuccessDelegate>(),
         static_cast<UI_ShareSuccessDelegate*>(&opener)},
        {"createVideoReward", [p](Opener* o) { return UI_Creator::createVideoReward(1, 100, p, o); },
         screenWith<UI_VideoReward, UI_VideoRewardDelegate>(), static_cast<UI_VideoRewardDelegate*>(&opener)},
        {"createEndShowReward", [](Opener*) { return UI_Creator::createEndShowReward(); },
         screenOnly<UI_EndShowReward>(), nullptr},
        {"createCommonTipDialog", [](Opener*) { return UI_Creator::createCommonTipDialog(1); },
         screenOnly<UI_CommonTipDialog>(), nullptr},
        {"createResueLayerLayer", [](Opener*) { return UI_Creator::createResueLayerLayer(); },
         screenOnly<UI_ResueLayer>(), nullptr},
        {"createPauseLayer", [](Opener*) { return UI_Creator::createPauseLayer(true); },
         screenOnly<UI_PauseLayer>(), nullptr},
        {"createUpdateTipDialog", [p](Opener* o) { return UI_Creator::createUpdateTipDialog(true, p, o); },
         screenWith<UI_UpdateTipDialog, UI_UpdateTipDelegate>(), static_cast<UI_UpdateTipDelegate*>(&opener)},
        {"createUpdateReward", [p](Opener* o) { return UI_Creator::createUpdateReward(p, o); },
         screenWith<UI_UpdateReward, UI_UpdateRewardDelegate>(),
         static_cast<UI_UpdateRewardDelegate*>(&opener)},
        {"createCountDownFreeVideo",
         [&](Opener*) { return UI_Creator::createCountDownFreeVideo(scene(), handler, up, true); },
         screenOnly<ZTCountDownFreeVideo>(), nullptr},
        {"createZTCountDownFlip",
         [&](Opener*) { return UI_Creator::createZTCountDownFlip(scene(), handler, up, true); },
         screenOnly<ZTCountDownFlip>(), nullptr},
    };
    // Guards the table itself: a row dropped or added by accident shows up here, and a new forward
    // needs this number raised along with its row.
    EXPECT_EQ(std::size(rows), 25u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.operation);
        // Each forward runs twice, with a delegate and without. The null needs its cast because
        // the list must hold a single type. A null Opener stays null when converted to one of its
        // bases, so the screen must then hold exactly null.
        for (Opener* delegate : {&opener, static_cast<Opener*>(nullptr)}) {
            Node* node = row.make(delegate);
            // Without a node the reader and the scene calls below would have nothing to work on,
            // so the test stops here; the later checks only record a failure and let the remaining
            // rows run.
            ASSERT_TRUE(node);
            bool isClass = false;
            const void* held = row.read(node, isClass);
            EXPECT_TRUE(isClass) << "made " << node->kindName();
            EXPECT_EQ(held, delegate ? row.expected : nullptr);
            // Being shown for one frame and removed again exercises entering, updating and
            // leaving, also with no delegate set. Removal keeps the screens from piling up in the
            // scene from row to row.
            scene()->addChild(node, kDialogZ);
            step();
            node->removeFromParent();
        }
    }
    // One more frame after the last removal, while the opener still exists, gives anything put off
    // to the next frame its turn.
    step();
}

TEST_F(Factory, DelegatesTheDialogsTakeLaterAreTheirsToKeep) {
    // One object serves as three kinds of delegate. Only RewardEndShow has to be overridden for it
    // to be instantiated; the other two interfaces demand nothing.
    struct Finish : UI_FinishLayerDelegate, UI_EndShowRewardDelegate, UI_SettingLanguageDelegate {
        virtual ~Finish() = default;
        void RewardEndShow() override {}
    } finish;
    // A failed cast and a failed creation both give null here, and the joint check below catches
    // either. No frame may pass in this test: the screens have no parent and would be released
    // with the frame's pool.
    auto* result = dynamic_cast<UI_FinishLayer*>(
        UI_Creator::createFinishLayer(0, 0, false, false, 0.0f, 0.0, false, false, 0, 0, 0, 0));
    auto* chest = dynamic_cast<UI_EndShowReward*>(UI_Creator::createEndShowReward());
    auto* languages = dynamic_cast<UI_SettingLanguageDialog*>(UI_Creator::createLanguageDialog());
    ASSERT_TRUE(result && chest && languages);
    EXPECT_EQ(result->getDelegate(), nullptr);
    result->setDelegate(&finish);
    chest->setDelegate(&finish);
    languages->setDelegate(&finish);
    // The addresses are compared as the delegate's own type, so the compiler adjusts &finish to
    // the right base and no detour over void is needed.
    EXPECT_EQ(result->getDelegate(), &finish);
    EXPECT_EQ(chest->getDelegate(), &finish);
    EXPECT_EQ(languages->getDelegate(), &finish);
}

TEST_F(Factory, SceneOperationsMakeTheirLayersAndTheGameRegistersWhileOnScreen) {
    EXPECT_TRUE(dynamic_cast<UI_DailyChallengeScene*>(UI_Creator::createDailyChallenge()));
    EXPECT_TRUE(dynamic_cast<UI_ChallengeTableViewLayer*>(UI_Creator::createChallengeTableViewLayer()));
    EXPECT_TRUE(dynamic_cast<UI_badgeTableViewScene*>(UI_Creator::createBadgeTableViewScene()));
    // The flag passed in must come back from isFromCoinBubble, and the scene must have its coin
    // icon as soon as it is created, before any frame.
    auto* more = dynamic_cast<UI_GameCenterScene*>(UI_Creator::createGameCenterScene(true));
    ASSERT_TRUE(more);
    EXPECT_TRUE(more->isFromCoinBubble());
    EXPECT_TRUE(more->getTopCoinIcon());
    auto* pause = dynamic_cast<UI_PauseLayer*>(UI_Creator::createPauseLayer(true));
    ASSERT_TRUE(pause);
    EXPECT_TRUE(pause->getWithInterstitial());
    // Held, so that the removed layer can still be asked where it is.
    const engine::RefPtr<Node> exit(UI_Creator::createExitLayer());
    ASSERT_TRUE(dynamic_cast<UI_ExitLayer*>(exit.get()));
    scene()->addChild(exit.get(), 594);
    step();
    // Goes through the static pointer rather than the local one, which also shows that the pointer
    // leads to the layer now on screen.
    UI_ExitLayer::instance->removeLayer();
    EXPECT_EQ(exit->getParent(), nullptr);

    // Creating the scene must not register the game. No frame passes before replaceScene, so the
    // new scene cannot be released with the pool while nothing else holds it.
    engine::Scene* game = UI_Creator::createGameScene();
    ASSERT_TRUE(dynamic_cast<GameScene*>(game));
    EXPECT_FALSE(GameInterface::GetInstance()->IsInGame()) << "not before it is on screen";
    engine::Director::getInstance()->replaceScene(game);
    // The director switches scenes on a frame, so the registration can only be seen after this
    // step.
    step();
    EXPECT_TRUE(GameInterface::GetInstance()->IsInGame());
    // An empty scene pushes the game off the screen, and leaving it has to undo the registration.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    step();
    EXPECT_FALSE(GameInterface::GetInstance()->IsInGame());
}

TEST_F(Factory, LiveInstancesLastFromConstructionToDestruction) {
    const struct {
        const char* name;
        std::function<Node*()> make;
        // Read through a function because the static pointer changes as nodes are made and
        // destroyed; a value stored in the table would be fixed before the first one exists.
        std::function<Node*()> instance;
    } cases[] = {
        {"pause", [] { return UI_Creator::createPauseLayer(false); }, [] { return UI_PauseLayer::instance; }},
        {"exit", [] { return UI_Creator::createExitLayer(); }, [] { return UI_ExitLayer::instance; }},
        {"more games", [] { return UI_Creator::createGameCenterScene(false); },
         [] { return UI_GameCenterScene::instance; }},
        {"hall", [] { return UI_HallScene::create(1); }, [] { return UI_HallScene::instance; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing may be left over from an earlier test or from the case before, or the checks
        // below would prove nothing about this node.
        EXPECT_EQ(c.instance(), nullptr);
        // A weak pointer watches the node without keeping it alive, so its release can be seen
        // further down.
        engine::WeakPtr<Node> made(c.make());
        EXPECT_EQ(c.instance(), made.get());
        // The older node still exists at this point. The pointer must move to the newer one at its
        // construction, without waiting for the older one to go.
        engine::WeakPtr<Node> newer(c.make());
        EXPECT_EQ(c.instance(), newer.get()) << "the newest one";
        // Neither node was given a parent, so the end of this frame drops the last reference to
        // both.
        step();
        EXPECT_FALSE(made.get() || newer.get()) << "released with the frame's pool";
        // Whichever of the two is destroyed first, the pointer must end up null and not at freed
        // memory.
        EXPECT_EQ(c.instance(), nullptr);
    }
}

TEST_F(Factory, TheHallReplacesTheRunningSceneInAThirdOfASecondsCrossFade) {
    // Returns nothing: the switch is its effect.
    static_assert(std::is_void_v<decltype(UI_Creator::createHallScene(1))>);
    engine::Director* director = engine::Director::getInstance();
    UI_Creator::createHallScene(2);
    // The switch happens on a frame; after one of them the transition itself is the running scene
    // and the hall is still fading in.
    step();
    auto* fade = dynamic_cast<engine::FadeTransition*>(director->getRunningScene());
    ASSERT_TRUE(fade);
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.3f);
    ASSERT_TRUE(UI_HallScene::instance);
    // The argument of createHallScene arrives as the selected tab.
    EXPECT_EQ(UI_HallScene::instance->getCurrentTab(), 2);
    EXPECT_TRUE(UI_HallScene::instance->getTopCoinIcon());
    // Together with the frame already stepped this passes the 0.3 s of the fade. By then the
    // director must run the hall's own scene, which is the hall's parent, in place of the
    // transition.
    step(0.3);
    EXPECT_EQ(UI_HallScene::instance->getParent(), director->getRunningScene());
}

TEST_F(Factory, TheSideButtonsCallTheirHandlerAndTheFlipAlwaysComesFromTheLeft) {
    int taps = 0;
    const engine::ControlHandler count = [&taps](engine::Ref*, engine::ControlEvent) { ++taps; };
    const auto up = engine::ControlEvent::TouchUpInside;
    // The flag changes the texture and whether there is a side bar, but not the side the flip
    // comes from: isFromLeft must hold for both values.
    for (const bool sideBar : {true, false}) {
        auto* flip =
            dynamic_cast<ZTCountDownFlip*>(UI_Creator::createZTCountDownFlip(scene(), count, up, sideBar));
        ASSERT_TRUE(flip);
        EXPECT_TRUE(flip->isFromLeft());
        EXPECT_EQ(flip->hasSideBar(), sideBar);
        EXPECT_EQ(flip->getTextureName(), sideBar ? "UI/start/tanchubarL.png" : "UI/newgame/dikuang2.png");
        // The event is sent straight to the button, so the flip needs neither a place in the scene
        // nor a touch.
        dynamic_cast<engine::ControlButton*>(flip->getChildByTag(ZTCountDownFlip::kButtonTag))->sendEvent(up);
    }
    // One tap for each turn of the loop, so both variants passed the handler on.
    EXPECT_EQ(taps, 2);
    auto* video =
        dynamic_cast<ZTCountDownFreeVideo*>(UI_Creator::createCountDownFreeVideo(scene(), count, up, true));
    ASSERT_TRUE(video);
    // This button is tapped by a touch, unlike the flips. For the touch to find it, it has to be
    // in the scene, at a position on the screen, and one frame has to pass first.
    scene()->addChild(video);
    video->setPosition(Vec2(300, 300));
    step();
    // Some node must have claimed the touch. This tells a tap that missed the button from a tap
    // whose handler did not run, which only the count below would show.
    ASSERT_TRUE(tapNode(video->getChildByTag(ZTCountDownFreeVideo::kButtonTag)).claimerNodes.size());
    EXPECT_EQ(taps, 3);
}

TEST_F(Factory, SkeletalBuildersUseTheirFilesScalesAndTracks) {
    using engine::SkeletonNode;
    // An animation as the table writes it. It leaves out the times, which are checked separately
    // against the skeleton's data.
    struct Entry {
        std::string animation;
        bool loop;
    };
    const struct {
        const char* name;
        std::function<SkeletonNode*()> make;
        // The bare name; the folder "spines/" and the endings ".json" and ".atlas" are added in
        // the checks, so both files must share it.
        const char* file;
        float scale;
        std::vector<Entry> track;  // the current entry, then the queue
    } cases[] = {
        {"createCoinSpine flashing",
         [] { return UI_Creator::createCoinSpine(0.4f, true, 9.0f); },
         "jinbi_1",
         0.4f,
         {{"shanguang", true}}},
        {"createCoinSpine idling",
         [] { return UI_Creator::createCoinSpine(0.5f, false, 0.0f); },
         "jinbi_1",
         0.5f,
         {{"daiji", true}}},
        {"createCountBoxSpine",
         [] { return UI_Creator::createCountBoxSpine(); },
         "lihe_12",
         0.65f,
         {{"lihe1_A1", true}}},
        {"shakeCountBoxSpine",
         [] {
             SkeletonNode* box = UI_Creator::createCountBoxSpine();
             // The new box already loops "lihe1_A1". The expected track holds the shake alone, so
             // it must replace the loop at once and queue nothing behind itself.
             UI_Creator::shakeCountBoxSpine(box);
             return box;
         },
         "lihe_12",
         0.65f,
         {{"lihe1_A2", false}}},
        {"openCountBoxSpine",
         [] {
             SkeletonNode* box = UI_Creator::createCountBoxSpine();
             // As with the shake, the opening takes the place of the running loop and does not
             // return to it.
             UI_Creator::openCountBoxSpine(box);
             return box;
         },
         "lihe_12",
         0.65f,
         {{"lihe1_A3", false}}},
        {"createDialSpine", [] { return UI_Creator::createDialSpine(0.8f, 3.0f); }, "ui_1", 0.8f, {}},
        {"dialSpineDoAnim",
         [] {
             SkeletonNode* dial = UI_Creator::createDialSpine(1.0f, 0.0f);
             // A new dial has an empty track, as the row above shows. The 2 picks "zhuanpan2" and
             // the flag makes it loop.
             UI_Creator::dialSpineDoAnim(dial, 2, true);
             return dial;
         },
         "ui_1",
         1.0f,
         {{"zhuanpan2", true}}},
        {"createVideoSpine",
         [] { return UI_Creator::createVideoSpine(0.9f, 2.0f)->getSkeleton(); },
         "ui_1",
         0.9f,
         {{"shipin2", false}}},
        {"createStarBoxSpine",
         [] { return UI_Creator::createStarBoxSpine(0.7f, 2.0f)->getSkeleton(); },
         "Box_1",
         0.7f,
         {{"Box4_A2", false}}},
        {"createStarBoxAnimation",
         [] { return UI_Creator::createStarBoxAnimation(0.6f, 2.0f); },
         "Box_1",
         0.6f,
         {}},
        {"setStarBoxAnimation",
         [] {
             SkeletonNode* box = UI_Creator::createStarBoxAnimation(1.0f, 0.0f);
             // Starts "Box4_A3" once and queues "Box4_A4" looping behind it, so the box goes over
             // to its lasting state without a further call.
             UI_Creator::setStarBoxAnimation(box);
             return box;
         },
         "Box_1",
         1.0f,
         {{"Box4_A3", false}, {"Box4_A4", true}}},
        {"createDailyBoxAnimation",
         [] { return UI_Creator::createDailyBoxAnimation(0.55f, 2.0f); },
         "Box_1",
         0.55f,
         {}},
        {"createEndRewardBoxAnimation",
         [] { return UI_Creator::createEndRewardBoxAnimation(2.0f, 0.75f); },
         "RetainBonusChest_box",
         0.75f,
         {}},
        {"setEndRewardBoxAnimation",
         [] {
             // The scale is the second argument here, unlike in the other builders that take two
             // numbers: the row above passes 2.0 and 0.75 and expects 0.75.
             SkeletonNode* chest = UI_Creator::createEndRewardBoxAnimation(0.0f, 1.0f);
             UI_Creator::setEndRewardBoxAnimation(chest);
             return chest;
         },
         "RetainBonusChest_box",
         1.0f,
         {{"BonusChestGameStart", false}, {"BonusChestIdle", true}}},
        {"createGardenDogSpine",
         [] { return UI_Creator::createGardenDogSpine(0.3f); },
         "gouzi1",
         0.3f,
         {{"gou3_1", true}}},
        {"createDogAnimation",
         [] { return UI_Creator::createDogAnimation(0.35f, 2.0f); },
         "gouzi1",
         0.35f,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No frame is stepped in this loop. Some rows return the skeleton inside an icon that
        // nothing holds, and it lasts only until the pool is emptied.
        SkeletonNode* skeleton = c.make();
        ASSERT_TRUE(skeleton);
        // Ends the test if the files failed to load, before the skeleton's data is used below.
        ASSERT_FALSE(skeleton->isInert()) << "its files are there";
        EXPECT_EQ(skeleton->getData()->getJsonFile(), std::string("spines/") + c.file + ".json");
        EXPECT_EQ(skeleton->getData()->getAtlasFile(), std::string("spines/") + c.file + ".atlas");
        EXPECT_FLOAT_EQ(skeleton->getData()->getScale(), c.scale);
        EXPECT_TRUE(skeleton->isVisible());
        // Both sides become lists of strings such as "Box4_A3 once", so a failure prints the whole
        // track in readable form.
        std::vector<std::string> track;
        SkeletonNode::EntryInfo current{};
        // A skeleton that plays nothing adds no string, which is what the rows with an empty track
        // expect.
        if (skeleton->getCurrentEntry(0, current)) {
            track.push_back(current.animation + (current.loop ? " looping" : " once"));
        }
        for (const SkeletonNode::EntryInfo& queued : skeleton->getQueue(0)) {
            // A queued entry's delay counts from the start of the entry before it, so following on
            // directly means a delay equal to that animation's duration. The comparison uses the
            // current entry, which is right for the first in the queue; a row with two queued
            // entries would need the duration of the one between.
            EXPECT_DOUBLE_EQ(queued.delay, skeleton->getData()->findAnimation(current.animation)->duration)
                << "it follows the first one with no delay";
            track.push_back(queued.animation + (queued.loop ? " looping" : " once"));
        }
        std::vector<std::string> expected;
        for (const Entry& e : c.track) {
            expected.push_back(e.animation + (e.loop ? " looping" : " once"));
        }
        EXPECT_EQ(track, expected);
    }
    // These helpers must accept a missing skeleton and do nothing; coming through the three calls
    // without a crash is the whole check.
    UI_Creator::shakeCountBoxSpine(nullptr);
    UI_Creator::setEndRewardBoxAnimation(nullptr);
    UI_Creator::dialSpineDoAnim(nullptr, 1, false);
}

TEST_F(Factory, TheCoinShowsItsFirstPoseBeforeAnyFrame) {
    // An event at 0 marks the first pose: it fires when the skeleton is advanced by 0 s.
    writeAsset("spines/jinbi_1.json",
               R"({"animations": {"shanguang": {"duration": 1.0, "events": [{"name": "pose", "time": 0}]},
                                  "daiji": {"duration": 1.0}}})");
    // The asset has to be written before this call, which loads it. The flag picks "shanguang",
    // the only one of the two animations with an event, so a wrong choice would leave the log
    // empty.
    engine::SkeletonNode* coin = UI_Creator::createCoinSpine(1.0f, true, 0.0f);
    // No step has run, so this one record can only come from the builder itself applying the first
    // pose. Without that the coin would not be posed until its first update.
    ASSERT_EQ(coin->getLog().size(), 1u);
    EXPECT_EQ(coin->getLog().front().event, "pose");
}

}  // namespace
