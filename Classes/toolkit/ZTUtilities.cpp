#include "toolkit/ZTUtilities.h"

#include <algorithm>
#include <map>

#include "app/Calendar.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/ProgressRules.h"
#include "app/TestSwitches.h"
#include "app/ZTUtils.h"
#include "bridge/QXPlugin.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "sdk/core/StringUtil.h"
#include "sdk/stats/Sta.h"
#include "sdk/stats/TimeServer.h"
#include "shop/IapMgr.h"

ZTUtilities* ZTUtilities::getInstance() {
    static ZTUtilities* instance = new ZTUtilities();
    return instance;
}

bool ZTUtilities::IsTestMode(const std::string& name) {
    return testswitch::IsTestMode(name);
}

// --- developer switches, A/B index and resources ---------------------------------------------------

namespace {
constexpr const char* kABIndexKey = "AB_INDEX";
constexpr const char* kResourceFolder = "ipad";
constexpr float kLargeScreenTitleScale = 0.79f;
}  // namespace

int ZTUtilities::getAndSetABIndex() {
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    const int stored = store->getInt(kABIndexKey, -1);
    if (stored != -1) {
        return stored;
    }
    const int index = engine::Random::getInstance()->intInRange(0, 1);
    engine::Log::print("abIndex(client) = %d", index);
    if (IsTestMode(testswitch::kGameTest)) {
        QXPlugin::showMessageDialog("ABTest", nimbo::StringUtil::format("abIndex(client) = %d", index), "ok");
    }
    store->setInt(kABIndexKey, index);
    store->flush();
    return index;
}

void ZTUtilities::SetResourcePath() {
    title_scale = kLargeScreenTitleScale;
    engine::FileUtils::getInstance()->replaceSearchPaths({kResourceFolder});
}

bool ZTUtilities::CanContinueGame() {
    return !engine::KeyValueStore::getInstance()->getString(kSavedGameKey, "").empty();
}

std::string ZTUtilities::getBgName() {
    return nimbo::StringUtil::format("bg/bg%d.jpg", GameDataService::getGameInstance()->getCurrentGameBg());
}

std::string ZTUtilities::getUIBgName(bool flag) {
    return flag ? "bg/bg0.jpg" : "bg/bg1.jpg";
}

// --- audio ----------------------------------------------------------------------------------------------

int ZTUtilities::playEffect(const std::string& file) {
    if (!engine::KeyValueStore::getInstance()->getBool("PLAY_SOUND", true)) {
        return 0;
    }
    return engine::AudioPlayer::getInstance()->playSound(file, false, 1.0f, 0.0f, 1.0f);
}

void ZTUtilities::stopEffect(int id) {
    engine::AudioPlayer::getInstance()->stopSound(id);
}

// --- times and dates ----------------------------------------------------------------------------------

double ZTUtilities::getServerTime() {
    if (IsTestMode(testswitch::kServerTimeUseLocalTime)) {
        return nimbo::Sta::getTimeSinceEpoch();
    }
    nimbo::TimeServer* server = nimbo::TimeServer::getInstance();
    return server->isValid() ? static_cast<double>(server->now()) : -1.0;
}

long ZTUtilities::localDateToUtcTime(long epoch, int hour, int minute, int second) {
    return calendar::localDateToUtcTime(epoch, hour, minute, second);
}

std::string ZTUtilities::GetTimeString(int seconds, bool withHours) {
    return ZTUtils::GetTimeString(seconds, withHours);
}

bool ZTUtilities::bSameDayWithUnixTimestamp(double a, double b) {
    return ZTUtils::IsSameDay(a, b);
}

nimbo::Sta::Date ZTUtilities::DateAddDays(const nimbo::Sta::Date& date, int days) {
    return calendar::DateAddDays(date, days);
}

int ZTUtilities::getMonthAllDay(int year, int month) {
    return calendar::getMonthAllDay(year, month);
}

// --- versions and the store ---------------------------------------------------------------------------

int ZTUtilities::ConvertVersionStringToNumber(const std::string& version) {
    return progress::ConvertVersionStringToNumber(version);
}

void ZTUtilities::GoToUpdate() {
    QXPlugin::gotoAppStore(nullptr);
}

std::string ZTUtilities::getIapPrice(const std::string& productId) {
    const std::map<std::string, std::string> prices = IapMgr::GetAllIapPrices();
    auto price = prices.find(productId);
    return price == prices.end() ? std::string() : price->second;
}

std::string ZTUtilities::getContryText(const std::string& price, bool asLetter) {
    if (price.find('$') != std::string::npos) {
        return "$";
    }
    const struct {
        const char* sign;
        const char* letter;
    } currencies[] = {{"￥", "r"}, {"€", "o"}, {"￡", "y"}};
    for (const auto& currency : currencies) {
        if (price.find(currency.sign) != std::string::npos) {
            return asLetter ? currency.letter : currency.sign;
        }
    }
    return "";
}

std::string ZTUtilities::getContryPriceText(const std::string& price) {
    size_t first = std::string::npos;
    for (size_t i = 0; i < price.size(); ++i) {
        engine::Log::print("ZTUtilities curChar=%c", price[i]);
        if (price[i] >= '0' && price[i] <= '9') {
            first = i;
            break;
        }
    }
    const std::string text = first == std::string::npos ? std::string() : price.substr(first);
    engine::Log::print("ZTUtilities dindexdindex=%d",
                       first == std::string::npos ? -1 : static_cast<int>(first));
    engine::Log::print("ZTUtilities curStr=%s", text.c_str());
    return text;
}

// --- numbers and texts ----------------------------------------------------------------------------------

std::string ZTUtilities::getScoreString(int score, bool integerOnly) {
    if (score < 10000) {
        return std::to_string(score);
    }
    const float value = static_cast<float>(score);
    if (score >= 1000000000) {
        const float quotient = value / 1000000000.0f;
        return integerOnly ? nimbo::StringUtil::format("%dB", static_cast<int>(quotient))
                           : nimbo::StringUtil::format("%.3fB", static_cast<double>(quotient));
    }
    if (score >= 1000000) {
        const float quotient = value / 1000000.0f;
        return integerOnly ? nimbo::StringUtil::format("%dM", static_cast<int>(quotient))
                           : nimbo::StringUtil::format("%.3fM", static_cast<double>(quotient));
    }
    const float quotient = value / 1000.0f;
    return integerOnly ? nimbo::StringUtil::format("%dK", static_cast<int>(quotient))
                       : nimbo::StringUtil::format("%.2fK", static_cast<double>(quotient));
}

std::string ZTUtilities::convertIntToString(int value) {
    return std::to_string(value);
}

void ZTUtilities::SplitString(const std::string& text, std::vector<std::string>& out,
                              const std::string& separator) {
    ZTUtils::SplitString(text, out, separator);
}

std::string ZTUtilities::ReplaceString(const std::string& text, const std::string& from,
                                       const std::string& to) {
    // Either would search forever.
    if (from.empty() || to.find(from) != std::string::npos) {
        return text;
    }
    std::string out = text;
    for (size_t at = out.find(from); at != std::string::npos; at = out.find(from)) {
        out.replace(at, from.size(), to);
    }
    return out;
}

float ZTUtilities::GetLinearValue(float x1, float y1, float x2, float y2, float x, bool clamp) {
    return ZTUtils::GetLinearValue(x1, y1, x2, y2, x, clamp);
}

std::string ZTUtilities::getToolResouseStr(int propId) {
    // Ids 2 and 4 take each other's icon numbers.
    static const char* const kIcons[] = {"Icon/tub1.png", "Icon/tub4.png", "Icon/tub3.png", "Icon/tub2.png",
                                         "Icon/tub5.png", "Icon/tub6.png", "Icon/tub7.png", "Icon/tub8.png"};
    if (propId < 1 || propId > 8) {
        return "";
    }
    return kIcons[propId - 1];
}

// --- board-cell lists --------------------------------------------------------------------------------------

void ZTUtilities::sortIntVec2Vector(std::vector<IntVec2>& cells) {
    std::sort(cells.begin(), cells.end());
}

bool ZTUtilities::isIntVec2VectorSame(std::vector<IntVec2>& a, std::vector<IntVec2>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    sortIntVec2Vector(a);
    sortIntVec2Vector(b);
    return a == b;
}

// --- progress rules ---------------------------------------------------------------------------------

// clang-format off
int ZTUtilities::getMaxUnlockStage() { return progress::getMaxUnlockStage(); }
int ZTUtilities::GetCollectPuzzleNumInLevels(int from, int to) { return progress::GetCollectPuzzleNumInLevels(from, to); }
bool ZTUtilities::DailyGoalGetIsNewday() { return progress::DailyGoalGetIsNewday(); }
void ZTUtilities::DailyGoalClearData() { progress::DailyGoalClearData(); }
void ZTUtilities::ClearDailyData() { progress::ClearDailyData(); }
bool ZTUtilities::bPastDays(double first, double second) { return calendar::bPastDays(first, second); }
int ZTUtilities::getUpgradeNeedEx(int level) { return progress::getUpgradeNeedEx(level); }
void ZTUtilities::aotuoLevelUp() { progress::aotuoLevelUp(); }
int ZTUtilities::getOpenBoxFullStar() { return progress::getOpenBoxFullStar(); }
void ZTUtilities::DailyGiftGetDayTimes(int& day, int& play) { progress::DailyGiftGetDayTimes(day, play); }
int ZTUtilities::getTodayPlayTimes() { return progress::getTodayPlayTimes(); }
void ZTUtilities::sendGiftPreGoGame() { progress::sendGiftPreGoGame(); }
bool ZTUtilities::isShowShopSign() { return progress::isShowShopSign(); }
int ZTUtilities::getAchievementNum(int index) { return progress::getAchievementNum(index); }
bool ZTUtilities::isShowAchievementSign() { return progress::isShowAchievementSign(); }
bool ZTUtilities::bUpdateUser() { return progress::bUpdateUser(); }
bool ZTUtilities::bNeedAutoPopDaily() { return progress::bNeedAutoPopDaily(); }
bool ZTUtilities::flipIsNewday() { return progress::flipIsNewday(); }
bool ZTUtilities::OcbInterIsNewday() { return progress::OcbInterIsNewday(); }
int ZTUtilities::getMaterUnlockBlocksNum(int material) { return GameDataService::getGameInstance()->getMaterUnlockBlocksNum(material); }
// clang-format on
