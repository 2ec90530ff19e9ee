#include "board/GameModel.h"

#include <algorithm>

#include <fmt/format.h>
#include "activity/ActivityManager.h"
#include "app/GameDataService.h"
#include "app/StatisticsMgr.h"
#include "board/GameDelegate.h"
#include "engine/base/Random.h"
#include "engine/widgets/SkeletonNode.h"
#include "remote/VoGameConfig.h"
#include "sdk/stats/Sta.h"

namespace {

constexpr int kActivityPostcard = 0;
constexpr int kActivityMatch = 1;

}  // namespace

GameModel* GameModel::instance = nullptr;

GameModel* GameModel::getInstance() {
    if (!instance) {
        instance = new GameModel();
    }
    return instance;
}

GameModel::GameModel() = default;

void GameModel::initGameData() {
    GameDataService* data = GameDataService::getGameInstance();
    // The score-target and round-target modes stay off: their stored indexes are raised past them.
    if (data->getScoreTargetIndex() < 2) {
        data->setScoreTargetIndex(2);
    }
    if (data->getStageTargetIndex() < 2) {
        data->setStageTargetIndex(2);
    }
    resetFields();
    diffVersion_ = data->GetDiffVersion();
    ShouldGuide_ = data->ShouldGuide();
    PlayRound_ = data->getPlayTimes();
    RemindCD_ = static_cast<float>(VoGameConfig::GetGameRemindCD());

    LastHistoryBestScore_ = static_cast<float>(data->getBestScore());
    LastDailyBestScore_ = static_cast<float>(data->getDailyBestScore());
    // The first best-score target is chosen here by the best-score chase.

    comboFlags_.assign(4, 0);

    engine::Random* random = engine::Random::getInstance();
    StarRound_ = random->intInRange(35, 45);
    PrizeShowRound_ = PlayRound_ > 2 ? random->intInRange(10, 15) : -1;

    GameStartType_ =
        GameDelegate::gameStartType.empty() ? std::string("NewDeal") : GameDelegate::gameStartType;
    GameDelegate::gameStartType.clear();

    ChallengeYear_ = GameDelegate::challengeYear;
    ChallengeMonth_ = GameDelegate::challengeMonth;
    ChallengeDay_ = GameDelegate::challengeDay;
    GameDelegate::challengeYear = 0;
    GameDelegate::challengeMonth = 0;
    GameDelegate::challengeDay = 0;
    IsChallenge_ = !ShouldGuide_ && ChallengeMonth_ >= 1 && ChallengeMonth_ <= 12 && ChallengeDay_ >= 1 &&
                   ChallengeDay_ <= 31;
    initChallengeData();

    IsActivityMode_ = GameDelegate::isActivityGameMode;
    ActivityLevelId_ = GameDelegate::activityLevelId;
    GameDelegate::isActivityGameMode = false;
    GameDelegate::activityLevelId = 0;
    // Every normal game played while a ranking match runs counts for the match.
    ActivityManager* activity = ActivityManager::instance();
    if (!ShouldGuide_ && !IsChallenge_ && activity->getIsOpen() && activity->getType() == kActivityMatch) {
        IsActivityMode_ = true;
    }

    // Challenge and postcard boards choose their collect target here; every other game keeps the reset's
    // none.
    if (CollectType_ != kCollectNone && CollectType_ != kCollectTargetScore) {
        LeftAddCnt_ = 0;
    }

    // The map library of the first board is drawn here by the deal.
    InitMapLibId_ = MapLibId_;

    initIsScoreTargetStage();
    initIsStageTargetStage();
}

namespace {

template <typename T, typename V>
void resetTo(T& field, const V& value) {
    field = static_cast<T>(value);
}

template <typename T>
void resetTo(T&, GameModelNoReset) {}

}  // namespace

void GameModel::resetFields() {
#define GAME_MODEL_RESET(name, type, kind, reset) resetTo(name##_, reset);
    GAME_MODEL_FIELDS(GAME_MODEL_RESET)
#undef GAME_MODEL_RESET
}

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

void GameModel::initIsStageTargetStage() {
    GameDataService* data = GameDataService::getGameInstance();
    IsStageTargetStage_ = !ShouldGuide_ && !IsChallenge_ && !isPostCardActivity() && !IsScoreTargetStage_ &&
                          data->isStageTargetVilid();
    if (IsStageTargetStage_) {
        static const int kRoundTargets[] = {2, 4};
        const int index = data->getStageTargetIndex();
        GameStageTargetNum_ = index >= 0 && index < 2 ? kRoundTargets[index] : 0;
    }
}

void GameModel::addBreakTouchCount() {
    ++BreakTouchCount_;
    BreakTouchTimer_ = nimbo::Sta::getTimeSinceEpoch();
}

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

void GameModel::addCollectNum(int count) {
    const int64_t low = std::min(ChallengeTarget_, 0);
    const int64_t high = std::max(ChallengeTarget_, 0);
    CollectedChallenge_ = static_cast<int32_t>(std::clamp(int64_t{CollectedChallenge_} + count, low, high));
    if (CollectedChallenge_ >= ChallengeTarget_) {
        IsGameWin_ = true;
    }
}

void GameModel::setComboShow(int index, int value) {
    if (index >= 0 && index < 4 && (value == 0 || value == 1)) {
        comboFlags_[static_cast<size_t>(index)] = value;
    }
}

int GameModel::getRowCfg() const {
    return ShouldGuide_ ? 3 : 96;
}

int GameModel::getColCfg() const {
    return ShouldGuide_ ? 5 : 9;
}

int GameModel::getMapInitRowCfg() const {
    const bool collectsItems =
        CollectType_ == kCollectLeaves || CollectType_ == kCollectBubbles || CollectType_ == kCollectFlowers;
    return collectsItems && StageLevel_ <= 1 ? 9 : 3;
}

int GameModel::getMapPageRowCfg() const {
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

bool GameModel::isNormalGameMode() const {
    const bool activityGame = IsActivityMode_ && ActivityManager::instance()->getType() != kActivityMatch;
    return !ShouldGuide_ && !IsChallenge_ && !activityGame && !IsScoreTargetStage_;
}

bool GameModel::getNeedTaCommonData() const {
    return !ShouldGuide_ && !IsChallenge_ && !isPostCardActivity();
}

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

std::string GameModel::getCollectLibKey() const {
    if (IsActivityMode_) {
        return fmt::format("{}_{}_{}", 1, ActivityManager::instance()->getID(), ActivityLevelId_);
    }
    return fmt::format("{}_{}_{}_{}", 0, ChallengeYear_, ChallengeMonth_, ChallengeDay_);
}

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
