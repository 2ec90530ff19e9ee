// The result layer and the star box against the Java side's ads, on a set clock, with the desktop host's
// ads sandbox saying what is ready and the test playing the ads' callbacks: the video bonus, the
// end-of-game ad under the panel, the interstitial at closing, the star box's triple and the
// more-games row's taps.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "app/GameNotifications.h"
#include "dialogs/UI_CommonTipDialog.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/textview/ScreenText.h"
#include "ingame/UI_PauseLayer.h"
#include "postgame/UI_FinishLayer.h"
#include "postgame/UI_StarBoxDialog.h"
#include "sdk/config/AppConfig.h"
#include "sdk/config/AppConfigItem.h"
#include "sdk/config/AppConfigManagerAux.h"
#include "sdk/config/AppMoreItem.h"
#include "sdk/core/FileManager.h"
#include "sdk/core/PendingWork.h"
#include "sdk/core/UserDefaultManager.h"
#include "sdk/promo/OrvaneGameShow.h"
#include "shop/AdMgr.h"
#include "shop/OcbMgr.h"
#include "tests/postgame/ResultOpeners.h"
#include "tests/sdk/SdkTestSupport.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ImageBytes.h"
#include "tests/support/jvm/AdsSandbox.h"
#include "tests/support/jvm/FillRecords.h"
#include "tests/support/jvm/JavaHarness.h"
#include "toolkit/ZTUtilities.h"

namespace {

using engine::ScreenText;
using jvm::JavaArgs;
using jvm::JavaCall;
using resultopeners::BoxOpener;
using testsupport::FillRecords;
using testsupport::GameFixture;
using Scene = resultopeners::GameSceneStandIn;

// Runs the result layer and the star box with the ads sandbox deciding what is ready, reads what
// the game asked of Java from the recorded calls, and answers by firing the native callbacks.
// ResultAds begins with no ad ready and a started game; a test sets the readiness it needs, opens
// a layer and steps to the moment an ad or button is due. jvm::take() hands over the calls
// recorded so far, so it is also called just to drop those made before the action under test.
// scene_ serves as delegate where the closes are not checked, and the derived fixtures add a
// switch file or a list of other games.
class ResultAds : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setLanguage("en");
        adssandbox::install();
        // With all four kinds off, an ad or a video button on the screen can only come from the
        // readiness a test sets itself.
        for (const char* kind : {"interstitial", "video", "bbanner", "native"}) {
            adssandbox::ready(kind, 0);
        }
        startNormalGame();
        // A star box only where a case asks for one.
        data()->setStarPreNum(0);
        // One opening makes the bar hold 4 stars, so the single star a layer adds to 0 cannot fill
        // it and open a box over the buttons.
        data()->setOpenStarBoxTimes(1);
    }
    // Looks at the ad bridge class alone. Calls on another class, such as NBHelper, need
    // jvm::callsOf directly.
    static std::vector<JavaCall> calls(const std::vector<JavaCall>& all, const char* method) {
        return jvm::callsOf(all, "QXJni", method);
    }
    // The video's callbacks as the Java side sends them, heard at the next frame.
    void video(const char* native) {
        jvm::fire("UnityMessenger", native, {"rewardedvideo_0", ""});
        jvm::drainJava();
        step();
    }
    // A layer past its star's flight, its buttons shown and its ad's moment passed; the Java calls so far
    // are dropped.
    UI_FinishLayer* open(int played) {
        data()->setPlayTimes(played);
        // Starts from 0 for each layer, so that stars do not add up to a full bar in a test that
        // opens several.
        data()->setStarPreNum(0);
        UI_FinishLayer* layer =
            show<UI_FinishLayer>(500, 0, false, false, 60.0f, 0.0, false, false, 0, 0, 0, 0);
        if (layer) {
            layer->setDelegate(&scene_);
        }
        // The star lands before 1.9 s and the ad is chosen before 2.1 s, so both are over here.
        step(2.3);
        return layer;
    }
    // Only feeds failure messages: it names the calls that were made when the expected one is not
    // among them.
    static std::string methods(const std::vector<JavaCall>& all) {
        std::string names;
        for (const JavaCall& call : all) {
            names += call.cls + "." + call.method + " ";
        }
        return names;
    }
    static engine::Node* continueButton() { return ScreenText::findByPicture("UI/common/anniuBlue.png"); }
    // Where continue sits on the background; -1 while it is not shown.
    static float continueX() {
        engine::Node* button = continueButton();
        return button ? button->getPositionX() : -1.0f;
    }
    static engine::Node* videoButton() { return ScreenText::findByPicture("UI/common/anniuGreen.png"); }
    Scene scene_;
};

// Follows the bonus from the button through the video's callbacks to the payment, then closes the
// layer and checks what the scene was told.
TEST_F(ResultAds, TheVideoBonusPaysByTheVideosGradeOnceWithOneCoinNotification) {
    // The first row has the best video ready but only 2 games played, so no button shows. At 3 and
    // 4 games the readiness picks the pay: 1 gives 180, 2 gives 150 and 4 gives 120.
    const struct {
        int played;
        int grades;         // the grade mask ready: 1 the best grade (3), 4 the lowest (1)
        const char* shows;  // "" for no button
        int coins;
    } cases[] = {{2, 1, "", 0}, {3, 1, "+180", 180}, {3, 2, "+150", 150}, {4, 4, "+120", 120}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        adssandbox::ready("video", c.grades);
        // A scene for each case starts with no closes and replaces the one open() set, so the
        // check at the end sees this layer's close alone.
        Scene scene;
        UI_FinishLayer* layer = open(c.played);
        ASSERT_TRUE(layer);
        layer->setDelegate(&scene);
        EXPECT_EQ(layer->getBonusOffered(), *c.shows != '\0');
        if (!*c.shows) {
            EXPECT_FALSE(videoButton()) << screen();
            EXPECT_FLOAT_EQ(continueX(), 350.0f) << "continue centred";
        } else {
            // Continue makes room for the video button beside it, and returns to 350 once the
            // bonus is paid.
            EXPECT_FLOAT_EQ(continueX(), 195.0f);
            ASSERT_TRUE(screenShows(c.shows)) << screen();
            const int coins = data()->getCurrentCoins();
            const int videos = data()->getDailyGoalsPlayVideoTimes();
            const size_t changes = notificationCount(gamenotifications::kCoinsChanged);
            // Drops the calls made while the layer opened, so the record read below starts at the
            // tap.
            jvm::take();
            ASSERT_TRUE(tap(c.shows));
            step(0.65);
            const std::vector<JavaCall> shown = calls(jvm::take(), "showVideoOnly");
            ASSERT_EQ(shown.size(), 1u);
            // The level sent is one above the games played: 3 played gives level 4.
            EXPECT_EQ(shown[0].args[0].text(), "{\"id\":5,\"level\":" + std::to_string(c.played + 1) + "}");
            // The payment needs the completion as well as the dismissal; a dismissal alone pays
            // nothing, as the early-close test shows.
            video("onRewardedVideoCompletedN");
            video("onRewardedVideoDismissedN");
            EXPECT_EQ(data()->getCurrentCoins(), coins + c.coins);
            EXPECT_EQ(notificationCount(gamenotifications::kCoinsChanged), changes + 1);
            EXPECT_EQ(data()->getDailyGoalsPlayVideoTimes(), videos + 1);
            EXPECT_FALSE(videoButton()) << "paid once";
            EXPECT_FLOAT_EQ(continueX(), 350.0f);
            EXPECT_FALSE(layer->getBonusOffered());
            // A repeated dismissal finds the bonus already paid, and the coins stay as they are.
            video("onRewardedVideoDismissedN");
            EXPECT_EQ(data()->getCurrentCoins(), coins + c.coins);
        }
        ASSERT_TRUE(tap("OK"));
        // The layer may already be closing, so whether this tap hits anything is not checked, only
        // that no second close follows.
        tap("OK");
        step(0.4);
        EXPECT_EQ(scene.closes, std::vector<std::string>{"0 0"}) << "two taps, one close";
        // Lets what the close set going run out, then drops its Java calls, so that neither
        // reaches the next case.
        stepFrames(30);
        jvm::take();
    }
}

TEST_F(ResultAds, AnEarlyCloseReEnablesTheButtonAndWithoutAVideoTheTipOpensAndTheAdGoes) {
    auto config = std::make_shared<nimbo::AppConfigItem>();
    config->setStaIsAdPresentOn(true);
    nimbo::AppConfigManagerAux::getInstance().install(config);
    adssandbox::ready("video", 1);
    adssandbox::ready("native", 1);
    FillRecords fills;
    UI_FinishLayer* layer = open(3);
    ASSERT_TRUE(layer);
    // Kind 4 is the native ad, chosen because no interstitial is ready. It has to be up for the
    // tap further down to hide it.
    EXPECT_EQ(layer->getAdKind(), 4);
    const int coins = data()->getCurrentCoins();
    ASSERT_TRUE(tap("+180"));
    step(0.65);
    // Dismissed without a completion: the player left early, so no coins are paid and the button
    // can be used again.
    video("onRewardedVideoDismissedN");
    EXPECT_EQ(data()->getCurrentCoins(), coins);
    auto* again = dynamic_cast<engine::ControlButton*>(videoButton());
    ASSERT_TRUE(again) << screen();
    EXPECT_TRUE(again->isEnabled()) << "enabled again";

    // The button was built while a video was ready and stays on the screen, so the next tap is the
    // one that finds none.
    adssandbox::ready("video", 0);
    // Drops the records written while the layer opened; the one counted below then belongs to the
    // tap.
    fills.take();
    ASSERT_TRUE(tap("+180"));
    step();
    // Taken once and kept, because a second take would no longer hold these calls.
    const std::vector<JavaCall> all = jvm::take();
    EXPECT_EQ(calls(all, "enablePlacementSubs").size(), 1u);
    EXPECT_EQ(calls(all, "hideNativeAd").size(), 1u) << "the shown native ad steps aside";
    EXPECT_TRUE(onRunningScene<UI_CommonTipDialog>()) << screen();
    const std::vector<std::string> records = fills.take();
    ASSERT_EQ(records.size(), 1u);
    // The space after the number is part of the search, so an id such as 50 does not match.
    EXPECT_NE(records[0].find("ad_id=5 "), std::string::npos) << records[0];
    EXPECT_NE(records[0].find("is_show=false"), std::string::npos);
    EXPECT_EQ(data()->getCurrentCoins(), coins);
}

TEST_F(ResultAds, ASubstituteInterstitialsClosePaysTheSameBonus) {
    adssandbox::ready("video", 2);
    UI_FinishLayer* layer = open(3);
    ASSERT_TRUE(layer);
    const int coins = data()->getCurrentCoins();
    // Called straight on the layer with no video callback before it. The ad type decides: a close
    // of type RewardedVideo pays nothing, while one of type Interstitial pays the 150 of readiness
    // 2.
    layer->OnInterstitialDidClose(AdTypes::RewardedVideo, "fullscreen_0", "");
    EXPECT_EQ(data()->getCurrentCoins(), coins) << "only an interstitial's close pays";
    layer->OnInterstitialDidClose(AdTypes::Interstitial, "fullscreen_0", "");
    EXPECT_EQ(data()->getCurrentCoins(), coins + 150);
    EXPECT_FALSE(videoButton());
}

TEST_F(ResultAds, TheEndOfGameAdIsTheInterstitialElseTheNativeAdOrBigBannerUnderThePanel) {
    auto config = std::make_shared<nimbo::AppConfigItem>();
    config->setStaIsAdPresentOn(true);
    nimbo::AppConfigManagerAux::getInstance().install(config);
    // Each row takes away the kind that won the row before, which shows the order: interstitial,
    // native ad, big banner, none. getAdKind() reads 1, 4, 2 and 3 for these, and 0 as long as
    // nothing has been decided.
    const struct {
        const char* name;
        int interstitial;
        int native;
        int bbanner;
        int kind;
        const char* method;  // the show call, "" for none
        const char* token;
    } cases[] = {
        {"interstitial", 1, 1, 1, 1, "showADMobInterstitialOnly", "{\"id\":16,\"level\":4}"},
        {"native", 0, 1, 1, 4, "showNativeAd", "{\"id\":20,\"level\":4}"},
        {"big banner", 0, 0, 2, 2, "showBbanner", "{\"id\":15,\"level\":4}"},
        {"nothing", 0, 0, 0, 3, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        adssandbox::ready("interstitial", c.interstitial);
        adssandbox::ready("native", c.native);
        adssandbox::ready("bbanner", c.bbanner);
        // The interstitial row stamps this time, so each row goes back to 0 and is judged without
        // the last one's stamp.
        data()->setFinishADLatestLoadTime(0.0);
        data()->setStarPreNum(0);
        FillRecords fills;
        data()->setPlayTimes(3);
        // Built here and not through open(), whose 2.3 s would run past the moments checked below.
        UI_FinishLayer* layer =
            show<UI_FinishLayer>(500, 0, false, false, 60.0f, 0.0, false, false, 0, 0, 0, 0);
        if (!layer) {
            continue;
        }
        layer->setDelegate(&scene_);
        size_t bannerMisses = 0;
        for (const std::string& record : fills.take()) {
            bannerMisses += record.find("ad_id=15 ") != std::string::npos ? 1 : 0;
        }
        // A ready native ad also keeps the banner from being reported, so only the last row, with
        // neither of them, expects one record.
        EXPECT_EQ(bannerMisses, c.bbanner || c.native ? 0u : 1u) << "a missing big banner is reported";
        // 1.85 s and then 2.1 s bracket the choice of the ad.
        step(1.85);
        EXPECT_EQ(layer->getAdKind(), 0) << "not before the star has landed";
        step(0.25);
        EXPECT_EQ(layer->getAdKind(), c.kind);
        step(0.65);  // an interstitial shows behind the overlay first
        const std::vector<JavaCall> all = jvm::take();
        if (*c.method) {
            const std::vector<JavaCall> shown = calls(all, c.method);
            ASSERT_EQ(shown.size(), 1u) << methods(all);
            const JavaArgs args = shown[0].args;
            // The native ad's call carries its style first and the token second; the other two
            // have the token as their first argument.
            if (c.kind == 4) {
                EXPECT_EQ(args, (JavaArgs{AdMgr::kNativeStyle, c.token}));
            } else {
                EXPECT_EQ(args[0].text(), c.token);
            }
        }
        // Checked for all rows, so a banner shown next to another kind would fail as well.
        EXPECT_EQ(calls(all, "showBbanner").empty(), c.kind != 2);
        // Only the interstitial leaves a time stamp, and the test clock stands at kValentine.
        if (c.kind == 1) {
            EXPECT_DOUBLE_EQ(data()->getFinishADLatestLoadTime(), kValentine);
        }
        ASSERT_TRUE(tap("OK"));
        step(0.4);
        const std::vector<JavaCall> closing = jvm::take();
        // The closing layer hides just the kind it showed: the native ad for 4, the big banner for
        // 2, neither for the rest.
        EXPECT_EQ(calls(closing, "hideNativeAd").empty(), c.kind != 4);
        EXPECT_EQ(calls(closing, "hideBbanner").empty(), c.kind != 2);
        stepFrames(30);
        jvm::take();
        // No callback reports the interstitial closed in this test, so the loading overlay is put
        // away by hand before the next row.
        AdMgr::showAdLoading(false);
    }
}

// Mode 3: no network interstitial is ready, but the campaign holds one and the day's cross-promotion
// allowance is 1: the layer's ad is the campaign's interstitial, shown by the ad layer, which stamps its
// time and takes the allowance to 0.
TEST_F(ResultAds, WithoutANetworkInterstitialTheCampaignsShowsAndTakesTheDaysAllowance) {
    loopback::Server& server = sdktest::server();
    loopback::CannedOptions canned;
    // Starts from the packaged configuration and turns a single switch, so everything else in it
    // stays as the game has it.
    std::ifstream packaged(std::string(PUZZLE_ASSET_ROOT) + "/Configs/JSON/appconfig.json");
    std::ostringstream document;
    document << packaged.rdbuf();
    canned.appConfigDocument = document.str();
    const std::string off = "\"show_local_cb_interstritial\": false";
    // Guards the replacement below: std::string::replace throws when its start is npos.
    ASSERT_NE(canned.appConfigDocument.find(off), std::string::npos);
    canned.appConfigDocument.replace(canned.appConfigDocument.find(off), off.size(),
                                     "\"show_local_cb_interstritial\": true");
    server.installCannedDefaults(canned);
    // The changed document has to be on the server before this fetch. The wait that follows ends
    // once the switch is visible in the game's own configuration.
    AppConfig::cacheAppConfigInner();
    ASSERT_TRUE(sdktest::pumpUntil([] { return AppConfig::getInstance()->getIsLocalCBInterstititial(); }));
    nimbo::UserDefaultManager::getInstance()->setBoolForKey("NimboInitFirstLoad", false);
    OrvaneGameShow::startWithDelegate(nullptr);
    OcbMgr::cacheInterstitial();
    // The campaign's interstitial must be held before the layer opens, because the layer picks its
    // ad about two seconds later and does not wait for a download.
    ASSERT_TRUE(sdktest::pumpUntil([] { return OcbMgr::hasInterstitial(); }));

    data()->setOcbInterTodayLastTimes(1);
    data()->setOcbInterPlayTime(0.0);
    data()->setFinishADLatestLoadTime(0.0);
    jvm::take();
    UI_FinishLayer* layer = open(3);
    ASSERT_TRUE(layer);
    // The kind is 1 as for a network interstitial; only the name of the Java call below tells the
    // two apart.
    EXPECT_EQ(layer->getAdKind(), 1);
    const std::vector<JavaCall> all = jvm::take();
    EXPECT_EQ(calls(all, "showOrvaneInterstitialOnly").size(), 1u) << methods(all);
    EXPECT_TRUE(calls(all, "showADMobInterstitialOnly").empty());
    EXPECT_DOUBLE_EQ(data()->getOcbInterPlayTime(), kValentine);
    EXPECT_EQ(data()->getOcbInterTodayLastTimes(), 0);
    EXPECT_DOUBLE_EQ(data()->getFinishADLatestLoadTime(), kValentine);

    // Nothing of the campaign's is still in flight when the next case resets the process.
    OrvaneGameShow::reset();
    // A request whose finish time is still the default value has not ended. Both these and the
    // SDK's pending work must be done before the test returns.
    EXPECT_TRUE(sdktest::pumpUntil([&server] {
        for (const loopback::Request& request : server.requests()) {
            if (request.finished == std::chrono::steady_clock::time_point()) {
                return false;
            }
        }
        return nimbo::PendingWork::count() == 0;
    }));
}

TEST_F(ResultAds, NoEndOfGameAdOverThePauseLayer) {
    adssandbox::ready("native", 1);
    data()->setPlayTimes(3);
    UI_FinishLayer* layer = show<UI_FinishLayer>(500, 0, false, false, 60.0f, 0.0, false, false, 0, 0, 0, 0);
    ASSERT_TRUE(layer);
    // Added before time moves, so the pause layer is already there when the ad's moment comes.
    engine::Director::getInstance()->getRunningScene()->addChild(UI_PauseLayer::create(false), 594);
    step(2.3);
    // 0 and not 3: a layer that had looked and found nothing would read 3, so no choice was made
    // at all.
    EXPECT_EQ(layer->getAdKind(), 0) << "the pause layer's own ad only";
}

// The switches are read once per process, at the first question, which the start of a game asks: the
// file is there before the start.
class ResultAdsUnderTheVideoTestSwitch : public ResultAds {
protected:
    void SetUp() override {
        writeAsset("test.json", R"({"VideoTest": true})");
        ResultAds::SetUp();
    }
};

TEST_F(ResultAdsUnderTheVideoTestSwitch, NoEndOfGameAd) {
    adssandbox::ready("native", 1);
    UI_FinishLayer* layer = open(3);
    ASSERT_TRUE(layer);
    // With a native ad ready and 3 games played the kind would be 4 without the switch; here no
    // choice is made.
    EXPECT_EQ(layer->getAdKind(), 0);
    EXPECT_TRUE(calls(jvm::take(), "showNativeAd").empty());
}

TEST_F(ResultAds, DisplayTypeOneDecidesTheInterstitialAsTheLayerCloses) {
    setGameSettings(R"({"05_FinishInterDisplayType": 1})");
    // The layer shows nothing itself under this setting. It passes the answer to its delegate as
    // the second digit, so a ready interstitial gives "0 1" and none gives "0 0".
    for (int ready : {1, 0}) {
        SCOPED_TRACE(ready);
        adssandbox::ready("interstitial", ready);
        data()->setFinishADLatestLoadTime(0.0);
        Scene scene;
        UI_FinishLayer* layer = open(3);
        ASSERT_TRUE(layer);
        layer->setDelegate(&scene);
        EXPECT_TRUE(calls(jvm::take(), "showAdWithPlatforms").empty()) << "nothing at opening";
        ASSERT_TRUE(tap("OK"));
        step(0.4);
        EXPECT_EQ(scene.closes, std::vector<std::string>{ready ? "0 1" : "0 0"});
        stepFrames(30);
        jvm::take();
    }
}

// Opens the box with a video ready, watches the video to its end and checks that the reward, the
// cards and the layout follow.
TEST_F(ResultAds, TheStarBoxVideoTriplesEverySlotAndTheHintsToo) {
    adssandbox::ready("video", 1);
    data()->setPlayTimes(4);
    const int coins = data()->getCurrentCoins();
    const int hints = data()->getGamePropTipsNum();
    BoxOpener opener;
    UI_StarBoxDialog* box = show<UI_StarBoxDialog>(&opener, true);
    ASSERT_TRUE(box);
    // A copy taken before the video, since the box's own slots are multiplied later and are
    // compared with these.
    const resultrules::RewardSlots drawn = box->getSlots();
    // The hint comes although SetUp stored one opening, so the count of openings alone does not
    // decide which box is the first.
    ASSERT_EQ(resultrules::hintsOf(drawn), 1) << "the first box";
    const int won = resultrules::coinsOf(drawn);
    ASSERT_TRUE(ScreenText::findByPicture("UI/challenge/diban.png"));
    // The panel is 60 taller than the 960 it has without a video, which leaves room for the second
    // button.
    EXPECT_FLOAT_EQ(ScreenText::findByPicture("UI/challenge/diban.png")->getContentSize().height, 1020.0f);
    step(2.0);
    ASSERT_TRUE(ScreenText::findByPicture("UI/setting/anniu_green.png")) << screen();
    // While the video is on offer the green picture found is its button at 300; afterwards the one
    // found is lower down, which the end of the test checks.
    EXPECT_FLOAT_EQ(ScreenText::findByPicture("UI/setting/anniu_green.png")->getPositionY(), 300.0f);
    ASSERT_TRUE(tap("x3")) << screen();
    step(0.65);
    const std::vector<JavaCall> shown = calls(jvm::take(), "showVideoOnly");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].args[0].text(), "{\"id\":24,\"level\":6}");
    video("onRewardedVideoCompletedN");
    video("onRewardedVideoDismissedN");
    EXPECT_FALSE(screenShows("x3"));
    // The coins were read before the box opened, so the total is three times the draw: for 40 won,
    // 40 come at opening and 80 with the video.
    EXPECT_EQ(data()->getCurrentCoins(), coins + won * 3);
    EXPECT_EQ(data()->getGamePropTipsNum(), hints + 3) << "the card shows +3 hints";
    // The cards need this time before their texts show the tripled amounts.
    step(1.3);
    for (const resultrules::RewardSlot& slot : box->getSlots()) {
        EXPECT_TRUE(screenShows("+" + std::to_string(slot.amount)));
    }
    EXPECT_EQ(box->getSlots()[0].amount, drawn[0].amount * 3);
    ASSERT_TRUE(ScreenText::findByPicture("UI/setting/anniu_green.png"));
    EXPECT_LT(ScreenText::findByPicture("UI/setting/anniu_green.png")->getPositionY(), 300.0f);
    ASSERT_TRUE(tap("Claim"));
    EXPECT_EQ(opener.claimed, 1);
    // Gone before its opener is: it tells the opener as it leaves.
    step(1.4);
    EXPECT_EQ(opener.closed, 1);
}

// Supplies games whose icons lie as files in the writable path, where the row looks for a
// downloaded picture, and reaches the icons on the screen by those file names.
class MoreGamesRow : public ResultAds {
protected:
    // A game of the list whose icon was downloaded (or not).
    static nimbo::AppMoreItem game(const std::string& name, bool downloaded) {
        nimbo::AppMoreItem item;
        item.setName(name);
        item.setPackage("com.example." + name);
        item.setStoreURL("https://store.example/" + name);
        item.setImageURL("https://cdn.example/" + name + ".png");
        if (downloaded) {
            // The stream is a temporary, so the file is written out and closed at the end of this
            // statement, before a layer can look for it.
            std::ofstream(nimbo::FileManager::getInstance()->getWritablePath() + iconFile(name),
                          std::ios::binary)
                << testsupport::ImageBytes::png(120, 120);
        }
        return item;
    }
    // The downloaded icon's file: the package's and the image's names.
    static std::string iconFile(const std::string& name) {
        // The dots of the package turn into underscores and the image's name follows: "alpha"
        // gives com_example_alpha_alpha.png.
        return "com_example_" + name + "_" + name + ".png";
    }
    // Keeps a null for an icon that is not shown, so positions in the result match those of the
    // names.
    static std::vector<engine::Node*> icons(const std::vector<std::string>& names) {
        std::vector<engine::Node*> found;
        for (const std::string& name : names) {
            found.push_back(ScreenText::findByPicture(iconFile(name)));
        }
        return found;
    }
};

TEST_F(MoreGamesRow, AShortRowIsCentredAndATapReportsTheGameThenOpensIt) {
    ZTUtilities::getInstance()->setMore({game("alpha", true), game("beta", true)});
    open(6);
    const std::vector<engine::Node*> shown = icons({"alpha", "beta"});
    ASSERT_TRUE(shown[0] && shown[1]) << screen();
    // The icon's container within its cell, and the cell within the row.
    const float first =
        shown[0]->getParent()->getPositionX() + shown[0]->getParent()->getParent()->getPositionX();
    const float second =
        shown[1]->getParent()->getPositionX() + shown[1]->getParent()->getParent()->getPositionX();
    // The two icons sit 150 apart around 300, so the pair is centred and does not start at the
    // left edge.
    EXPECT_FLOAT_EQ(first, 225.0f);
    EXPECT_FLOAT_EQ(second, 375.0f);
    jvm::take();
    const size_t clicks = sounds("sound/button.mp3");
    ASSERT_TRUE(tapPicture(iconFile("beta")));
    EXPECT_EQ(sounds("sound/button.mp3"), clicks + 1);
    const std::vector<JavaCall> opened = jvm::callsOf(jvm::take(), "NBHelper", "openStoreURL");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args, (JavaArgs{"com.example.beta", "https://store.example/beta"}));

    // The row on the screen keeps both icons while the list behind it now has one entry. The tap
    // on the second then has no game to open and must not read past the end.
    ZTUtilities::getInstance()->setMore({game("alpha", true)});
    ASSERT_TRUE(tapPicture(iconFile("beta")));
    EXPECT_TRUE(jvm::callsOf(jvm::take(), "NBHelper", "openStoreURL").empty()) << "the list shrank";
}

TEST_F(MoreGamesRow, ALongRowScrollsAndAGameWithoutItsIconShowsOnlyItsName) {
    std::vector<nimbo::AppMoreItem> list;
    for (const char* name : {"g0", "g1", "g2", "g3", "g4", "g5"}) {
        // Only g1 goes without a file. The name is made a string first, because comparing the bare
        // pointers would compare addresses.
        list.push_back(game(name, std::string(name) != "g1"));
    }
    ZTUtilities::getInstance()->setMore(list);
    open(6);
    EXPECT_TRUE(screenShows("g1"));
    EXPECT_FALSE(ScreenText::findByPicture(iconFile("g1"))) << "no button without its icon";
    engine::Node* icon = ScreenText::findByPicture(iconFile("g0"));
    ASSERT_TRUE(icon);
    // This position is within the cell: half of the 150 between neighbours in the short row.
    EXPECT_FLOAT_EQ(icon->getParent()->getPositionX(), 75.0f);
    // Six games need 900 at that spacing, more than the row shows at once, so the last has no node
    // yet.
    EXPECT_FALSE(ScreenText::findByPicture(iconFile("g5"))) << "off the row until it scrolls";
}

}  // namespace
