// The shared helper's developer switches, A/B index, resource path, saved-game test and background names,
// and the progress rules it forwards to.

#include "toolkit/ZTUtilities.h"

#include <string>

#include "app/Calendar.h"
#include "app/DirectStoreKeys.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/ProgressRules.h"
#include "app/SkinShopRules.h"
#include "app/TestSwitches.h"
#include "board/SavedGame.h"
#include "bridge/QXPlugin.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "gameflow/GameInterface.h"
#include "sdk/core/StringUtil.h"

// --- developer switches, A/B index and resources ---------------------------------------------------

namespace {
constexpr const char* kABIndexKey = directkeys::kAbIndex.text;
constexpr const char* kResourceFolder = "ipad";
constexpr float kLargeScreenTitleScale = 0.79f;
}  // namespace

bool ZTUtilities::IsTestMode(const std::string& name) {
    return testswitch::IsTestMode(name);
}

// Draws the index once and keeps it in the store, so that later calls return the same one.
int ZTUtilities::getAndSetABIndex() {
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    // The default of -1 stands for "not drawn yet". It can't be 0, since 0 is an index that may
    // have been stored.
    const int stored = store->getInt(kABIndexKey, -1);
    if (stored != -1) {
        return stored;
    }
    const int index = engine::Random::getInstance()->intInRange(0, 1);
    engine::Log::print("abIndex(client) = %d", index);
    // A stored index returns before this point, so the dialog appears only on the call that draws
    // one.
    if (IsTestMode(testswitch::kGameTest)) {
        QXPlugin::showMessageDialog("ABTest", nimbo::StringUtil::format("abIndex(client) = %d", index), "ok");
    }
    // Flushed at once rather than left for a later write, so that the choice can outlast the
    // process. The flush result is ignored: the caller gets the drawn index either way.
    store->setInt(kABIndexKey, index);
    (void)store->flush();
    return index;
}

namespace {
// Start-up's choice of resources; a fresh process has made none.
[[maybe_unused]] const bool kRegistered = engine::ProcessState::add(
    "title_scale", engine::ProcessState::Stage::Managers, [] { title_scale = kTitleScaleBeforeStartUp; });
}  // namespace

// Title scale and folder belong together: the scale is for the resources in that folder. The scale
// is a variable shared with other code, and the reset registered above puts it back to its value
// before start-up. The search paths are replaced, not extended, so paths set earlier are dropped.
void ZTUtilities::SetResourcePath() {
    title_scale = kLargeScreenTitleScale;
    engine::FileUtils::getInstance()->replaceSearchPaths({kResourceFolder});
}

// Loads the saved game just to learn whether that succeeds. The document is local and goes with
// the return, so code that continues the game has to load it for itself.
bool ZTUtilities::CanContinueGame() {
    rapidjson::Document document;
    return SavedGame::load(document);
}

// The number comes from the current game's data at each call: background 3 gives "bg/bg3.jpg".
// Nothing here checks that such a picture exists.
std::string ZTUtilities::getBgName() {
    return nimbo::StringUtil::format("bg/bg%d.jpg", GameDataService::getGameInstance()->getCurrentGameBg());
}

// Independent of the game's current background: true gives picture 0 and false picture 1.
std::string ZTUtilities::getUIBgName(bool flag) {
    return flag ? "bg/bg0.jpg" : "bg/bg1.jpg";
}

// --- progress rules ---------------------------------------------------------------------------------

// clang-format off
int ZTUtilities::getMaxUnlockStage() { return progress::getMaxUnlockStage(); }
// The functions of this section hold no rules of their own. A rule is changed in the namespace or
// service it forwards to, and callers of this class then follow without an edit.
int ZTUtilities::GetCollectPuzzleNumInLevels(int from, int to) { return progress::GetCollectPuzzleNumInLevels(from, to); }
bool ZTUtilities::DailyGoalGetIsNewday() { return progress::DailyGoalGetIsNewday(); }
void ZTUtilities::DailyGoalClearData() { progress::DailyGoalClearData(); }
void ZTUtilities::ClearDailyData() { progress::ClearDailyData(); }
// Day arithmetic comes from the calendar, not from the progress rules as its neighbours do.
bool ZTUtilities::bPastDays(double first, double second) { return calendar::bPastDays(first, second); }
int ZTUtilities::getUpgradeNeedEx(int level) { return progress::getUpgradeNeedEx(level); }
void ZTUtilities::aotuoLevelUp() { progress::aotuoLevelUp(); }
int ZTUtilities::getOpenBoxFullStar() { return progress::getOpenBoxFullStar(); }
// Both arguments are references handed straight on, so the results land in the caller's own
// variables.
void ZTUtilities::DailyGiftGetDayTimes(int& day, int& play) { progress::DailyGiftGetDayTimes(day, play); }
int ZTUtilities::getTodayPlayTimes() { return progress::getTodayPlayTimes(); }
void ZTUtilities::sendGiftPreGoGame() { progress::sendGiftPreGoGame(); }
// The gift step comes first, so it is done by the time the game is entered. Code that calls
// GotoGame directly skips that step.
void ZTUtilities::GoToGame() {
    sendGiftPreGoGame();
    GameInterface::GetInstance()->GotoGame();
}
bool ZTUtilities::isShowShopSign() { return progress::isShowShopSign(); }
int ZTUtilities::getAchievementNum(int index) { return progress::getAchievementNum(index); }
bool ZTUtilities::isShowAchievementSign() { return progress::isShowAchievementSign(); }
bool ZTUtilities::bUpdateUser() { return progress::bUpdateUser(); }
bool ZTUtilities::bNeedAutoPopDaily() { return progress::bNeedAutoPopDaily(); }
bool ZTUtilities::flipIsNewday() { return progress::flipIsNewday(); }
bool ZTUtilities::OcbInterIsNewday() { return progress::OcbInterIsNewday(); }
// Asks the game data service directly, unlike the skin shop calls that follow.
int ZTUtilities::getMaterUnlockBlocksNum(int material) { return GameDataService::getGameInstance()->getMaterUnlockBlocksNum(material); }
int ZTUtilities::getCurrentMaterialId() { return skinshop::getCurrentMaterialId(); }
int ZTUtilities::getBuyIndex(int material) { return skinshop::getBuyIndex(material); }
int ZTUtilities::getPrice(int material, int block) { return skinshop::getPrice(material, block); }
// The skin shop rules work on a vector passed in by the caller. It is a member of the single
// helper instance, which this static function has to fetch first.
void ZTUtilities::initBlockIdVector(int material) { skinshop::initBlockIdVector(getInstance()->blockIdVector_, material); }
// Uses the same member as initBlockIdVector, so the outcome can depend on an earlier call of that
// function and on the material it was given. The list is returned by value and is the caller's
// own.
std::vector<int32_t> ZTUtilities::getMaterialVe(int material) { return skinshop::getMaterialVe(getInstance()->blockIdVector_, material); }
int ZTUtilities::getAnimationBuyIndex() { return skinshop::getAnimationBuyIndex(); }
int ZTUtilities::getAnimationPrice(int animation) { return skinshop::getAnimationPrice(animation); }
std::vector<int> ZTUtilities::getAnimationSelected() { return skinshop::getAnimationSelected(); }
bool ZTUtilities::isShowMaterialSign() { return skinshop::isShowMaterialSign(); }
bool ZTUtilities::isShowMaterialOpenSign() { return skinshop::isShowMaterialOpenSign(); }
bool ZTUtilities::isShowAnimationSign() { return skinshop::isShowAnimationSign(); }
// Belongs to the progress rules, although its neighbours here forward to the skin shop.
int ZTUtilities::getAchievementCoins(int index) { return progress::getAchievementCoins(index); }
bool ZTUtilities::bShareGetCoins() { return skinshop::bShareGetCoins(); }
bool ZTUtilities::NeedPopDailyGift() { return skinshop::NeedPopDailyGift(); }
bool ZTUtilities::bStarFull() { return skinshop::bStarFull(); }
bool ZTUtilities::bNeedBackToStart() { return skinshop::bNeedBackToStart(); }
// Four plain ints in a row: the compiler won't notice if days and day are swapped, so their order
// must match the rule's.
int ZTUtilities::defaultDay(int year, int month, int days, int day) { return skinshop::defaultDay(year, month, days, day); }
// clang-format on
