#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/GameDataService.h"
#include "board/CollectItemData.h"
#include "board/GameCollectType.h"
#include "board/GameEndType.h"
#include "board/GameEventBaseData.h"
#include "board/MapTables.h"
#include "engine/math/Size.h"

namespace engine {
class Node;
}

// The reset column of a field that initGameData sets by a rule of its own.
struct GameModelNoReset {};
constexpr GameModelNoReset kNoReset{};

// The running game's fields, one row each: name, type, whether it has a setter (GS) or only a getter
// (G), and the value initGameData gives it at the start of every game (kNoReset: set there by a rule
// of its own, or kept from game to game). The virtual accessors and the members are generated from
// this list in this order.
#define GAME_MODEL_FIELDS(X)                                      \
    X(ShouldGuide, bool, G, kNoReset)                             \
    X(GuideIndex, int32_t, GS, 0)                                 \
    X(GuideStep, int32_t, GS, 0)                                  \
    X(IsGameStart, bool, GS, false)                               \
    X(IsOperateStart, bool, GS, false)                            \
    X(OperateTimes, int32_t, GS, 0)                               \
    X(IsGameOver, bool, GS, false)                                \
    X(IsGameWin, bool, GS, false)                                 \
    X(PlayTime, float, GS, 0)                                     \
    X(Score, float, GS, 0)                                        \
    X(ResueCnt, int32_t, GS, 0)                                   \
    X(PlayRound, int32_t, GS, kNoReset)                           \
    X(StageLevel, int32_t, GS, 1)                                 \
    X(MergeCount, int32_t, GS, 0)                                 \
    X(CreateCubeCount, int32_t, GS, 0)                            \
    X(ResizePageRow, int32_t, GS, 0)                              \
    X(BreakTouchCount, int32_t, GS, 0)                            \
    X(BreakTouchTimer, double, GS, 0)                             \
    X(RemindTimer, float, GS, 0)                                  \
    X(RemindCD, float, GS, kNoReset)                              \
    X(IsScoreTargetStage, bool, GS, kNoReset)                     \
    X(IsStageTargetStage, bool, GS, kNoReset)                     \
    X(BreakHistoryBest, bool, GS, false)                          \
    X(BreakDailyBest, bool, GS, false)                            \
    X(LastHistoryBestScore, float, GS, kNoReset)                  \
    X(LastDailyBestScore, float, GS, kNoReset)                    \
    X(NowBestScoreType, GameBestScoreType, GS, kBestScoreAllTime) \
    X(BreakBestScoreType, GameBestScoreType, GS, -1)              \
    X(IsBreakBestScore, bool, GS, false)                          \
    X(StageLimBreakType, GameBestScoreType, GS, -1)               \
    X(LeftAddCnt, int32_t, GS, 5)                                 \
    X(UseAddCnt, int32_t, GS, 0)                                  \
    X(UseTipsCnt, int32_t, GS, 0)                                 \
    X(BuyChangeCnt, int32_t, GS, 0)                               \
    X(IsTiping, bool, GS, false)                                  \
    X(RoundStartUseTipCnt, int32_t, GS, 0)                        \
    X(MapLibId, int32_t, GS, kNoReset)                            \
    X(InitMapLibId, int32_t, GS, kNoReset)                        \
    X(InitTableId, int32_t, GS, 0)                                \
    X(IsChallenge, bool, G, kNoReset)                             \
    X(IsChallengeGuide, bool, GS, kNoReset)                       \
    X(ShowChallengeGuideAni, bool, GS, kNoReset)                  \
    X(ChallengeYear, int32_t, G, kNoReset)                        \
    X(ChallengeMonth, int32_t, G, kNoReset)                       \
    X(ChallengeDay, int32_t, G, kNoReset)                         \
    X(ChallengeTarget, int32_t, G, kNoReset)                      \
    X(DayHaveCrow, bool, G, kNoReset)                             \
    X(CollectType, GameCollectType, GS, kCollectNone)             \
    X(CollectedChallenge, int32_t, GS, kNoReset)                  \
    X(IsActivityMode, bool, GS, kNoReset)                         \
    X(ActivityLevelId, int32_t, GS, kNoReset)                     \
    X(IsGetActReward, bool, GS, false)                            \
    X(StarStatus, int32_t, GS, 0)                                 \
    X(BoxStatus, int32_t, GS, 0)                                  \
    X(StarRound, int32_t, G, kNoReset)                            \
    X(PrizeShowRound, int32_t, GS, kNoReset)                      \
    X(GameStageTargetNum, int32_t, GS, kNoReset)                  \
    X(GameStartType, std::string, GS, kNoReset)                   \
    X(RoundOperatorTimes, int32_t, GS, 0)                         \
    X(RoundCostTime, float, GS, 0)                                \
    X(RoundRebornTimes, int32_t, GS, 0)                           \
    X(LeftNumberNum, int32_t, GS, 0)                              \
    X(ShowComboTimes, int32_t, GS, 0)                             \
    X(BuyRebornFree, int32_t, GS, 0)                              \
    X(BuyRebornVideo, int32_t, GS, 0)                             \
    X(BuyRebornCoin, int32_t, GS, 0)                              \
    X(BuyPropTipsVideo, int32_t, GS, 0)                           \
    X(BuyPropTipsCoin, int32_t, GS, 0)

// The state of the one running game: its kind, round and score, counters, collect target and the
// board's geometry. Filled by initGameData at the start of every game; read and written by the board
// and the game scene through the accessors. Engine thread only.
class GameModel {
public:
    static GameModel* getInstance();
    static GameModel* instance;

#define GAME_MODEL_GETTER(name, type) \
    virtual type get##name() const {  \
        return name##_;               \
    }
#define GAME_MODEL_ACCESSOR_G(name, type) GAME_MODEL_GETTER(name, type)
#define GAME_MODEL_ACCESSOR_GS(name, type) \
    GAME_MODEL_GETTER(name, type)          \
    virtual void set##name(type value) {   \
        name##_ = value;                   \
    }
#define GAME_MODEL_ACCESSOR(name, type, kind, reset) GAME_MODEL_ACCESSOR_##kind(name, type)
    GAME_MODEL_FIELDS(GAME_MODEL_ACCESSOR)
#undef GAME_MODEL_ACCESSOR
#undef GAME_MODEL_ACCESSOR_GS
#undef GAME_MODEL_ACCESSOR_G
#undef GAME_MODEL_GETTER

    // Does nothing; the game starts through initGameData.
    void init() {}
    void initGameData();

    // Whether a result layer has settled this game's end (gameflow/ResultSettlement); false again as
    // each game starts.
    bool getResultSettled() const {
        return resultSettled_;
    }
    void setResultSettled(bool settled) {
        resultSettled_ = settled;
    }

    // Input lock: the board takes no tap while it is held.
    void addBreakTouchCount();
    void subBreakTouchCount();
    bool canOperator() const;

    void addOperateTimes() {
        ++OperateTimes_;
    }
    // Collect progress, kept between 0 and the target; reaching the target wins the game.
    void addCollectNum(int count);

    // The deal. The tables are read once per process, and again at the next game start while none
    // could be read. The library is drawn at the start of a game and of every round.
    void initMapTables();
    void updateMapLib();
    // The digits of the next board in reading order; sets the library and table it came from.
    std::vector<int32_t> getInitTables();
    // The adaptive library offsets at the end of a game: the normal and target ones, and the
    // collect games' own.
    void updateMapLibOffset();
    void updateSpecialLibOffset();
    // Forgets the loaded tables, so that the next initMapTables reads the asset again (a benchmark
    // measures a cold deal with it).
    void dropMapTables() {
        mapTables_.clear();
    }

    // The collect target of a daily challenge or a postcard game, chosen at the start of the game.
    void initCollectData();

    // The best-score chase: the target period, the points of each pair raising every period's best,
    // and the announcement of a broken best, once per period and in order.
    void initBestScoreType();
    void addScore(float points);
    // Whether a break waits to be announced (BreakBestScoreType tells which); it is consumed. A break
    // of the all-time or the day's best also raises that period's new-best flag for the rest of the game.
    bool updateBestScore();
    std::string getBreakBestShowString() const;
    std::string getBreakBestImgPath() const;
    std::string getNowBestShowString() const;
    bool ShouldShowStageScore() const;
    int getNowBestStageTimeType() const;
    std::string getNowBestStageTimeString() const;

    std::vector<int> getComboShow() const {
        return comboFlags_;
    }
    void setComboShow(int index, int value);

    // Board geometry.
    static constexpr float kCubeWidth = 72.666664f;
    static constexpr float kCubeHeight = 72.5f;
    // The grid of every game but the tutorial.
    static constexpr int kRows = 96;
    static constexpr int kColumns = 9;
    int getRowCfg() const;
    int getColCfg() const;
    int getMapInitRowCfg() const;
    int getMapPageRowCfg() const;
    engine::Size getNumberCubeSize() const;
    engine::Size getMapSize() const;

    // Kinds of game.
    bool isCollectMode() const {
        return CollectType_ != kCollectNone;
    }
    bool isCollectLeafOrBubble() const {
        return CollectType_ == kCollectLeaves || CollectType_ == kCollectBubbles;
    }
    bool isCollectFlower() const {
        return CollectType_ == kCollectFlowers;
    }
    bool isCollectTargetScore() const {
        return CollectType_ == kCollectTargetScore;
    }
    bool isModeHaveAddProp() const {
        return CollectType_ == kCollectNone || CollectType_ == kCollectTargetScore;
    }
    bool isPostCardActivity() const;
    bool isNormalGameMode() const;
    bool getNeedTaCommonData() const;
    int getActivityShowLevel() const;

    // Members kept for screens this build does not have.
    void initChallengeData();
    void initIsScoreTargetStage();
    void initIsStageTargetStage();
    bool isCollectWin() const {
        return CollectedChallenge_ >= ChallengeTarget_;
    }
    bool isStarCollected() const {
        return StarStatus_ > 1;
    }
    bool isFlowerChallenge() const {
        return IsChallenge_ && CollectType_ == kCollectFlowers;
    }
    bool getIsCommonStage() const;
    std::vector<std::vector<int>> getChallengeCfg() const {
        return challengeConfig_;
    }
    std::string getCollectLibKey() const;

    // Analytics of the running game: the common part of its events, and the events the board sends
    // as boards are dealt and the tutorial goes on.
    GameEventBaseData TaGetGameBaseEventData() const;
    std::string TaGetGameMode() const;
    void TaRoundGameStart();
    // The round that ended: a cleared board replaced (false) or a game lost (true).
    void TaRoundGameFinish(bool notCleared);
    void TaEventGuide(int state);

    // The game begins: its start count, the level start statistics and the game-start event.
    void gameStart();
    // The game-finish event for a game played to its end, replayed or left for the hall.
    void TAEventGameFinish(GameEndType end);
    // The extra JSON text of the level end statistics: the play time and the round reached (none in the
    // tutorial).
    std::string levelEndStatisticsExtra() const;
    // The game has ended: its events, level statistics and the permanent records of the player (game
    // counts, the daily challenge's counts and trophies, the deal's offsets, the play time, the
    // activity switch). The tutorial only marks itself done.
    void gameOver();
    // The share of players this game's play time beats, in percent, with the play time in seconds.
    std::pair<float, float> getGameFightData() const;

    std::vector<CollectItemData> getCollectItemDatas() const {
        return collectItems_;
    }
    // The animated icon of this game's collect item; nothing in games without one.
    engine::Node* getChallengeIconAni(int state) const;

    GameModel(const GameModel&) = delete;
    GameModel& operator=(const GameModel&) = delete;

private:
    GameModel();
    virtual ~GameModel() = default;
    // Its reset with the process state.
    static const bool kProcessState;
    // Every field with a value in the reset column takes it.
    void resetFields();
    void recordChallengeEnd();
    void handleLevelEndStatistics();
    int levelOfStatistics() const;

#define GAME_MODEL_MEMBER(name, type, kind, reset) type name##_{};
    GAME_MODEL_FIELDS(GAME_MODEL_MEMBER)
#undef GAME_MODEL_MEMBER

    bool resultSettled_ = false;
    int32_t scoreTargetNumber_ = 0;
    int32_t diffVersion_ = 0;
    int32_t collectConfigIndex_ = 0;
    std::vector<std::vector<int>> challengeConfig_{{0}};
    std::vector<CollectItemData> collectItems_;
    board::MapTables mapTables_;
    std::vector<int> comboFlags_ = std::vector<int>(4, 0);
};
