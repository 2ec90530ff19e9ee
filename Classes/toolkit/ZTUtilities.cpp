#include "toolkit/ZTUtilities.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <map>
#include <tuple>

#include "BuildSettings.h"
#include "app/GameConstants.h"
#include "app/GameDataMgr.h"
#include "app/GameDataService.h"
#include "app/SafeNumbers.h"
#include "app/StatisticsMgr.h"
#include "bridge/QXPlugin.h"
#include "bridge/QXSpread.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "postgame/UITaskFinish.h"
#include "sdk/core/StringUtil.h"
#include "sdk/stats/Sta.h"
#include "sdk/stats/TimeServer.h"
#include "services/VoGameConfig.h"
#include "shop/IapMgr.h"
#include "toolkit/ZTUtils.h"

namespace {
constexpr const char* kTestSwitchFile = "test.json";
constexpr int kBlocksPerMaterial = 15;
}  // namespace

ZTUtilities* ZTUtilities::getInstance() {
    static ZTUtilities* instance = new ZTUtilities();
    return instance;
}

bool ZTUtilities::IsTestMode(const std::string& name) {
    if (!buildsettings::allowTestSwitches) {
        return false;
    }
    rapidjson::Document& switches = getInstance()->testSwitches_;
    if (switches.IsNull()) {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        if (files->fileExists(kTestSwitchFile)) {
            // A file that does not parse leaves the document null, so the next call reads it again.
            switches = ZTUtils::GetJsonData(kTestSwitchFile, false);
            if (switches.HasParseError()) {
                switches.SetNull();
            }
        } else {
            switches.SetObject();
        }
    }
    if (!switches.IsObject()) {
        return false;
    }
    auto member = switches.FindMember(name.c_str());
    return member != switches.MemberEnd() && member->value.IsBool() && member->value.GetBool();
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
    // The date's own daylight-saving flag comes with its breakdown.
    const std::time_t at = static_cast<std::time_t>(epoch);
    std::tm local{};
    localtime_r(&at, &local);
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    return static_cast<long>(std::mktime(&local));
}

std::string ZTUtilities::GetTimeString(int seconds, bool withHours) {
    return ZTUtils::GetTimeString(seconds, withHours);
}

bool ZTUtilities::bSameDayWithUnixTimestamp(double a, double b) {
    return ZTUtils::IsSameDay(a, b);
}

nimbo::Sta::Date ZTUtilities::DateAddDays(const nimbo::Sta::Date& date, int days) {
    nimbo::Sta::Date later = date;
    const int length = getMonthAllDay(date.year, date.month);
    const int day = date.day + days;
    if (day > length) {
        later.day = day % length;
        if (date.month >= 12) {
            later.month = 1;
            later.year = date.year + 1;
        } else {
            later.month = date.month + 1;
        }
    } else {
        later.day = day;
    }
    return later;
}

int ZTUtilities::getMonthAllDay(int year, int month) {
    switch (month) {
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 29 : 28;
        default:
            return 31;
    }
}

// --- versions and the store ---------------------------------------------------------------------------

namespace {
// The number a text starts with, as atoi reads it, held within int.
int64_t leadingNumber(const std::string& text) {
    return std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT32_MIN, INT32_MAX);
}
}  // namespace

int ZTUtilities::ConvertVersionStringToNumber(const std::string& version) {
    std::vector<std::string> parts;
    SplitString(version, parts, ".");
    if (parts.size() != 3) {
        return 0;
    }
    // Each part by its leading digits, held within int. A part of 100 or more runs into the one before
    // (1.100.0 is 2.0.0): the app's versions keep every part below 100.
    int64_t number = 0;
    for (const std::string& part : parts) {
        number = number * 100 + leadingNumber(part);
    }
    return static_cast<int>(std::clamp<int64_t>(number, INT32_MIN, INT32_MAX));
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

// --- levels and stages ---------------------------------------------------------------------------------

namespace {
constexpr int kStages = 13;
}  // namespace

int ZTUtilities::getMaxUnlockStage() {
    GameDataMgr* tables = GameDataMgr::getGameInstance();
    const int unlocked = GameDataService::getGameInstance()->getMaxUnlockLevel();
    if (unlocked > tables->getTotalLevelNum()) {
        return kStages;
    }
    int first = 1;
    for (int stage = 1; stage <= kStages; ++stage) {
        const int levels = tables->GetTotalLevelInStage(stage, first);
        if (first + levels - 1 >= unlocked) {
            return stage;
        }
        first += levels;
    }
    return 1;
}

int ZTUtilities::GetCollectPuzzleNumInLevels(int from, int to) {
    GameDataMgr* tables = GameDataMgr::getGameInstance();
    int count = 0;
    // Counted in 64 bits, so that a range ending at the top of int ends.
    for (int64_t level = from; level <= to; ++level) {
        count += tables->bCollectPuzzleInLevel(static_cast<int>(level)) ? 1 : 0;
    }
    return count;
}

// --- progress rules -------------------------------------------------------------------------------------

namespace {

constexpr int kTopLevel = 800;
constexpr int kStarBoxThresholds[] = {2, 4};
constexpr int kAchievementStages = 7;
// Per achievement: what its counter must gain per stage, then the coin reward.
constexpr struct {
    int stages[kAchievementStages];
    int coins;
} kAchievements[] = {
    {{60, 60, 70, 70, 80, 80, 90}, 50}, {{50, 60, 60, 70, 70, 80, 80}, 50},
    {{45, 55, 55, 65, 65, 70, 75}, 50}, {{30, 30, 45, 45, 55, 55, 65}, 50},
    {{20, 25, 30, 35, 40, 45, 55}, 50}, {{15, 15, 15, 20, 20, 20, 25}, 50},
    {{10, 10, 10, 15, 15, 15, 20}, 50}, {{5, 5, 8, 8, 10, 10, 15}, 50},
    {{2, 2, 4, 4, 8, 8, 10}, 50},       {{5, 5, 10, 10, 15, 15, 20}, 150},
};
constexpr int kShopBackgrounds = 6;

nimbo::Sta::Date dateOf(double time) {
    return nimbo::Sta::localDate(safenumbers::toSeconds(time));
}

double now() {
    return nimbo::Sta::getTimeSinceEpoch();
}

}  // namespace

bool ZTUtilities::DailyGoalGetIsNewday() {
    const double last = GameDataService::getGameInstance()->GetDailyGoalsLastShowTime();
    return last == 0.0 || !ZTUtils::IsSameDay(now(), last);
}

void ZTUtilities::DailyGoalClearData() {
    GameDataService* data = GameDataService::getGameInstance();
    data->setNewDayStartPlayTimes();
    if (bPastDays(data->getFirstPlayTime(), now())) {
        data->setDailyBestScore(std::min(data->getBestScore(), 100), true);
    } else {
        // First played today.
        data->setDailyBestScore(100, true);
        data->setBestScore(100);
    }
    data->SetDailyGoalsLastShowTime(now());
    data->setCollectBlockNum(0);
    data->setCollectCoolNum(0);
    data->setStarNum(0);
    data->setDailyGoalsScores(0);
    data->setDailyGoalsPlayChallengeTimes(0);
    data->setDailyGoalsPlayVideoTimes(0);
    data->setPass3LevelsClaimed(false);
    data->setPass6LevelsClaimed(false);
    data->setPlayVideoClaimed(false);
    data->setPlayChallengeClaimed(false);
    for (int box = 1; box <= 3; ++box) {
        data->setDailyGoalsBoxOpened(box, false);
    }
    data->setIsTodayChallenge(false);
}

bool ZTUtilities::bPastDays(double first, double second) {
    const nimbo::Sta::Date a = dateOf(first);
    const nimbo::Sta::Date b = dateOf(second);
    return std::tie(b.year, b.month, b.day) > std::tie(a.year, a.month, a.day);
}

void ZTUtilities::ClearDailyData() {
    GameDataService* data = GameDataService::getGameInstance();
    if (flipIsNewday() && data->getFlipInterTodayLastTimes() != VoGameConfig::GetFlipTimesOneDay()) {
        data->setFlipInterTodayLastTimes(VoGameConfig::GetFlipTimesOneDay());
    }
    if (OcbInterIsNewday() && data->getOcbInterTodayLastTimes() != VoGameConfig::GetOcbTimesOneDay()) {
        data->setOcbInterTodayLastTimes(VoGameConfig::GetOcbTimesOneDay());
    }
    if (DailyGoalGetIsNewday()) {
        DailyGoalClearData();
    }
}

bool ZTUtilities::flipIsNewday() {
    const double last = GameDataService::getGameInstance()->getFlipInterPlayTime();
    return last == 0.0 || !ZTUtils::IsSameDay(last, now());
}

bool ZTUtilities::OcbInterIsNewday() {
    const double last = GameDataService::getGameInstance()->getOcbInterPlayTime();
    return last == 0.0 || !ZTUtils::IsSameDay(last, now());
}

int ZTUtilities::getUpgradeNeedEx(int level) {
    if (level < 1) {
        level = GameDataService::getGameInstance()->getPlayerLevel() + 1;
    }
    return level < 22 ? 5 * level - 5 : 100;
}

void ZTUtilities::aotuoLevelUp() {
    GameDataService* data = GameDataService::getGameInstance();
    if (data->getPlayerLevel() >= kTopLevel) {
        return;
    }
    const bool test = IsTestMode(testswitch::kTestButton);
    const int rounds = test ? 60 : 2;
    for (int i = 0; i < rounds; ++i) {
        const int level = data->getPlayerLevel();
        if (level >= kTopLevel) {
            break;
        }
        const int need = getUpgradeNeedEx(level + 1);
        const int experience = data->getExperUpdateNum();
        if (experience < need) {
            continue;
        }
        if (i > 0 && !test) {
            // One level per call: a surplus that would cover the next one too is dropped.
            data->setExperUpdateNum(0);
            break;
        }
        data->setPlayerLevel(level + 1);
        data->setExperUpdateNum(experience - need);
    }
}

int ZTUtilities::getOpenBoxFullStar() {
    const int opened = GameDataService::getGameInstance()->getOpenStarBoxTimes();
    return kStarBoxThresholds[std::clamp(opened, 0, 1)];
}

void ZTUtilities::DailyGiftGetDayTimes(int& day, int& play) {
    GameDataService* data = GameDataService::getGameInstance();
    const int played = data->getPlayTimes();
    if (played <= 8 || ZTUtils::IsSameDay(data->get3MapFinishTime(), now())) {
        day = 1;
        play = safenumbers::add(played, 1);
        return;
    }
    day = 2;
    play = getTodayPlayTimes();
}

int ZTUtilities::getTodayPlayTimes() {
    GameDataService* data = GameDataService::getGameInstance();
    return safenumbers::add(
        safenumbers::add(data->getPlayTimes(), -static_cast<int64_t>(data->getNewDayStartPlayTimes())), 1);
}

namespace {

// The games before which a new player gets a gift, and the props given.
constexpr int kDailyGiftTimes[] = {3, 9};
constexpr BrPropId kDailyGiftProp[] = {9, 5};
// From the second gift day on: the game of the day before which prop 5 comes.
constexpr int kDailyGiftGameOfTheDay = 5;

void grantGift(BrPropId prop) {
    GameDataService* data = GameDataService::getGameInstance();
    data->addRewardTool(prop);
    data->setDailyGiftbSend(prop, true);
}

}  // namespace

void ZTUtilities::sendGiftPreGoGame() {
    UITaskFinish::bHaveFinish = false;
    int day = 0;
    int play = 0;
    DailyGiftGetDayTimes(day, play);
    GameDataService* data = GameDataService::getGameInstance();
    if (day == 1) {
        for (size_t i = 0; i < std::size(kDailyGiftTimes); ++i) {
            if (play == kDailyGiftTimes[i] && !data->getDailyGiftbSend(kDailyGiftProp[i])) {
                grantGift(kDailyGiftProp[i]);
                break;
            }
        }
        return;
    }
    const BrPropId prop = kDailyGiftProp[1];
    if (play == 1) {
        data->setDailyGiftbSend(prop, false);
    }
    if (play == kDailyGiftGameOfTheDay && !data->getDailyGiftbSend(prop)) {
        grantGift(prop);
    }
}

bool ZTUtilities::isShowShopSign() {
    GameDataService* data = GameDataService::getGameInstance();
    for (int background = 0; background < kShopBackgrounds; ++background) {
        if (data->getShopBgPurchased(background) && data->getShopBgSign(background)) {
            return true;
        }
    }
    return false;
}

int ZTUtilities::getAchievementNum(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kAchievements))) {
        return 0;
    }
    const int completed = GameDataService::getGameInstance()->getAchievementComplete(index);
    if (completed < 0) {
        return 0;
    }
    const int divisor = IsTestMode(testswitch::kTestAchieve) ? 10 : 1;
    const auto stage = [&](int s) { return (kAchievements[index].stages[s] + divisor - 1) / divisor; };
    int64_t goal = 0;
    for (int s = 0; s < std::min(completed + 1, kAchievementStages); ++s) {
        goal += stage(s);
    }
    if (completed >= kAchievementStages) {
        goal += static_cast<int64_t>(completed - (kAchievementStages - 1)) * stage(kAchievementStages - 1);
    }
    return static_cast<int>(std::min<int64_t>(goal, INT32_MAX));
}

bool ZTUtilities::isShowAchievementSign() {
    GameDataService* data = GameDataService::getGameInstance();
    for (int index = 0; index < static_cast<int>(std::size(kAchievements)); ++index) {
        if (data->getComboNum(index) >= getAchievementNum(index)) {
            return true;
        }
    }
    return false;
}

bool ZTUtilities::bUpdateUser() {
    const std::string last = GameDataService::getGameInstance()->GetLastVersion();
    if (last == "0") {
        return false;
    }
    return ConvertVersionStringToNumber(QXSpread::getAppVersion()) != ConvertVersionStringToNumber(last);
}

bool ZTUtilities::bNeedAutoPopDaily() {
    const nimbo::Sta::Date today = dateOf(now());
    StatisticsMgr* stats = StatisticsMgr::getInstance();
    const auto anyUnwon = [stats](int year, int month, int lastDay) {
        for (int day = lastDay; day >= 1; --day) {
            if (!stats->getIsChallenge(year, month, day)) {
                return true;
            }
        }
        return false;
    };
    const bool thisMonth = anyUnwon(today.year, today.month, today.day);
    const int year = today.month == 1 ? today.year - 1 : today.year;
    const int month = today.month == 1 ? 12 : today.month - 1;
    const bool lastMonth = anyUnwon(year, month, getMonthAllDay(year, month));
    return thisMonth || lastMonth;
}

// --- skin shop ----------------------------------------------------------------------------------------

int ZTUtilities::getMaterUnlockBlocksNum(int material) {
    if (material == 0) {
        return kBlocksPerMaterial;
    }
    GameDataService* data = GameDataService::getGameInstance();
    int unlocked = 0;
    for (int block = 0; block < kBlocksPerMaterial; ++block) {
        unlocked += data->getMaterialBlocksIdUnlock(material, block) ? 1 : 0;
    }
    return unlocked;
}
