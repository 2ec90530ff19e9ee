// The engine's start-up and frame natives, called by the desktop host's Java main (the activity's
// role): start with a frame size, step frames, go to the background and back, inject input, and show
// the running screen through the engine's text view. Also what the host hands the SDK before any SDK
// code runs: the loopback server's ports and CA, and clocks it can move forward.

#include <jni.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "androidshim/AndroidLogSink.h"
#include "daily/UI_ChallengeTipsDialog.h"
#include "daily/UI_ChallengeWinFinishTipInfo.h"
#include "dialogs/ScoreFactorRiseNew.h"
#include "engine/base/Random.h"
#include "engine/events/Input.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JniRef.h"
#include "engine/platform/JniUtil.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "engine/textview/ScreenText.h"
#include "frame/VoUIMgr.h"
#include "gameflow/GameInterface.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/GameScene.h"
#include "host/native/DragHands.h"
#include "host/native/PairPlayer.h"
#include "host/native/PlayerDataOption.h"
#include "host/native/PlayerHands.h"
#include "host/native/ScreenPicture.h"
#include "host/native/ShopHands.h"
#include "ingame/BestScoreCupLayer.h"
#include "ingame/DailyGiftLayer.h"
#include "ingame/GameUILayer.h"
#include "ingame/UI_HightestScoreDialog.h"
#include "ingame/UI_NoMoreMoves.h"
#include "postgame/UITaskHighestScore.h"
#include "postgame/UITaskPopularize.h"
#include "postgame/UITaskSettingLanguage.h"
#include "postgame/UITaskSpecialBuy.h"
#include "sdk/core/Clock.h"
#include "sdk/core/PendingWork.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/stats/Sta.h"
#include "shopui/UI_IAPNewShopDialog.h"
#include "shopui/UI_IAPShopDialog.h"
#include "shopui/UI_MaterialListLayer.h"
#include "shopui/UI_PopularizeDialog.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

// Seconds the host has spent "away" (background N): the SDK device clock and the game clock run this
// far ahead of the system clock (of the virtual start, in virtual time).
std::atomic<std::int64_t> gAwaySeconds{0};
// Virtual time, in a script run: the device, game and loop clocks read the frames the host has run
// (microseconds since the start, which the host sets before each frame), never the wall clock.
std::atomic<bool> gVirtual{false};
std::atomic<std::int64_t> gVirtualMicros{0};
std::atomic<std::int64_t> gVirtualStartMicros{0};
// What the loop clock reads at the virtual start: any value does, the loop only measures steps.
constexpr std::int64_t kVirtualLoopStartMicros = 1000000000;
std::once_flag gClocksInstalled;
// Seconds the host has spent away in the background: the SDK loop clock runs this far ahead of the
// monotonic clock, so the server time the SDK carries forward moves with the device's clock.
std::atomic<std::int64_t> gLoopAwaySeconds{0};
std::once_flag gLoopClockInstalled;

std::int64_t systemMicros() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

void installClocks() {
    // The SDK device clock and the game clock are one source: setting it moves both.
    std::call_once(gClocksInstalled, [] {
        nimbo::Sta::setClockSource([] {
            const std::int64_t now =
                gVirtual.load() ? gVirtualStartMicros.load() + gVirtualMicros.load() : systemMicros();
            return now + gAwaySeconds.load() * 1000000;
        });
    });
}

void installLoopClock() {
    std::call_once(gLoopClockInstalled, [] {
        nimbo::Clock::setLoopSource([]() -> std::optional<std::int64_t> {
            std::int64_t now = kVirtualLoopStartMicros + gVirtualMicros.load();
            if (!gVirtual.load()) {
                timespec real{};
                if (clock_gettime(CLOCK_MONOTONIC, &real) != 0) {
                    return std::nullopt;
                }
                now = static_cast<std::int64_t>(real.tv_sec) * 1000000 + real.tv_nsec / 1000;
            }
            return now + gLoopAwaySeconds.load() * 1000000;
        });
    });
}

std::string clocksRead() {
    return "the SDK device clock reads " + std::to_string(nimbo::Clock::deviceSeconds()) +
           " and the game clock " +
           std::to_string(static_cast<std::int64_t>(nimbo::Sta::getTimeSinceEpoch())) + " (" +
           std::to_string(gAwaySeconds.load()) + " s ahead)";
}

jstring text(JNIEnv* env, const std::string& value) {
    return engine::JniUtil::newString(env, value).release();
}

jobjectArray texts(JNIEnv* env, const std::vector<std::string>& values) {
    engine::JniLocalRef<jclass> stringClass(env, env->FindClass("java/lang/String"));
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(values.size()), stringClass.get(), nullptr);
    for (jsize i = 0; array && i < static_cast<jsize>(values.size()); ++i) {
        env->SetObjectArrayElement(array, i,
                                   engine::JniUtil::newString(env, values[static_cast<size_t>(i)]).get());
    }
    return array;
}

// The moves of the running "play-pair", if any.
std::unique_ptr<hands::PairPlayer> gPairPlayer;
// The running "drag", if any.
std::unique_ptr<hands::DragHands> gDrag;

// The screens the host's "open" command reaches, by name: a factory operation of UI_Creator, else the
// operation a screen's own opener calls, else a screen class whose create takes the numbers (any
// delegate it takes is null). Each row gives the names of the whole numbers the call takes, the
// z-order its callers add the screen at on the running scene (198 for a dialog unless the row says
// otherwise), whether it needs a game to run (it is refused without one), and the call. A screen that
// play cannot reach yet is opened here; add a row with each new factory operation or screen. An
// operation that puts its screen on the running scene itself (z kPlacesItself) needs a running scene;
// one that makes its own scene (z kRunsScene) replaces the running one, or runs first.
constexpr int kPlacesItself = -1;
constexpr int kRunsScene = -2;
// An operation on the running game that changes it and puts nothing on the scene (z kActsOnGame).
constexpr int kActsOnGame = -3;
struct ScreenOpener {
    const char* operation;
    std::vector<const char*> arguments;
    int z;
    engine::Node* (*open)(const std::vector<int>& numbers);
    bool needsGame = false;
    // The numbers may also be left out all together (the call then takes its defaults).
    bool numbersOptional = false;
};

// The point of an optional X Y, (0, 0) when left out: where coins fly, the top bar's coin icon.
engine::Vec2 pointOf(const std::vector<int>& n) {
    return n.size() < 2 ? engine::Vec2() : engine::Vec2(static_cast<float>(n[0]), static_cast<float>(n[1]));
}

const ScreenOpener kScreenOpeners[] = {
    {"createCommonTipDialog",
     {"TYPE"},
     198,
     [](const std::vector<int>& n) { return UI_Creator::createCommonTipDialog(n[0]); }},
    {"createFreeCoinsDialog",
     {"SOURCE", "LEVEL"},
     198,
     [](const std::vector<int>& n) { return UI_Creator::createFreeCoinsDialog(n[0], n[1], engine::Vec2()); }},
    // The shops, which nothing opens yet, at the shop's position (their free-coins dialog's fly target);
    // the promoted app, as its popup task would; the tile list of a skin; and the remove-ads prompt as
    // its opener shows it.
    {"UI_IAPNewShopDialog",
     {"X", "Y"},
     198,
     [](const std::vector<int>& n) -> engine::Node* { return UI_IAPNewShopDialog::create(pointOf(n)); },
     false,
     true},
    {"UI_IAPShopDialog",
     {"X", "Y"},
     198,
     [](const std::vector<int>& n) -> engine::Node* { return UI_IAPShopDialog::create(pointOf(n)); },
     false,
     true},
    {"UI_PopularizeDialog",
     {},
     198,
     [](const std::vector<int>&) -> engine::Node* { return UI_PopularizeDialog::create(); }},
    {"UI_MaterialListLayer",
     {"MATERIAL"},
     198,
     [](const std::vector<int>& n) -> engine::Node* { return UI_MaterialListLayer::create(n[0]); }},
    {"showRemoveAdAlertPanel",
     {},
     kPlacesItself,
     [](const std::vector<int>&) -> engine::Node* {
         VoUIMgr::getGameInstance()->showRemoveAdAlertPanel();
         return nullptr;
     }},
    {"createLevelUpDialog",
     {},
     99,
     [](const std::vector<int>&) { return UI_Creator::createLevelUpDialog(nullptr); }},
    // The game scene's in-game dialogs, without an opener to tell: the wheel and its claim layer (whose
    // coins fly to the top-bar coin icon), and the hint purchase.
    {"createPrizeDrawLayer",
     {"SOURCE", "LEVEL", "GUIDE"},
     198,
     [](const std::vector<int>& n) {
         return UI_Creator::createPrizeDrawLayer(n[0], n[1], nullptr, engine::Vec2(), engine::Vec2(),
                                                 n[2] != 0);
     }},
    {"createPrizeRewardLayer",
     {"TYPE", "VALUE"},
     199,
     [](const std::vector<int>& n) {
         return UI_Creator::createPrizeRewardLayer(n[0], n[1], engine::Vec2(), nullptr);
     }},
    {"createBuyChangeDialog",
     {"PURCHASES"},
     99,
     [](const std::vector<int>& n) { return UI_Creator::createBuyChangeDialog(n[0]); }},
    {"createResueLayerLayer",
     {},
     198,
     [](const std::vector<int>&) { return UI_Creator::createResueLayerLayer(); }},
    // The in-game notices no flow opens yet: the revive offer as the running game shows it, the two
    // best-score celebrations (the cup told to the running game, when one runs), the no-more-moves
    // notice and the daily gift path (nothing for a play its road does not cover).
    {"showRescueLayer",
     {},
     kPlacesItself,
     [](const std::vector<int>&) -> engine::Node* {
         if (auto* game = dynamic_cast<GameScene*>(engine::Director::getInstance()->getRunningScene())) {
             game->showRescueLayer();
         }
         return nullptr;
     },
     true},
    // The bars' count-down gift box of the running game, set up from the stored period and the pending
    // box.
    {"initCountDownBox",
     {},
     kActsOnGame,
     [](const std::vector<int>&) -> engine::Node* {
         auto* game = dynamic_cast<GameScene*>(engine::Director::getInstance()->getRunningScene());
         if (game && game->getUILayer()) {
             game->getUILayer()->initCountDownBox();
         }
         return nullptr;
     },
     true},
    {"UI_HightestScoreDialog",
     {},
     198,
     [](const std::vector<int>&) -> engine::Node* { return UI_HightestScoreDialog::create(nullptr); }},
    {"BestScoreCupLayer",
     {"TYPE"},
     99,
     [](const std::vector<int>& n) -> engine::Node* {
         BestScoreCupLayer* cup = BestScoreCupLayer::create(n[0]);
         auto* game = dynamic_cast<GameScene*>(engine::Director::getInstance()->getRunningScene());
         if (cup && game) {
             cup->setDelegate(game->bestScoreCupOpener());
         }
         return cup;
     }},
    {"UI_NoMoreMoves",
     {},
     198,
     [](const std::vector<int>&) -> engine::Node* { return UI_NoMoreMoves::create(false); }},
    {"DailyGiftLayer",
     {},
     198,
     [](const std::vector<int>&) -> engine::Node* { return DailyGiftLayer::create(nullptr); }},
    {"createHallScene",
     {"TAB"},
     kRunsScene,
     [](const std::vector<int>& n) -> engine::Node* {
         UI_Creator::createHallScene(n[0]);
         return nullptr;
     }},
    {"createPauseLayer",
     {"WITH_INTERSTITIAL"},
     594,
     [](const std::vector<int>& n) { return UI_Creator::createPauseLayer(n[0] != 0); }},
    {"createExitLayer", {}, 594, [](const std::vector<int>&) { return UI_Creator::createExitLayer(); }},
    {"createSettingDialog",
     {"IN_GAME", "PLAY_TIME"},
     198,
     [](const std::vector<int>& n) {
         return UI_Creator::createSettingDialog(n[0] != 0, static_cast<float>(n[1]));
     }},
    {"createLanguageDialog",
     {},
     198,
     [](const std::vector<int>&) { return UI_Creator::createLanguageDialog(); }},
    {"createStatisticsDialog",
     {},
     198,
     [](const std::vector<int>&) { return UI_Creator::createStatisticsDialog(); }},
    {"createRateDialog",
     {},
     198,
     [](const std::vector<int>&) { return UI_Creator::createRateDialog(nullptr); }},
    // The result layer of a normal game and the star box, without an opener to tell.
    {"createFinishLayer",
     {"SCORE", "ALL_BEST", "DAY_BEST"},
     198,
     [](const std::vector<int>& n) {
         return UI_Creator::createFinishLayer(n[0], 0, n[1] != 0, n[2] != 0, 0.0f, 0.0, false, false, 0, 0, 0,
                                              0);
     }},
    {"createStarBoxDialog",
     {"REWARD_VIEW"},
     198,
     [](const std::vector<int>& n) { return UI_Creator::createStarBoxDialog(nullptr, n[0] != 0); }},
    // The after-game dialogs, without an opener to tell.
    {"createUpdateTipDialog",
     {"FORCED"},
     198,
     [](const std::vector<int>& n) {
         return UI_Creator::createUpdateTipDialog(n[0] != 0, engine::Vec2(), nullptr);
     }},
    {"createUpdateReward",
     {},
     198,
     [](const std::vector<int>&) { return UI_Creator::createUpdateReward(engine::Vec2(), nullptr); }},
    {"createEndShowReward",
     {},
     198,
     [](const std::vector<int>&) { return UI_Creator::createEndShowReward(); }},
    {"createVideoReward",
     {"KIND", "AMOUNT"},
     198,
     [](const std::vector<int>& n) {
         return UI_Creator::createVideoReward(n[0], n[1], engine::Vec2(), nullptr);
     }},
    // The stars-earned dialog and the share dialog, without an opener to tell; the share's coins fly to
    // the design point X Y, the top bar's coin icon for 0 0.
    {"createFinishGetStarDialog",
     {},
     198,
     [](const std::vector<int>&) { return UI_Creator::createFinishGetStarDialog(nullptr); }},
    {"createShareDialog",
     {"X", "Y"},
     198,
     [](const std::vector<int>& n) {
         return UI_Creator::createShareDialog(
             engine::Vec2(static_cast<float>(n[0]), static_cast<float>(n[1])), nullptr);
     }},
    // The flip-card prize as the frame opens it, and the pop-up tasks no flow queues, each shown as the
    // queue would show it.
    {"ShowFlipCardLayer",
     {},
     kPlacesItself,
     [](const std::vector<int>&) -> engine::Node* {
         VoUIMgr::getGameInstance()->ShowFlipCardLayer();
         return nullptr;
     }},
    {"UITaskSettingLanguage",
     {},
     kPlacesItself,
     [](const std::vector<int>&) -> engine::Node* {
         UITaskSettingLanguage::getInstance()->ShowTaskUI();
         return nullptr;
     }},
    {"UITaskSpecialBuy",
     {},
     kPlacesItself,
     [](const std::vector<int>&) -> engine::Node* {
         UITaskSpecialBuy::getInstance()->ShowTaskUI();
         return nullptr;
     }},
    {"UITaskPopularize",
     {},
     kPlacesItself,
     [](const std::vector<int>&) -> engine::Node* {
         UITaskPopularize::getInstance()->ShowTaskUI();
         return nullptr;
     }},
    {"UITaskHighestScore",
     {},
     kPlacesItself,
     [](const std::vector<int>&) -> engine::Node* {
         UITaskHighestScore::getInstance()->ShowTaskUI();
         return nullptr;
     }},
    // A daily challenge's result as the game scene shows it, without an opener to tell (a second one,
    // for a new trophy, it opens at 198).
    {"createFinishChallengeLayer",
     {"YEAR", "MONTH", "DAY", "MODE", "NEW_CROWN", "TROPHY_TIER"},
     99,
     [](const std::vector<int>& n) {
         return UI_Creator::createFinishChallengeLayer(n[0], n[1], n[2], nullptr, n[3], n[4] != 0, n[5]);
     }},
    // The 7-day bonus and the reward of one of its days, without an opener to tell; the reward's
    // coins fly to the top bar.
    {"createDailyBonusDialog",
     {},
     198,
     [](const std::vector<int>&) { return UI_Creator::createDailyBonusDialog(nullptr, engine::Vec2()); }},
    {"createDailyBonusReward",
     {"KIND", "AMOUNT", "DAY"},
     198,
     [](const std::vector<int>& n) {
         return UI_Creator::createDailyBonusReward(n[0], n[1], n[2], engine::Vec2(), engine::Vec2(),
                                                   engine::Vec2());
     }},
    // The side buttons on their own, at the z-order their bars give them, with a handler that does
    // nothing: the free-video button (in the prop bar or not) and the flip button (on the side bar or not).
    {"createCountDownFreeVideo",
     {"IN_PROP_BAR"},
     3,
     [](const std::vector<int>& n) {
         return UI_Creator::createCountDownFreeVideo(
             nullptr, [](engine::Ref*, engine::ControlEvent) {}, engine::ControlEvent::TouchUpInside,
             n[0] != 0);
     }},
    {"createZTCountDownFlip",
     {"SIDE_BAR"},
     3,
     [](const std::vector<int>& n) {
         return UI_Creator::createZTCountDownFlip(
             nullptr, [](engine::Ref*, engine::ControlEvent) {}, engine::ControlEvent::TouchUpInside,
             n[0] != 0);
     }},
    // The daily challenge: the calendar, the trophy list, the badge gallery, and the two tips nothing opens.
    {"createDailyChallenge",
     {},
     198,
     [](const std::vector<int>&) { return UI_Creator::createDailyChallenge(); }},
    {"createChallengeTableViewLayer",
     {},
     198,
     [](const std::vector<int>&) { return UI_Creator::createChallengeTableViewLayer(); }},
    {"createBadgeTableViewScene",
     {},
     198,
     [](const std::vector<int>&) { return UI_Creator::createBadgeTableViewScene(); }},
    {"UI_ChallengeTipsDialog",
     {},
     198,
     [](const std::vector<int>&) -> engine::Node* { return UI_ChallengeTipsDialog::create(); }},
    {"UI_ChallengeWinFinishTipInfo",
     {"MODE", "TIER", "YEAR", "MONTH", "DAY"},
     198,
     [](const std::vector<int>& n) -> engine::Node* {
         return UI_ChallengeWinFinishTipInfo::create(n[0], nullptr, n[1], n[2], n[3], n[4]);
     }},
    // The score-multiplier dialog, which no screen opens: the class's create.
    {"ScoreFactorRiseNew",
     {"M"},
     198,
     [](const std::vector<int>& n) -> engine::Node* { return ScoreFactorRiseNew::create(n[0]); }},
    {"ShowTipDialog",
     {"TYPE"},
     kPlacesItself,
     [](const std::vector<int>& n) -> engine::
                                       Node* {
                                           ZTUtilities::ShowTipDialog(n[0]);
                                           return nullptr;
                                       }},
};

// The child the call put on the scene, if any.
engine::Node* placedBy(engine::Scene* scene, const ScreenOpener& opener, const std::vector<int>& numbers) {
    const std::vector<engine::Node*> before = scene->getChildren();
    opener.open(numbers);
    for (engine::Node* child : scene->getChildren()) {
        if (std::find(before.begin(), before.end(), child) == before.end()) {
            return child;
        }
    }
    return nullptr;
}

std::string usageOf(const ScreenOpener& opener) {
    std::string numbers;
    for (const char* argument : opener.arguments) {
        numbers += (numbers.empty() ? "" : " ") + std::string(argument);
    }
    if (numbers.empty()) {
        return std::string("open ") + opener.operation;
    }
    return std::string("open ") + opener.operation + " " +
           (opener.numbersOptional ? "[" + numbers + "]" : numbers);
}

// "OPERATION NUMBERS…" read against the table: its row and numbers, or the error line.
struct OpenCommand {
    const ScreenOpener* opener = nullptr;
    std::string operation;
    std::vector<int> numbers;
    std::string error;
};

OpenCommand readOpen(const std::string& command) {
    OpenCommand open;
    std::istringstream words(command);
    words >> open.operation;
    for (const ScreenOpener& candidate : kScreenOpeners) {
        open.opener = open.operation == candidate.operation ? &candidate : open.opener;
    }
    if (!open.opener) {
        std::string known;
        for (const ScreenOpener& candidate : kScreenOpeners) {
            known += (known.empty() ? "" : ", ") + std::string(candidate.operation);
        }
        open.error =
            "open: " +
            (open.operation.empty() ? std::string("which screen?") : "no operation " + open.operation) +
            "; the operations: " + known;
        return open;
    }
    for (std::string word; words >> word;) {
        char* end = nullptr;
        errno = 0;
        const long number = std::strtol(word.c_str(), &end, 10);
        if (*end != '\0' || errno == ERANGE || number < INT_MIN || number > INT_MAX) {
            open.error = "open " + open.operation + ": \"" + word + "\" is not a whole number; " +
                         usageOf(*open.opener);
            return open;
        }
        open.numbers.push_back(static_cast<int>(number));
    }
    const bool leftOut = open.opener->numbersOptional && open.numbers.empty();
    if (open.numbers.size() != open.opener->arguments.size() && !leftOut) {
        open.error = "open " + open.operation + ": takes " + (open.opener->numbersOptional ? "0 or " : "") +
                     std::to_string(open.opener->arguments.size()) + " whole number(s); " +
                     usageOf(*open.opener);
    }
    return open;
}

// "open OPERATION NUMBERS…": what happened, in one line.
std::string openScreen(const std::string& command) {
    const OpenCommand open = readOpen(command);
    if (!open.error.empty()) {
        return open.error;
    }
    const ScreenOpener* opener = open.opener;
    const std::string& operation = open.operation;
    const std::vector<int>& numbers = open.numbers;
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (opener->needsGame && !GameInterface::GetInstance()->IsInGame()) {
        return "open " + operation + ": it opens over a game, and none runs";
    }
    if (opener->z == kRunsScene) {
        opener->open(numbers);
        return "opened " + operation + ": its scene runs from the next frame";
    }
    if (opener->z == kActsOnGame) {
        opener->open(numbers);
        return "called " + operation + " on the running game";
    }
    if (opener->z == kPlacesItself) {
        if (!scene) {
            return "open " + operation + ": it shows its screen on the running scene, and none runs yet";
        }
        engine::Node* placed = placedBy(scene, *opener, numbers);
        if (!placed) {
            return "open " + operation + ": nothing was put on the running scene";
        }
        return "opened " + std::string(placed->kindName()) + " on the running scene at z " +
               std::to_string(placed->getLocalZOrder());
    }
    engine::Node* screen = opener->open(numbers);
    if (!screen) {
        return "open " + operation + ": the screen's create gave nothing";
    }
    std::string where = "on the running scene";
    if (!scene) {
        // Nothing runs before the first scene of the start-up: an empty one holds the screen, from the
        // next frame on.
        scene = engine::Scene::create();
        director->runWithScene(scene);
        where = "on an empty scene";
    }
    scene->addChild(screen, opener->z);
    return "opened " + std::string(screen->kindName()) + " " + where + " at z " + std::to_string(opener->z);
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_puzzle_harness_EngineHost_nativeStart(JNIEnv* env, jclass, jobject context,
                                                                  jstring assetRoot, jint width,
                                                                  jint height) {
    // On a device both logs go to the system log; here the host shows them on stderr.
    androidshim::AndroidLogSink::setEcho(true);
    engine::JniUtil::setClassLoaderFrom(env, context);
    engine::FileUtils::getInstance()->setAssetRoot(engine::JniUtil::toUtf8(env, assetRoot));
    engine::View::setDefaultFrameSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    engineAppCreateHook(env);
    if (engine::Application* app = engine::Application::getInstance()) {
        app->launch();
    }
}

JNIEXPORT jboolean JNICALL Java_puzzle_harness_EngineHost_nativeStep(JNIEnv*, jclass, jfloat dt) {
    engine::Director* director = engine::Director::getInstance();
    director->step(dt);
    return director->hasEnded() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_puzzle_harness_EngineHost_nativePause(JNIEnv*, jclass) {
    if (engine::Application* app = engine::Application::getInstance()) {
        app->enterBackground();
    }
}

JNIEXPORT void JNICALL Java_puzzle_harness_EngineHost_nativeResume(JNIEnv*, jclass) {
    if (engine::Application* app = engine::Application::getInstance()) {
        app->enterForeground();
    }
}

JNIEXPORT jstring JNICALL Java_puzzle_harness_EngineHost_nativeTap(JNIEnv* env, jclass, jfloat x, jfloat y) {
    return text(env, engine::ScreenText::describeReport(engine::Input::tap(engine::Vec2(x, y))));
}

// The node showing exactly this text, else the topmost one whose text contains it.
JNIEXPORT jobjectArray JNICALL Java_puzzle_harness_EngineHost_nativeTapText(JNIEnv* env, jclass,
                                                                            jstring shown) {
    using engine::ScreenText;
    const std::string wanted = engine::JniUtil::toUtf8(env, shown);
    const ScreenText::Match match =
        ScreenText::findByText(wanted) ? ScreenText::Match::Exact : ScreenText::Match::Contains;
    const ScreenText::Tap tap = ScreenText::tapText(wanted, match);
    return texts(env, {tap.node ? "tapped" : "missed", tap.describe()});
}

JNIEXPORT jstring JNICALL Java_puzzle_harness_EngineHost_nativeOpen(JNIEnv* env, jclass, jstring command) {
    return text(env, openScreen(engine::JniUtil::toUtf8(env, command)));
}

// Checks "OPERATION NUMBERS…" of an open command against the table, before the start; the error line,
// or "".
JNIEXPORT jstring JNICALL Java_puzzle_harness_EngineHost_nativeCheckOpen(JNIEnv* env, jclass,
                                                                         jstring command) {
    return text(env, readOpen(engine::JniUtil::toUtf8(env, command)).error);
}

JNIEXPORT jstring JNICALL Java_puzzle_harness_EngineHost_nativeDump(JNIEnv* env, jclass) {
    engine::Director* director = engine::Director::getInstance();
    std::string out = "frame " + std::to_string(director->getTotalFrames());
    if (director->hasEnded()) {
        return text(env, out + ", engine ended\n");
    }
    out += director->getRunningScene() ? "\n" : ", no running scene\n";
    return text(env, out + engine::ScreenText::describeScreen());
}

// A PNG of the running screen at the frame's size, written to an absolute path: {"written", line} or
// {"failed", why}. The pictures decoded are kept for the next one.
JNIEXPORT jobjectArray JNICALL Java_puzzle_harness_EngineHost_nativeSnapshot(JNIEnv* env, jclass,
                                                                             jstring file) {
    static hands::ScreenPicture picture;
    const std::string path = engine::JniUtil::toUtf8(env, file);
    engine::Director* director = engine::Director::getInstance();
    const engine::Size frame = director->getView() ? director->getView()->getFrameSize() : engine::Size();
    const int width = static_cast<int>(std::lround(frame.width));
    const int height = static_cast<int>(std::lround(frame.height));
    std::string error;
    if (director->hasEnded()) {
        return texts(env, {"failed", "the engine has ended"});
    }
    if (!picture.writePng(path, width, height, error)) {
        return texts(env, {"failed", error});
    }
    const hands::ScreenPicture::Stats& stats = picture.lastStats();
    std::string line =
        "snapshot: " + path + " (" + std::to_string(width) + "x" + std::to_string(height) + ")";
    if (stats.missingPictures > 0) {
        line += ", " + std::to_string(stats.missingPictures) + " missing picture(s) drawn magenta";
    }
    if (stats.unknownGlyphs > 0) {
        line += ", " + std::to_string(stats.unknownGlyphs) + " character(s) no font covers";
    }
    return texts(env, {"written", line});
}

JNIEXPORT jstring JNICALL Java_puzzle_harness_EngineHost_nativeSoundLines(JNIEnv* env, jclass) {
    // Nothing is heard here, so what would be heard is written: every effect and every change of the
    // music's volume, in order. The records only grow in the host; start again if they were taken.
    static size_t told = 0;
    const std::vector<engine::AudioRecord>& records = engine::AudioPlayer::getInstance()->records();
    told = std::min(told, records.size());
    std::string out;
    for (; told < records.size(); ++told) {
        const engine::AudioRecord& record = records[told];
        if (record.kind == engine::AudioRecord::Kind::PlaySound) {
            out += "sound: " + record.file + (record.missing ? " (no such file)" : "") + "\n";
        } else if (record.kind == engine::AudioRecord::Kind::MusicVolume) {
            char volume[32];
            std::snprintf(volume, sizeof volume, "%g", static_cast<double>(record.gain));
            out += std::string("music volume: ") + volume + "\n";
        }
    }
    return text(env, out);
}

JNIEXPORT jstring JNICALL Java_puzzle_harness_EngineHost_nativeShopLines(JNIEnv* env, jclass) {
    return text(env, hands::ShopHands::heardLines());
}

JNIEXPORT jstring JNICALL Java_puzzle_harness_EngineHost_nativePlayAd(JNIEnv* env, jclass, jstring kind) {
    const std::string which = engine::JniUtil::toUtf8(env, kind);
    return text(env,
                which == "reward" ? hands::ShopHands::playReward() : hands::ShopHands::playInterstitial());
}

JNIEXPORT jstring JNICALL Java_puzzle_harness_EngineHost_nativeBuy(JNIEnv* env, jclass, jstring productId) {
    return text(env, hands::ShopHands::buy(engine::JniUtil::toUtf8(env, productId)));
}

// The app's package and version name from the build settings: whose configuration files the loopback
// server serves, and the version the Java side reports unless the host is told another; and whether the
// settings profile honours developer switches ("true" or "false").
JNIEXPORT jobjectArray JNICALL Java_puzzle_harness_EngineHost_nativeAppFacts(JNIEnv* env, jclass) {
    return texts(env, {buildsettings::appPackageName, buildsettings::appVersionName,
                       buildsettings::allowTestSwitches ? "true" : "false"});
}

// Seeds the engine's random generator and the C library's rand().
JNIEXPORT void JNICALL Java_puzzle_harness_EngineHost_nativeSeed(JNIEnv*, jclass, jlong seed) {
    engine::Random::getInstance()->seed(static_cast<uint32_t>(seed));
    std::srand(static_cast<unsigned>(seed));
}

// Checks one --player KEY=VALUE (reading a file it names); the error line, or "".
JNIEXPORT jstring JNICALL Java_puzzle_harness_EngineHost_nativeCheckPlayerData(JNIEnv* env, jclass,
                                                                               jstring assignment) {
    return text(env, hands::PlayerDataOption::parse(engine::JniUtil::toUtf8(env, assignment)).error);
}

// Writes one checked --player KEY=VALUE to the engine's store and flushes it; the error line, or "".
JNIEXPORT jstring JNICALL Java_puzzle_harness_EngineHost_nativeWritePlayerData(JNIEnv* env, jclass,
                                                                               jstring assignment) {
    const hands::PlayerDataOption::Parsed parsed =
        hands::PlayerDataOption::parse(engine::JniUtil::toUtf8(env, assignment));
    if (!parsed.error.empty()) {
        return text(env, parsed.error);
    }
    return text(env,
                hands::PlayerDataOption::write(parsed) ? "" : "--player " + parsed.key + ": not written");
}

// Whether a visible node shows this text (exactly, or within a longer one), as "expect" reads it.
JNIEXPORT jboolean JNICALL Java_puzzle_harness_EngineHost_nativeScreenShows(JNIEnv* env, jclass,
                                                                            jstring shown) {
    using engine::ScreenText;
    return ScreenText::findByText(engine::JniUtil::toUtf8(env, shown), nullptr, ScreenText::Match::Contains)
               ? JNI_TRUE
               : JNI_FALSE;
}

// Whether a visible node shows this picture (its path, or its file name in any folder), as
// "expect-picture" reads it.
JNIEXPORT jboolean JNICALL Java_puzzle_harness_EngineHost_nativeScreenShowsPicture(JNIEnv* env, jclass,
                                                                                   jstring name) {
    return engine::ScreenText::findByPicture(engine::JniUtil::toUtf8(env, name)) ? JNI_TRUE : JNI_FALSE;
}

// Taps the topmost button or menu item showing the picture, else the topmost node showing it.
JNIEXPORT jobjectArray JNICALL Java_puzzle_harness_EngineHost_nativeTapPicture(JNIEnv* env, jclass,
                                                                               jstring name) {
    const engine::ScreenText::Tap tap = engine::ScreenText::tapPicture(engine::JniUtil::toUtf8(env, name));
    return texts(env, {tap.node ? "tapped" : "missed", tap.describe()});
}

// One frame of "tap-cell": {"waiting", ""} while the board on screen takes no input (up to the
// player's patience, counted by the caller in `waited` frames), else the tap of the cell, its row
// scrolled into view first: {"taken", what was tapped} when the board took it, {"missed", why not}.
JNIEXPORT jobjectArray JNICALL Java_puzzle_harness_EngineHost_nativeTapCellFrame(JNIEnv* env, jclass,
                                                                                 jint row, jint column,
                                                                                 jint waited) {
    GameMapLayer* board = hands::PlayerHands::findBoard();
    if (board && !board->canTouch()) {
        if (waited < hands::PairPlayer::kPatienceFrames) {
            return texts(env, {"waiting", ""});
        }
        return texts(env, {"missed", "the board took no input for " +
                                         std::to_string(hands::PairPlayer::kPatienceFrames) + " frames"});
    }
    const hands::PlayerHands::CellTap tap = hands::PlayerHands::tapCell(board, row, column);
    return texts(env, {tap.taken ? "taken" : "missed", tap.said});
}

// Starts playing that many moves; nativePlayPairFrame then makes them, one frame at a time.
JNIEXPORT void JNICALL Java_puzzle_harness_EngineHost_nativePlayPair(JNIEnv*, jclass, jint moves) {
    gPairPlayer = std::make_unique<hands::PairPlayer>(moves);
}

// One frame of the running play-pair: {"waiting"|"moved"|"done"|"failed", what happened}.
JNIEXPORT jobjectArray JNICALL Java_puzzle_harness_EngineHost_nativePlayPairFrame(JNIEnv* env, jclass) {
    if (!gPairPlayer) {
        return texts(env, {"done", "no play-pair is running"});
    }
    using State = hands::PairPlayer::State;
    const State state = gPairPlayer->advance();
    const char* name = state == State::Waiting ? "waiting"
                       : state == State::Moved ? "moved"
                       : state == State::Done  ? "done"
                                               : "failed";
    std::vector<std::string> answer = {name, gPairPlayer->said()};
    if (gPairPlayer->finished()) {
        gPairPlayer.reset();
    }
    return texts(env, answer);
}

// Starts a drag: the finger goes down now; nativeDragFrame moves it a step each frame, then lifts it.
JNIEXPORT jstring JNICALL Java_puzzle_harness_EngineHost_nativeDrag(JNIEnv* env, jclass, jfloat fromX,
                                                                    jfloat fromY, jfloat toX, jfloat toY) {
    gDrag = std::make_unique<hands::DragHands>(engine::Vec2(fromX, fromY), engine::Vec2(toX, toY));
    gDrag->advance();
    return text(env, gDrag->said());
}

// One frame of the running drag: {"dragging"|"done", what happened}.
JNIEXPORT jobjectArray JNICALL Java_puzzle_harness_EngineHost_nativeDragFrame(JNIEnv* env, jclass) {
    if (!gDrag || !gDrag->advance()) {
        gDrag.reset();
        return texts(env, {"done", "dragged"});
    }
    return texts(env, {"dragging", ""});
}

// Fills the SDK settings' placeholders with the loopback server's ports and CA file. Answers the
// statistics root the SDK will use, or "" when the settings were already fixed.
JNIEXPORT jstring JNICALL Java_puzzle_harness_EngineHost_nativeUseLoopback(JNIEnv* env, jclass, jint plain,
                                                                           jint tls, jstring caFile) {
    const bool provided = nimbo::SdkSettings::provide("plain", std::to_string(plain)) &&
                          nimbo::SdkSettings::provide("tls", std::to_string(tls)) &&
                          nimbo::SdkSettings::provide("ca", engine::JniUtil::toUtf8(env, caFile));
    return text(env, provided ? nimbo::SdkSettings::get().kStaBaseURL : std::string());
}

// Moves the host's injectable clocks forward, as if the app had been away that long: the game clock,
// the SDK device clock and the SDK loop clock (the loop measures no step on its first tick after a
// resume, and the server time it carries forward moves on with the device's time).
JNIEXPORT jstring JNICALL Java_puzzle_harness_EngineHost_nativeAdvanceClocks(JNIEnv* env, jclass,
                                                                             jlong seconds) {
    installClocks();
    installLoopClock();
    gAwaySeconds += static_cast<std::int64_t>(seconds);
    gLoopAwaySeconds += static_cast<std::int64_t>(seconds);
    return text(env, clocksRead());
}

// Sets the game clock and the SDK device clock that far from the system clock, at start-up.
JNIEXPORT jstring JNICALL Java_puzzle_harness_EngineHost_nativeSetClocks(JNIEnv* env, jclass, jlong offset) {
    installClocks();
    gAwaySeconds = static_cast<std::int64_t>(offset);
    return text(env, clocksRead());
}

// From now on the game, SDK device and SDK loop clocks are virtual: they start at that time (seconds
// since the epoch) and move only as nativeSetVirtualMicros moves them. At start-up, before any reader.
JNIEXPORT jstring JNICALL Java_puzzle_harness_EngineHost_nativeUseVirtualTime(JNIEnv* env, jclass,
                                                                              jlong startSeconds) {
    gVirtualStartMicros = static_cast<std::int64_t>(startSeconds) * 1000000;
    gVirtualMicros = 0;
    gVirtual = true;
    installClocks();
    installLoopClock();
    return text(env, clocksRead());
}

// The virtual time of the next frame: microseconds since the start.
JNIEXPORT void JNICALL Java_puzzle_harness_EngineHost_nativeSetVirtualMicros(JNIEnv*, jclass, jlong micros) {
    gVirtualMicros = static_cast<std::int64_t>(micros);
}

// The SDK's requests and worker tasks under way, not yet handed back to its loop.
JNIEXPORT jlong JNICALL Java_puzzle_harness_EngineHost_nativePendingWork(JNIEnv*, jclass) {
    return static_cast<jlong>(nimbo::PendingWork::count());
}

// The SDK device clock, in milliseconds since the epoch: the device's wall clock as the app reads it.
JNIEXPORT jlong JNICALL Java_puzzle_harness_EngineHost_nativeDeviceMillis(JNIEnv*, jclass) {
    return static_cast<jlong>(nimbo::Clock::deviceMicros() / 1000);
}

}  // extern "C"
