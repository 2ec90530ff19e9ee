/*
 * Keeps the rules and counters of one game, from the deal to the final report. initGameData takes
 * over the parameters left in GameDelegate, settles which mode the game is in and picks a map
 * library, and getInitTables then turns that choice into the board's digits. During play addScore
 * and updateBestScore follow the period records, while the Ta methods send analytics built from
 * the same fields. gameOver sends its finish events first and moves the stored counters and
 * library offsets afterwards, because the events add the running game to those counters
 * themselves.
 */
#include "board/GameModel.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include "activity/ActivityManager.h"
#include "analytics/TAData.h"
#include "app/Calendar.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/SafeNumbers.h"
#include "app/StatisticsMgr.h"
#include "app/ZTUtils.h"
#include "board/BoardDeal.h"
#include "board/CollectBoards.h"
#include "board/GameDelegate.h"
#include "board/MapLibrary.h"
#include "board/TutorialBoard.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "engine/widgets/SkeletonNode.h"
#include "remote/VoGameConfig.h"
#include "sdk/stats/OrvaneSta.h"
#include "sdk/stats/Sta.h"
#include "services/StaMgr.h"

namespace {

// Stands for "no record left to break". It lies outside 0 to 4, so periodKey answers it with an
// empty text and bestPeriodName with "none".
constexpr GameBestScoreType kNoBestScoreType = static_cast<GameBestScoreType>(-1);

// The player's first board comes from the first tables of library 1.
constexpr int kFirstGameLib = 1;
// An upper limit: getInitTables takes the smaller of this and the library's size, so a shorter
// library still works.
constexpr size_t kFirstGameTables = 5;

GameDataService* playerData() {
    return GameDataService::getGameInstance();
}

float best(int type) {
    return playerData()->getGameBestScoreByType(type);
}

// The text keys of the five periods, by GameBestScoreType; empty for any other value.
std::string periodKey(const char* const (&keys)[5], int type) {
    return type >= 0 && type < 5 ? keys[type] : "";
}
constexpr const char* kNewBestKeys[5] = {"new_besttoday", "new_bestweek", "new_bestmonth", "new_bestyear",
                                         "new_bestall"};
constexpr const char* kPeriodBestKeys[5] = {"score_besttoday", "score_bestweek", "score_bestmonth",
                                            "score_bestyear", "score_bestall"};

// The share of players a game's play time beats: the first row, in order, whose lower bound lies
// below the play time is read between its percentages.
struct BeatPercentRow {
    float upperMinutes;
    float lowerMinutes;
    float lowPercent;
    float highPercent;
};
// Rows run from the longest time to the shortest and each lower bound equals the next row's upper
// bound. getGameFightData takes the first match, so reordering the rows would change the result.
constexpr BeatPercentRow kBeatPercent[] = {
    {999, 30, 1, 40}, {30, 15, 40, 60}, {15, 10, 60, 70}, {10, 9, 70, 75}, {9, 8, 75, 80},  {8, 7, 80, 85},
    {7, 6, 85, 90},   {6, 5, 90, 93},   {5, 4, 93, 96},   {4, 3, 96, 98},  {3, 0, 98, 100},
};

// The player's daily-challenge trophy counters ("ChallengeData_%d").
enum ChallengeCounter {
    // The number is part of the stored key, so renumbering an entry would make it read another
    // counter's saved value.
    kDaysWon = 1,
    kWonOnTheDay = 2,
    kTrophies = 3,
    kFullMonths = 4,
    kTwentiethWins = 5,
    kTenthWins = 6,
};

void addToCounter(int counter) {
    playerData()->setChallengeData(counter, playerData()->getChallengeData(counter) + 1);
}

// The best-period text of the game-finish event, by GameBestScoreType.
const char* bestPeriodName(int type) {
    static const char* const kNames[5] = {"today", "week", "month", "year", "history"};
    return type >= 0 && type < 5 ? kNames[type] : "none";
}

int wholeSeconds(float seconds) {
    return safenumbers::toInt(seconds);
}

}  // namespace

GameModel* GameModel::instance = nullptr;
// The callback empties instance before the delete runs, so a later getInstance builds a new model
// instead of returning a dangling pointer.
const bool GameModel::kProcessState = engine::ProcessState::add(
    "GameModel", engine::ProcessState::Stage::Managers, [] { delete std::exchange(instance, nullptr); });

GameModel* GameModel::getInstance() {
    if (!instance) {
        instance = new GameModel();
    }
    return instance;
}

GameModel::GameModel() = default;

// Prepares the model for a new game. The order matters: ShouldGuide_ is read first, IsChallenge_
// depends on it, the activity mode depends on both, and the collect data and map library depend on
// all three.
void GameModel::initGameData() {
    GameDataService* data = GameDataService::getGameInstance();
    // The score-target and round-target modes stay off: their stored indexes are raised past them.
    if (data->getScoreTargetIndex() < 2) {
        data->setScoreTargetIndex(2);
    }
    if (data->getStageTargetIndex() < 2) {
        data->setStageTargetIndex(2);
    }
    // Has to come before the assignments below, which it would otherwise overwrite with reset
    // values.
    resetFields();
    resultSettled_ = false;
    diffVersion_ = data->GetDiffVersion();
    ShouldGuide_ = data->ShouldGuide();
    PlayRound_ = data->getPlayTimes();
    RemindCD_ = static_cast<float>(VoGameConfig::GetGameRemindCD());

    LastHistoryBestScore_ = static_cast<float>(data->getBestScore());
    LastDailyBestScore_ = static_cast<float>(data->getDailyBestScore());
    initBestScoreType();

    // One flag for each index that setComboShow accepts, 0 to 3.
    comboFlags_.assign(4, 0);

    engine::Random* random = engine::Random::getInstance();
    StarRound_ = random->intInRange(35, 45);
    // With two or fewer finished games no round is drawn and the field holds -1.
    PrizeShowRound_ = PlayRound_ > 2 ? random->intInRange(10, 15) : -1;

    // The text is copied before the static is cleared. After a "Restart" game, a start that sets
    // nothing therefore reads as "NewDeal" again.
    GameStartType_ =
        GameDelegate::gameStartType.empty() ? std::string("NewDeal") : GameDelegate::gameStartType;
    GameDelegate::gameStartType.clear();

    ChallengeYear_ = GameDelegate::challengeYear;
    ChallengeMonth_ = GameDelegate::challengeMonth;
    ChallengeDay_ = GameDelegate::challengeDay;
    GameDelegate::challengeYear = 0;
    GameDelegate::challengeMonth = 0;
    GameDelegate::challengeDay = 0;
    // The zeros left by the clearing above fail the month test, so an ordinary start needs no
    // separate flag. The tutorial takes precedence over a date.
    IsChallenge_ = !ShouldGuide_ && ChallengeMonth_ >= 1 && ChallengeMonth_ <= 12 && ChallengeDay_ >= 1 &&
                   ChallengeDay_ <= 31;
    initChallengeData();

    IsActivityMode_ = GameDelegate::isActivityGameMode;
    ActivityLevelId_ = GameDelegate::activityLevelId;
    GameDelegate::isActivityGameMode = false;
    GameDelegate::activityLevelId = 0;
    // Every normal game played while a ranking match runs counts for the match.
    ActivityManager* activity = ActivityManager::instance();
    // Only the mode flag changes here. isPostCardActivity stays false for a match, so the game
    // keeps the normal library, offset and best-score rules.
    if (!ShouldGuide_ && !IsChallenge_ && activity->getIsOpen() && activity->getType() == kActivityMatch) {
        IsActivityMode_ = true;
    }

    initCollectData();
    // Has to follow initCollectData, which sets CollectType_. The listed types replace the reset
    // value of LeftAddCnt_ with zero.
    if (CollectType_ != kCollectNone && CollectType_ != kCollectTargetScore) {
        LeftAddCnt_ = 0;
    }

    initMapTables();
    updateMapLib();
    // Remembers the library chosen at the start; getInitTables overwrites it with the one it
    // really deals from.
    InitMapLibId_ = MapLibId_;

    initIsScoreTargetStage();
    initIsStageTargetStage();
}

namespace {

template <typename T, typename V>
void resetTo(T& field, const V& value) {
    field = static_cast<T>(value);
}

// Partial ordering prefers this overload when the list gives GameModelNoReset as the reset value,
// so such a field keeps what it held in the previous game.
template <typename T>
void resetTo(T&, GameModelNoReset) {}

}  // namespace

// Expands to one resetTo call for each entry of GAME_MODEL_FIELDS. A field added to that list is
// reset without more code; one kept outside it needs its own line in the init methods.
void GameModel::resetFields() {
#define GAME_MODEL_RESET(name, type, kind, reset) resetTo(name##_, reset);
    GAME_MODEL_FIELDS(GAME_MODEL_RESET)
#undef GAME_MODEL_RESET
}

// Clears the previous game's target, progress and items; initCollectData fills the target and
// items again when the new game collects. The statistics are asked about the day only for a
// challenge, so a zero date is never looked up.
void GameModel::initChallengeData() {
    ChallengeTarget_ = 0;
    CollectedChallenge_ = 0;
    collectItems_.clear();
    DayHaveCrow_ = IsChallenge_ && StatisticsMgr::getInstance()->getIsChallenge(
                                       ChallengeYear_, ChallengeMonth_, ChallengeDay_);
}

void GameModel::initIsScoreTargetStage() {
    GameDataService* data = GameDataService::getGameInstance();
    IsScoreTargetStage_ =
        !ShouldGuide_ && !IsChallenge_ && !isPostCardActivity() && data->isScoreTargetVilid();
}

// Reads IsScoreTargetStage_, so initIsScoreTargetStage must have run first; the two modes exclude
// each other.
void GameModel::initIsStageTargetStage() {
    GameDataService* data = GameDataService::getGameInstance();
    IsStageTargetStage_ = !ShouldGuide_ && !IsChallenge_ && !isPostCardActivity() && !IsScoreTargetStage_ &&
                          data->isStageTargetVilid();
    if (IsStageTargetStage_) {
        static const int kRoundTargets[] = {2, 4};
        const int index = data->getStageTargetIndex();
        // Index 0 gives a target of 2 and index 1 a target of 4; an index outside the table gives
        // 0 instead of reading past it.
        GameStageTargetNum_ = index >= 0 && index < 2 ? kRoundTargets[index] : 0;
    }
}

// Blocks input once more. Blocks are counted, so every call needs its own subBreakTouchCount, and
// the timer holds the time of the latest block.
void GameModel::addBreakTouchCount() {
    ++BreakTouchCount_;
    BreakTouchTimer_ = nimbo::Sta::getTimeSinceEpoch();
}

// Lifts one block. From two blocks, the first call leaves one and keeps the timer, and the second
// leaves none and clears it. A surplus call stays at zero, so it cannot cancel a later block.
void GameModel::subBreakTouchCount() {
    const int before = BreakTouchCount_;
    BreakTouchCount_ = std::max(BreakTouchCount_ - 1, 0);
    if (before < 2) {
        BreakTouchTimer_ = 0;
    }
}

bool GameModel::canOperator() const {
    return BreakTouchCount_ < 1 && !IsGameOver_;
}

// Adds collected items, summing in 64 bits so that a large count cannot overflow before the clamp.
// With a target of 20, 18 plus 5 is held at 20 and wins the game. A negative count lowers the
// progress to no less than zero but does not take back a win.
void GameModel::addCollectNum(int count) {
    const int64_t low = std::min(ChallengeTarget_, 0);
    const int64_t high = std::max(ChallengeTarget_, 0);
    CollectedChallenge_ = static_cast<int32_t>(std::clamp(int64_t{CollectedChallenge_} + count, low, high));
    if (CollectedChallenge_ >= ChallengeTarget_) {
        IsGameWin_ = true;
    }
}

// Loads the tables when none are held. If loading yields nothing the map stays empty, the next
// call tries again, and getInitTables falls back to random digits.
void GameModel::initMapTables() {
    if (mapTables_.empty()) {
        mapTables_ = board::loadMapTables();
    }
}

// Draws the library for the current stage. Collect games, the tutorial and the other excluded
// modes leave MapLibId_ as it is; for collect games getInitTables picks the library instead.
void GameModel::updateMapLib() {
    if (CollectType_ != kCollectNone || ShouldGuide_ || IsChallenge_ || isPostCardActivity() ||
        IsScoreTargetStage_) {
        return;
    }
    if (IsStageTargetStage_ && playerData()->getStageTargetIndex() < 2) {
        return;
    }
    if (PlayRound_ == 0 && StageLevel_ == 1) {
        MapLibId_ = kFirstGameLib;
        return;
    }
    // Stage-target and normal games progress through the libraries separately, so each has its own
    // stored offset.
    const int offset = IsStageTargetStage_ ? playerData()->getGameTargetMapLibOffset()
                                           : playerData()->getGameNormalMapLibOffset();
    MapLibId_ = board::drawMapLib(StageLevel_, offset);
}

// Returns the digits of the starting board and records in InitMapLibId_ and InitTableId_ where
// they came from, for the round events.
std::vector<int32_t> GameModel::getInitTables() {
    std::vector<int32_t> digits;
    engine::Random& random = *engine::Random::getInstance();
    if (!mapTables_.empty()) {
        int lib = MapLibId_;
        if (CollectType_ != kCollectNone) {
            lib = board::collectMapLib(playerData()->getSpecialGameMapLibOffset());
            MapLibId_ = lib;
        }
        InitMapLibId_ = lib;
        auto append = [&](const std::vector<InitMapTableData>& tables, size_t count) {
            // count must be at least 1 and no more than the number of tables; both callers check
            // for an empty library first.
            const InitMapTableData& table = tables[random.index(count)];
            digits.insert(digits.end(), table.digits.begin(), table.digits.end());
            InitTableId_ = table.tableId;
        };
        const bool plainGame = !ShouldGuide_ && !IsChallenge_ && !isPostCardActivity() &&
                               !IsScoreTargetStage_ && !IsStageTargetStage_;
        // A player without a finished game gets one of the first tables of library 1, whatever
        // MapLibId_ says.
        if (plainGame && playerData()->getPlayTimes() <= 0 && StageLevel_ <= 1) {
            InitMapLibId_ = kFirstGameLib;
            const auto first = mapTables_.find(kFirstGameLib);
            if (first != mapTables_.end() && !first->second.empty()) {
                append(first->second, std::min(first->second.size(), kFirstGameTables));
            }
        } else {
            const auto library = mapTables_.find(lib);
            // The three tables are drawn independently and joined end to end, so the same one can
            // come up twice. InitTableId_ keeps the id of the last.
            const int picks = isCollectLeafOrBubble() ? 3 : 1;
            for (int i = 0; i < picks && library != mapTables_.end() && !library->second.empty(); ++i) {
                append(library->second, library->second.size());
            }
        }
    }
    // Reached when no tables are loaded, the library is missing or empty, or the drawn table holds
    // no digits. The board is then filled at random to the configured rows and columns.
    if (digits.empty()) {
        digits = board::randomDigits(getMapInitRowCfg(), getColCfg(), random);
    }
    return digits;
}

// Moves the stored offset on for the next game. The normal offset follows the stage reached, the
// target offset follows whether the game was won.
void GameModel::updateMapLibOffset() {
    if (CollectType_ != kCollectNone || ShouldGuide_ || IsChallenge_ || isPostCardActivity() ||
        IsScoreTargetStage_) {
        return;
    }
    if (IsStageTargetStage_) {
        if (playerData()->getStageTargetIndex() >= 2) {
            playerData()->setGameTargetMapLibOffset(
                board::nextTargetLibOffset(playerData()->getGameTargetMapLibOffset(), IsGameWin_));
        }
        return;
    }
    playerData()->setGameNormalMapLibOffset(
        board::nextNormalLibOffset(playerData()->getGameNormalMapLibOffset(), StageLevel_));
}

void GameModel::updateSpecialLibOffset() {
    if (CollectType_ != kCollectNone) {
        playerData()->setSpecialGameMapLibOffset(
            board::nextCollectLibOffset(playerData()->getSpecialGameMapLibOffset(), IsGameWin_));
    }
}

// Finds what the game has to collect, by date for a daily challenge and by level for a postcard
// activity. A config of type none returns early and leaves ChallengeTarget_ at the zero set by
// initChallengeData.
void GameModel::initCollectData() {
    CollectType_ = kCollectNone;
    int entry = 0;
    if (IsChallenge_) {
        entry = board::challengeEntry(ChallengeMonth_, ChallengeDay_);
    } else if (isPostCardActivity()) {
        entry = ActivityManager::instance()->getPlayId(ActivityLevelId_);
    } else {
        return;
    }
    const board::CollectBoardConfig& config = board::collectBoardConfig(entry);
    collectConfigIndex_ = board::clampCollectEntry(entry);
    CollectType_ = static_cast<GameCollectType>(config.type);
    if (CollectType_ == kCollectNone) {
        return;
    }
    ChallengeTarget_ = config.target;
    collectItems_ = board::collectItemsOf(config, getColCfg());
}

// Picks the lowest best above zero as the first record to beat. With 900 for all time and year,
// 500 for month and week and 0 for today, the month is chosen: ties keep the longer period and the
// empty day is skipped. If no best is above zero, both fields keep their reset values.
void GameModel::initBestScoreType() {
    float lowest = best(kBestScoreAllTime);
    for (int t = kBestScoreAllTime; t >= kBestScoreToday; --t) {
        const float value = best(t);
        if (value > 0.0f) {
            if (value < lowest) {
                NowBestScoreType_ = static_cast<GameBestScoreType>(t);
                lowest = value;
            }
            StageLimBreakType_ = NowBestScoreType_;
        }
    }
}

void GameModel::addScore(float points) {
    Score_ += points;
    // Challenges and activities other than the match raise the score but leave the period records
    // alone.
    if (IsChallenge_ || (IsActivityMode_ && ActivityManager::instance()->getType() != kActivityMatch)) {
        return;
    }
    bool passed = false;
    for (int t = kBestScoreAllTime; t >= kBestScoreToday; --t) {
        // Read before the store on the next line, since the comparison needs the best from before
        // these points.
        const float old = best(t);
        playerData()->setGameBestScoreByType(t, Score_);
        // Counting starts at the period being chased. Once that one is beaten, the shorter periods
        // below it are checked as well.
        if (Score_ > old && (t == NowBestScoreType_ || passed)) {
            passed = true;
            if (StageLimBreakType_ != kNoBestScoreType && StageLimBreakType_ <= t) {
                IsBreakBestScore_ = true;
            }
        }
    }
    if (!passed) {
        return;
    }
    // Chooses the next record to chase: the lowest best still above the score, or all time if
    // there is none. With bests of 900, 900, 800, 600 and 600 from all time down to today and a
    // score of 600, it is the month's 800.
    NowBestScoreType_ = kBestScoreAllTime;
    float lowest = best(kBestScoreAllTime);
    for (int t = kBestScoreAllTime; t >= kBestScoreToday; --t) {
        const float value = best(t);
        if (value < lowest && value > Score_) {
            NowBestScoreType_ = static_cast<GameBestScoreType>(t);
            lowest = value;
        }
    }
}

// Hands over a record noted by addScore. The flag is cleared on reading, so one break returns true
// once; BreakBestScoreType_ keeps the period for the text and image getters.
bool GameModel::updateBestScore() {
    const bool broken = IsBreakBestScore_;
    IsBreakBestScore_ = false;
    if (broken) {
        BreakBestScoreType_ = StageLimBreakType_;
        if (BreakBestScoreType_ == kBestScoreAllTime) {
            BreakHistoryBest_ = true;
        } else if (BreakBestScoreType_ == kBestScoreToday) {
            BreakDailyBest_ = true;
        }
        // Past the all-time record nothing is left to beat, and this value stops addScore from
        // raising the flag again.
        StageLimBreakType_ = StageLimBreakType_ == kBestScoreAllTime ? kNoBestScoreType : NowBestScoreType_;
    }
    return broken;
}

std::string GameModel::getBreakBestShowString() const {
    return periodKey(kNewBestKeys, BreakBestScoreType_);
}

std::string GameModel::getBreakBestImgPath() const {
    // The images are numbered from 1, so type 2 loads 3.png. The clamp turns -1 into the first
    // image.
    return fmt::format("{}bestScore/{}.png", kImagePrefix, std::clamp<int>(BreakBestScoreType_, 0, 4) + 1);
}

std::string GameModel::getNowBestShowString() const {
    return periodKey(kPeriodBestKeys, NowBestScoreType_);
}

bool GameModel::ShouldShowStageScore() const {
    return Score_ < best(NowBestScoreType_);
}

// Finds the period with the longest stage time. All time is the starting value, and a shorter
// period replaces it only when strictly longer, so ties keep the longer period.
int GameModel::getNowBestStageTimeType() const {
    int type = kBestScoreAllTime;
    double longest = playerData()->getStageBestTimeByType(kBestScoreAllTime);
    for (int t = kBestScoreYear; t >= kBestScoreToday; --t) {
        const double seconds = playerData()->getStageBestTimeByType(t);
        if (seconds > 0.0 && seconds > longest) {
            type = t;
            longest = seconds;
        }
    }
    return type;
}

std::string GameModel::getNowBestStageTimeString() const {
    return periodKey(kPeriodBestKeys, getNowBestStageTimeType());
}

GameEventBaseData GameModel::TaGetGameBaseEventData() const {
    GameDataService* player = playerData();
    ActivityManager* activity = ActivityManager::instance();
    // Each count includes the running game when it is of that kind.
    const bool activityGame = !ShouldGuide_ && IsActivityMode_;
    const bool commonGame = !ShouldGuide_ && !IsChallenge_ && !IsActivityMode_;
    // Both the player's own switch and the manager must agree; otherwise the event carries id 0.
    const bool activityOpen = player->getActiveGameOpen() && activity->getIsOpen();
    return GameEventBaseData(player->getPlayTimes() + (ShouldGuide_ ? 0 : 1),
                             player->getCommonGameTotalCount() + (commonGame ? 1 : 0),
                             player->getChallengeTimes() + (IsChallenge_ ? 1 : 0),
                             player->getActivityGameTotalCount() + (activityGame ? 1 : 0), TaGetGameMode(),
                             activityOpen, activityOpen ? activity->getID() : 0, std::string(), CollectType_);
}

// A match game is reported as common here, although the base data counts it among the activity
// games.
std::string GameModel::TaGetGameMode() const {
    if (ShouldGuide_) {
        return TAData::GameModeGuide;
    }
    if (IsChallenge_) {
        return TAData::GameModeChallenge;
    }
    return isPostCardActivity() ? TAData::GameModeActivity : TAData::GameModeCommon;
}

void GameModel::TaRoundGameStart() {
    if (ShouldGuide_) {
        return;
    }
    GameDataService* player = playerData();
    if (isNormalGameMode()) {
        player->addStartStageLevelTimes();
        if (StageLevel_ > 1) {
            // Reaching a stage above 1 means the one before it was cleared, so that round is
            // counted as ended now.
            player->addEndStageLevelTimes();
        }
        const int started = player->getStartStageLevelTimes();
        const int ended = player->getEndStageLevelTimes();
        TAData::User::SetGroup& properties = TAData::getInstance()->user.setGroup;
        properties.total_start_round.setValue(started);
        properties.total_end_round.setValue(ended);
        // Keeps the division away from zero. Four starts and three ends give 0.75.
        if (started > 0 && ended > 0) {
            properties.round_winnum.setValue(static_cast<float>(ended) / static_cast<float>(started));
        }
    }
    TAData::SendEventRoundStart(player->getPlayerLevel(), TaGetGameBaseEventData(), StageLevel_,
                                InitTableId_);
    // Snapshots of the running totals. TaRoundGameFinish subtracts them to report what this round
    // alone used, so this method must run at the start of each round.
    RoundStartUseTipCnt_ = UseTipsCnt_;
    RoundOperatorTimes_ = OperateTimes_;
    RoundCostTime_ = PlayTime_;
    RoundRebornTimes_ = ResueCnt_;
}

// Reports the round just played. For a cleared round StageLevel_ must already have moved on: at
// stage 4 the event names stage 3.
void GameModel::TaRoundGameFinish(bool notCleared) {
    if (ShouldGuide_) {
        return;
    }
    GameDataService* player = playerData();
    TAData::SendEventRoundFinish(
        player->getPlayerLevel(), TaGetGameBaseEventData(), notCleared ? StageLevel_ : StageLevel_ - 1,
        InitTableId_, true, LeftAddCnt_, player->getGamePropTipsNum(), UseTipsCnt_ - RoundStartUseTipCnt_,
        OperateTimes_ - RoundOperatorTimes_, PlayTime_ - RoundCostTime_, ResueCnt_ - RoundRebornTimes_);
}

void GameModel::TaEventGuide(int state) {
    TAData::SendEventGuide(playerData()->getPlayerLevel(), GuideStep_ + 1, state);
}

void GameModel::gameStart() {
    IsGameStart_ = true;
    GameDataService* player = playerData();
    player->setGameStartTimes(player->getGameStartTimes() + 1);
    if (!IsChallenge_ && !isPostCardActivity()) {
        nimbo::OrvaneSta::getInstance()->onPlayLevel(levelOfStatistics(), nullptr);
    }
    if (IsScoreTargetStage_) {
        // Index 0 asks for 30 and index 1 for 100. The number has to be set before the start event
        // below, which carries it.
        static const int kScoreTargets[] = {30, 100};
        const int index = player->getScoreTargetIndex();
        scoreTargetNumber_ = index >= 0 && index < 2 ? kScoreTargets[index] : 0;
    }
    TAData::SendEventGameStart(player->getPlayerLevel(), TaGetGameBaseEventData(), scoreTargetNumber_,
                               GameStartType_);
}

// Sends the finish event. Leaving by home or retry decides the text before any challenge result is
// looked at.
void GameModel::TAEventGameFinish(GameEndType end) {
    GameDataService* player = playerData();
    std::string endText;
    if (end == kGameEndHome) {
        endText = "home";
    } else if (end == kGameEndRetry) {
        endText = "retry";
    } else if (IsChallenge_) {
        endText = CollectedChallenge_ < ChallengeTarget_ ? "daily_lose" : "daily_win";
    } else {
        endText = "complete";
    }
    // gameOver moves the offsets only after this call, so the event carries the one this game was
    // played with.
    int offset = 0;
    if (ShouldGuide_ || IsChallenge_ || isPostCardActivity()) {
        offset = 0;
    } else if (IsScoreTargetStage_ || IsStageTargetStage_) {
        offset = player->getGameTargetMapLibOffset();
    } else {
        offset = player->getGameNormalMapLibOffset();
    }
    // The bests are read now, with this game's score already counted in them.
    TAData::SendEventGameFinish(
        player->getPlayerLevel(), TaGetGameBaseEventData(), offset, scoreTargetNumber_, end == kGameEndNormal,
        ResueCnt_, OperateTimes_, wholeSeconds(PlayTime_), Score_, best(kBestScoreAllTime),
        best(kBestScoreToday), BuyRebornFree_, BuyRebornVideo_, BuyRebornCoin_, BuyPropTipsVideo_,
        BuyPropTipsCoin_, endText, StageLevel_, ShowComboTimes_, LeftNumberNum_,
        bestPeriodName(BreakBestScoreType_), player->getBreakBestByType(kBestScoreAllTime),
        player->getBreakBestByType(kBestScoreMonth), player->getBreakBestByType(kBestScoreWeek),
        player->getBreakBestByType(kBestScoreToday), safenumbers::toInt(best(kBestScoreMonth)),
        safenumbers::toInt(best(kBestScoreWeek)), UseAddCnt_, UseTipsCnt_);
}

// The tutorial is level 1 and the first real game, with none finished, is level 2. Start and end
// events agree only while the play count is unchanged, so gameOver reports before raising it.
int GameModel::levelOfStatistics() const {
    return ShouldGuide_ ? 1 : playerData()->getPlayTimes() + 2;
}

std::string GameModel::levelEndStatisticsExtra() const {
    if (ShouldGuide_) {
        return std::string();
    }
    // Doubled braces are fmt's escape for single ones. A game of 90 seconds that reached stage 3
    // gives {"remain_life":90,"big_block_num":3}.
    return fmt::format(R"({{"remain_life":{},"big_block_num":{}}})", wholeSeconds(PlayTime_), StageLevel_);
}

void GameModel::handleLevelEndStatistics() {
    const int level = levelOfStatistics();
    const std::string extra = levelEndStatisticsExtra();
    nimbo::OrvaneSta::getInstance()->onLevelEnd(level, true, 0, extra.c_str());
    StaMgr::onEventLevelPassed(level);
    StaMgr::onEventLevelEnd();
}

void GameModel::gameOver() {
    GameDataService* player = playerData();
    IsGameOver_ = true;
    if (!IsGameWin_) {
        TaRoundGameFinish(true);
    }
    // Must precede the counter updates below: TaGetGameBaseEventData adds 1 for the running game,
    // which would otherwise be counted twice.
    TAEventGameFinish(kGameEndNormal);
    if (ShouldGuide_) {
        // The tutorial is not counted as a game.
        player->SetGuided(true);
        handleLevelEndStatistics();
        return;
    }
    if (IsChallenge_) {
        recordChallengeEnd();
    } else {
        if (IsActivityMode_) {
            player->setActivityGameTotalCount(player->getActivityGameTotalCount() + 1);
        } else {
            player->setCommonGameTotalCount(player->getCommonGameTotalCount() + 1);
        }
        handleLevelEndStatistics();
    }
    // Collect games move the special offset and the others may move a map offset; the tests on
    // CollectType_ keep one game from moving both.
    updateSpecialLibOffset();
    updateMapLibOffset();
    player->setPlayTimes(player->getPlayTimes() + 1);
    player->addTotalGameTime(PlayTime_);
    // Read after the increment, so this game is included: the second finished game can open the
    // activities and the third the daily challenge.
    const int finished = player->getPlayTimes();
    const bool scoreTarget = player->isScoreTargetVilid();
    if (!player->getChallengeGameOpen() && finished >= 3 && !scoreTarget) {
        player->setChallengeGameOpen(true);
    }
    if (!player->getActiveGameOpen() && finished >= 2 && !scoreTarget) {
        player->setActiveGameOpen(true);
        // The timed activities are switched on: the manager looks at its calendar again.
        ActivityManager::instance()->openActivity();
    }
}

void GameModel::recordChallengeEnd() {
    GameDataService* player = playerData();
    StatisticsMgr* statistics = StatisticsMgr::getInstance();
    const int year = ChallengeYear_;
    const int month = ChallengeMonth_;
    const int day = ChallengeDay_;
    const nimbo::Sta::Date today =
        nimbo::Sta::localDate(safenumbers::toSeconds(nimbo::Sta::getTimeSinceEpoch()));
    const bool isToday = today.year == year && today.month == month && today.day == day;
    if (IsGameWin_) {
        // Asked before setChallengeData marks the day below, so winning the same day again adds no
        // counters or trophies.
        if (!statistics->getIsChallenge(year, month, day)) {
            addToCounter(kDaysWon);
            if (isToday) {
                addToCounter(kWonOnTheDay);
            }
            // The month's wins before this one decide the trophy.
            const int wins = statistics->getChallengeCount(year, month);
            if (wins == 19) {
                addToCounter(kTrophies);
                addToCounter(kTwentiethWins);
            } else if (wins == 9) {
                // The count excludes this win, so 9 means the tenth win, and 29 in a month of 30
                // days completes the month.
                addToCounter(kTrophies);
                addToCounter(kTenthWins);
            } else if (wins == calendar::getMonthAllDay(year, month) - 1) {
                addToCounter(kTrophies);
                addToCounter(kFullMonths);
            }
            TAData::getInstance()->user.setGroup.awards_challenge.setValue(
                player->getChallengeData(kTrophies));
        }
        statistics->setChallengeData(year, month, day, true);
        player->setDailyGoalsPlayChallengeTimes(player->getDailyGoalsPlayChallengeTimes() + 1);
    }
    player->setChallengeTimes(player->getChallengeTimes() + 1);
    if (IsGameWin_) {
        player->setChallengeWins(player->getChallengeWins() + 1);
    }
    const int plays = player->getChallengeTimes();
    TAData* analytics = TAData::getInstance();
    analytics->user.setGroup.total_challenge.setValue(plays);
    analytics->common.challenge_stage.setValue(plays);
    // plays already includes this game, so it is not zero. Three wins in four plays give 0.75.
    analytics->common.challenge_win_rate.setValue(static_cast<float>(player->getChallengeWins()) /
                                                  static_cast<float>(plays));
    TAData::SendEventDailyChallenge(player->getPlayerLevel(),
                                    ZTUtils::LocalDateToTimeStamp(year, month, day, 0, 0, 0), isToday);
}

// Returns the percentage of players beaten and the play time in seconds. Without a positive play
// time the percentage is 1.
std::pair<float, float> GameModel::getGameFightData() const {
    const float seconds = PlayTime_;
    if (seconds <= 0.0f) {
        return {1.0f, seconds};
    }
    for (const BeatPercentRow& row : kBeatPercent) {
        if (row.lowerMinutes * 60.0f < seconds) {
            // The share is measured against the whole upper bound. 450 seconds fall in the row
            // from 7 to 8 minutes: 1 - 450 / 480 is 0.0625, which gives 80 + 5 * 0.0625, or
            // 80.3125.
            const float share = 1.0f - seconds / (row.upperMinutes * 60.0f);
            return {row.lowPercent + (row.highPercent - row.lowPercent) * share, seconds};
        }
    }
    return {1.0f, seconds};
}

// Ignores an index outside the four flags and a value other than 0 or 1.
void GameModel::setComboShow(int index, int value) {
    if (index >= 0 && index < 4 && (value == 0 || value == 1)) {
        comboFlags_[static_cast<size_t>(index)] = value;
    }
}

int GameModel::getRowCfg() const {
    return ShouldGuide_ ? board::kTutorialRows : kRows;
}

int GameModel::getColCfg() const {
    return ShouldGuide_ ? board::kTutorialColumns : kColumns;
}

// Sets the size of a randomly filled board: nine rows on the first stage of the three listed
// collect types, three rows otherwise.
int GameModel::getMapInitRowCfg() const {
    const bool collectsItems =
        CollectType_ == kCollectLeaves || CollectType_ == kCollectBubbles || CollectType_ == kCollectFlowers;
    return collectsItems && StageLevel_ <= 1 ? 9 : 3;
}

int GameModel::getMapPageRowCfg() const {
    // A page height set at run time overrides the defaults, and getMapSize follows it.
    if (ResizePageRow_ >= 1) {
        return ResizePageRow_;
    }
    return ShouldGuide_ ? 3 : 12;
}

engine::Size GameModel::getNumberCubeSize() const {
    return engine::Size(kCubeWidth, kCubeHeight);
}

engine::Size GameModel::getMapSize() const {
    return engine::Size(ShouldGuide_ ? 363.33334f : 654.0f,
                        static_cast<float>(getMapPageRowCfg()) * kCubeHeight);
}

bool GameModel::isPostCardActivity() const {
    return IsActivityMode_ && ActivityManager::instance()->getType() == kActivityPostcard;
}

// A match game still counts as normal here, and so does a stage-target game, which
// getIsCommonStage leaves out.
bool GameModel::isNormalGameMode() const {
    const bool activityGame = IsActivityMode_ && ActivityManager::instance()->getType() != kActivityMatch;
    return !ShouldGuide_ && !IsChallenge_ && !activityGame && !IsScoreTargetStage_;
}

bool GameModel::getNeedTaCommonData() const {
    return !ShouldGuide_ && !IsChallenge_ && !isPostCardActivity();
}

// Turns a running level number into one within its group, for groups of 9, 9 and 16. Level 10
// becomes 1, level 25 becomes 16 and then 7, and level 35 goes through 26 and 17 to 1.
int GameModel::getActivityShowLevel() const {
    if (ActivityManager::instance()->getType() != kActivityPostcard) {
        return 0;
    }
    int level = ActivityLevelId_;
    if (level > 9) {
        level -= 9;
    }
    if (level > 9) {
        level -= 9;
    }
    if (level > 16) {
        level -= 16;
    }
    return level;
}

bool GameModel::getIsCommonStage() const {
    return !ShouldGuide_ && !IsChallenge_ && !isPostCardActivity() && !IsScoreTargetStage_ &&
           !IsStageTargetStage_;
}

// The leading 1 or 0 keeps activity and challenge keys apart. Level 3 of activity 12 gives 1_12_3.
std::string GameModel::getCollectLibKey() const {
    if (IsActivityMode_) {
        return fmt::format("{}_{}_{}", 1, ActivityManager::instance()->getID(), ActivityLevelId_);
    }
    return fmt::format("{}_{}_{}_{}", 0, ChallengeYear_, ChallengeMonth_, ChallengeDay_);
}

// Builds the icon for the game's collect type and starts its animation; unlisted states use the
// default one. Other types return null, so callers must check.
engine::Node* GameModel::getChallengeIconAni(int state) const {
    std::string folder;
    std::string animation;
    bool loop = true;
    switch (CollectType_) {
        case kCollectLeaves:
            folder = "spines/shuye";
            animation = state == 1 ? "shuye_2" : "shuye_1";
            break;
        case kCollectBubbles:
            folder = "spines/paopao";
            animation = state == 2 ? "paopao_2" : state == 3 ? "paopao_3" : "paopao_1";
            break;
        case kCollectFlowers:
            folder = "spines/huahua";
            // State 1 of the flowers plays through once, while the other icons loop.
            loop = state != 1;
            animation = state == 1 ? "hua2_2" : "hua1_2";
            break;
        default:
            return nullptr;
    }
    engine::SkeletonNode* icon = engine::SkeletonNode::create(folder + ".json", folder + ".atlas", 1.0f);
    icon->playAnimation(0, animation, loop);
    return icon;
}
