/*
 * Gives the game one shared object for reading and changing the player's saved values, along with
 * a few plain members that vanish with the process. Callers fetch it with getGameInstance and then
 * work in pairs: a getter reads a value and its setter replaces it whole. Values kept in several
 * copies take a selector first, such as a period, a box or a material, and getter and setter must
 * be given the same one to meet. GameToolsMgr sends coin counts here too, so coins have a single
 * balance instead of a second one among the props.
 */
#pragma once

#include <string>
#include <vector>

#include "app/BrProp.h"
#include "engine/base/Ref.h"

// The calendar period of a best score: it selects a dated key of the player data.
enum GameBestScoreType : int {
    // The score methods take the period as a plain int. An enumerator converts by itself, so
    // getBreakBestByType(kBestScoreWeek) passes 1, but the compiler accepts 7 just as readily;
    // callers have to stay within 0 to 4.
    kBestScoreToday = 0,
    kBestScoreWeek = 1,
    kBestScoreMonth = 2,
    kBestScoreYear = 3,
    kBestScoreAllTime = 4,
};

// The player's persistent data: one getter and one setter per stored value (and `add` for counters),
// each bound to one row of the key table (app/GameDataKeys.h), plus a few values that live only for
// the running process. Every setter asks the store to flush unless its row says otherwise; the store
// keeps that cheap. Engine thread only.
class GameDataService : public engine::Ref {
public:
    // Go through this pointer and never around it: a second object would work on the same stored
    // values but have its own finishAdTime_, rewardTools_ and other plain members, so the two
    // would disagree.
    static GameDataService* getGameInstance();

    // Coins.
    void setCurrentCoins(int coins, bool notify, int reason, int subReason);
    // Because setCurrentCoins takes the new balance and not a difference, a change starts from
    // this value: with 120 coins, granting 30 means reading 120 and setting 150, as
    // GameToolsMgr::SaveLocalRewardProp does. Keep the read and the write together, or a change
    // made in between is overwritten.
    int getCurrentCoins();
    int getEarnedCoins();

    // Best scores, break-best counts and best times per calendar period. A best lies between 0 and
    // kMostScore (what the whole-number best holds); a score outside is refused, as is a number that is
    // not finite by every setter of a real number.
    static constexpr double kMostScore = 2147483647.0;
    // The key depends on the date as well as on the type, so a key fetched before midnight can
    // name a past day's value afterwards. Ask again instead of keeping it.
    std::string getGameBestScoreTypeKey(int type);
    std::string getBreakBestTypeKey(int type);
    // A float holds every whole number only up to 16777216, so a best of 16777217 comes back as
    // 16777216. Where a single point matters, compare through the int getters.
    float getGameBestScoreByType(int type);
    // kMostScore is a double because a float cannot hold 2147483647 and would round it up to
    // 2147483648, one more than an int can take. Measured against the double, the largest float
    // that passes is 2147483520, which converts to int without overflow.
    void setGameBestScoreByType(int type, float score);
    int getBestScore();
    int getDailyBestScore();
    void setBestScore(int score);
    void setDailyBestScore(int score, bool force);
    int getBreakBestByType(int type);
    void setBreakBestByType(int type, int count);
    // An add has to read the count and write it back, and the class holds no lock. If two threads
    // both read 7, both write 8 and one step is lost, so calls must stay on the engine thread.
    void addBreakBestByType(int type);
    double getStageBestTimeByType(int type);
    void setStageBestTimeByType(int type, double seconds);

    // Experience and the player level.
    int getExperNum();
    void setExperNum(int experience);
    int getExperUpdateNum();
    void setExperUpdateNum(int experience);
    int getPlayerLevel();
    void setPlayerLevel(int level);

    // Per-day counters.
    int getTodayMergeNumberCount();
    void setTodayMergeNumberCount(int count);
    void addTodayMergeNumberCount(int digits);
    void setTodayLoadGame();
    int getTotalLoadTimes();
    int getTotalLoadDays();

    // Games and play time.
    int getPlayTimes();
    void setPlayTimes(int games);
    int getGameStartTimes();
    void setGameStartTimes(int games);
    void setNewDayStartPlayTimes();
    int getNewDayStartPlayTimes();
    int getCommonGameTotalCount();
    void setCommonGameTotalCount(int games);
    int getActivityGameTotalCount();
    void setActivityGameTotalCount(int games);
    float getTotalGameTime();
    void setTotalGameTime(float seconds);
    // The total travels as a float through getter and setter. At 1000000 seconds neighbouring
    // floats lie 0.0625 apart, so adding a single frame of 0.016 to such a float changes nothing;
    // add longer stretches in one call.
    void addTotalGameTime(float seconds);
    int getMaxUnlockLevel();
    void setMaxUnlockLevel(int level);
    int getCurrentLevel();
    void setCurrentLevel(int level);

    // Rounds.
    int getStartStageLevelTimes();
    void setStartStageLevelTimes(int rounds);
    void addStartStageLevelTimes();
    int getEndStageLevelTimes();
    void setEndStageLevelTimes(int rounds);
    void addEndStageLevelTimes();
    int getInitStageUseAddTimes();
    void setInitStageUseAddTimes(int rounds);
    void addInitStageUseAddTimes();
    int getMaxStageLevel();
    void setMaxStageLevel(int round);

    // The deal and targets.
    int getGameNormalMapLibOffset();
    void setGameNormalMapLibOffset(int offset);
    int getGameTargetMapLibOffset();
    void setGameTargetMapLibOffset(int offset);
    int getSpecialGameMapLibOffset();
    void setSpecialGameMapLibOffset(int offset);
    int getScoreTargetIndex();
    void setScoreTargetIndex(int index);
    bool isScoreTargetVilid();
    int getStageTargetIndex();
    void setStageTargetIndex(int index);
    bool isStageTargetVilid();
    int GetDiffVersion();
    void SetDiffVersion(int version);

    // Hints and props used in play.
    int getGamePropTipsNum();
    void setGamePropTipsNum(int hints);
    int getGamePropTipsUsedTimes();
    void setGamePropTipsUsedTimes(int hints);
    void addGamePropTipsUsedTimes();
    int getUsePropNum();
    void setUsePropNum(int props);
    void addUsePropNum();
    int getShowAddNumberTimes();
    void setShowAddNumberTimes(int times);
    int getBtnTipsShakeTimes();
    void setBtnTipsShakeTimes(int times);

    // Achievement counters and analytics button clicks.
    int getComboNum(int index);
    void setComboNum(int index, int value);
    void addComboNum(int index);
    void addWatchVideoNum();
    int getAchievementComplete(int index);
    void setAchievementComplete(int index, int value);
    int getAchieveGoalNum();
    void setAchieveGoalNum(int value);
    int getTaButtonClickTimes(int index);
    void addTaButtonClickTimes(int index);

    // Daily goals.
    double GetDailyGoalsLastShowTime();
    void SetDailyGoalsLastShowTime(double time);
    int getDailyGoalsPlayChallengeTimes();
    void setDailyGoalsPlayChallengeTimes(int plays);
    int getDailyGoalsPlayVideoTimes();
    void setDailyGoalsPlayVideoTimes(int plays);
    int getDailyGoalsScores();
    void setDailyGoalsScores(int score);
    bool getPass3LevelsClaimed();
    void setPass3LevelsClaimed(bool claimed);
    bool getPass6LevelsClaimed();
    void setPass6LevelsClaimed(bool claimed);
    bool getPlayChallengeClaimed();
    void setPlayChallengeClaimed(bool claimed);
    bool getPlayVideoClaimed();
    void setPlayVideoClaimed(bool claimed);
    bool getDailyGoalsBoxOpened(int box);
    void setDailyGoalsBoxOpened(int box, bool opened);
    int getDailyGoalsStartLevel();
    void setDailyGoalsStartLevel(int level);
    int getDailyGoalsStartBoxWords();
    void setDailyGoalsStartBoxWords(int words);

    // The 7-day bonus and app entry.
    double getDBLatestLoadTime();
    void setDBLatestLoadTime(double time);
    int getDBLoadDayCount();
    void setDBLoadDayCount(int day);
    int getDBDailyCliamTimes();
    void setDBDailyCliamTimes(int claims);
    double getEnterAppTime();
    void setEnterAppTime(double time);
    double getFirstPlayTime();
    void setFirstPlayTime(double time);

    // Daily gift and prize draw.
    bool getDailyGiftbSend(int gift);
    void setDailyGiftbSend(int gift, bool sent);
    double get3MapFinishTime();
    void set3MapFinishTime(double time);
    double getBonusGotTime();
    // Takes no argument, unlike set3MapFinishTime, so the caller chooses the moment of the call
    // but not the time stored. A late call cannot be dated back.
    void setBonusGotTime();
    int getTodayBonusGotNO();
    void setTodayBonusGotNO(int number);
    double getBonusOpenTime();
    void setBonusOpenTime();
    int getTodayBonusOpenNO();
    void setTodayBonusOpenNO(int number);
    int getBonusShowLevel();
    void setBonusShowLevel(int level);
    int getBonusGuideNum();
    void setBonusGuideNum(int number);

    // Star box, count-down box, bags and the end-of-game reward.
    int getStarPreNum();
    void setStarPreNum(int stars);
    int getOpenStarBoxTimes();
    void setOpenStarBoxTimes(int times);
    int getStarNum();
    void setStarNum(int stars);
    double getCountBoxTimeStamp();
    void setCountBoxTimeStamp();
    void clearCountBoxTimeStamp();
    float getCountBoxRemainTime();
    // Two overloads share this name: without an argument the method has to work out the seconds
    // itself, with one the caller supplies them. Dropping or adding the argument still compiles,
    // so check which is meant.
    void setCountBoxRemainTime();
    void setCountBoxRemainTime(float seconds);
    void resetCountBoxRemainTime();
    int getCountBoxNum();
    void addCountBoxNum();
    int getGameBagNum();
    void addGameBagNum();
    bool getGiftCountBox();
    void setGiftCountBox(bool value);
    int getEndShowRewardTimes();
    void setEndShowRewardTimes(int times);
    bool getAnimAccelerate(const std::string& name);
    void setAnimAccelerate(const std::string& name, bool on);
    int getCollectBlockNum();
    void setCollectBlockNum(int count);
    int getCollectCoolNum();
    void setCollectCoolNum(int count);

    // Daily challenge.
    int getChallengeTimes();
    void setChallengeTimes(int games);
    int getChallengeWins();
    void setChallengeWins(int wins);
    int getChallengeData(int counter);
    void setChallengeData(int counter, int value);
    double getStartChallengeTime();
    void setStartChallengeTime(double time);
    bool getIsTodayChallenge();
    void setIsTodayChallenge(bool visited);
    bool getIsGetOneCup();
    void setIsGetOneCup(bool won);
    bool getIsFirstChallenge();
    void setIsFirstChallenge(bool shown);
    bool getChallengeTipsShow();
    void setChallengeTipsShow(bool shown);
    bool getChallengeGameOpen();
    void setChallengeGameOpen(bool open);
    int getChallengeMonth();
    void setChallengeMonth(int month);
    int getChallengeDay();
    // Month and day are set by two calls, so the pair is inconsistent in between: going from month
    // 3, day 31 to month 4, day 1, a read after the first call finds month 4, day 31. Make both
    // calls before anything reads the date.
    void setChallengeDay(int day);
    // The only getter here that takes its fallback from the caller. Callers asking for the same
    // name should pass the same defaultValue, or an id not yet stored looks different to each of
    // them.
    int getChallengeLibId(const std::string& name, int defaultValue);
    void setChallengeLibId(const std::string& name, int id);

    // Activities and collections.
    bool getActiveGameOpen();
    void setActiveGameOpen(bool open);
    int getOpenActiveGameTimes();
    void setOpenActiveGameTimes(int games);
    int getFinishActiveGameTimes();
    void setFinishActiveGameTimes(int activities);
    double getServerTimerOffset();
    void setServerTimerOffset(double seconds);
    bool getPostcardFinish(int postcard);
    void setPostcardFinish(int postcard, bool finished);
    bool getFirstShowActionGuide(int kind);
    void setFirstShowActionGuide(int kind, bool shown);
    int getMatchRankHistoryBest();
    void setMatchRankHistoryBest(int rank);
    int getMatchRankScoreBest();
    void setMatchRankScoreBest(int score);
    int getAwardType();
    void setAwardType(int type);
    bool getIsGetAward();
    void setIsGetAward(bool got);

    // Ads: stored pacing, grades and offers.
    int getWatchRewardVideos();
    void setWatchRewardVideos(int videos);
    void addWatchRewardVideos();
    int getWatchInterVideos();
    void setWatchInterVideos(int videos);
    void addWatchInterVideos();
    int getcurrentBounsVideoType();
    void setcurrentBounsVideoType(int grade);
    void resetBounsVideoType();
    int getShowBounsVideoLevel();
    void setShowBounsVideoLevel(int games);
    int getShowPrizeVideoLevel();
    void setShowPrizeVideoLevel(int games);
    int getShowPrizeCd();
    void setShowPrizeCd(int games);
    int getcurrentFlipInterType();
    void setcurrentFlipInterType(int grade);
    void resetFlipInterType();
    double getFlipInterPlayTime();
    void setFlipInterPlayTime(double time);
    int getFlipInterTodayLastTimes();
    // The number is what is left today, not what has been shown, so using one up means storing a
    // smaller number, for example 2 after 3.
    void setFlipInterTodayLastTimes(int left);
    double getOcbInterPlayTime();
    void setOcbInterPlayTime(double time);
    int getOcbInterTodayLastTimes();
    void setOcbInterTodayLastTimes(int left);
    double getFreePlayVideoNextTime();
    void setFreePlayVideoNextTime(double time);
    double getGameMoreGetCoinsTime();
    void setGameMoreGetCoinsTime(double time);
    double getLastPopularizeTime();
    void setLastPopularizeTime(double time);
    double getLastLoadGameTime();
    void setLastLoadGameTime(double time);
    double getLastSpecialBuyTipTime();
    void setLastSpecialBuyTipTime(double time);
    double getSpecialBuyTipEndTime();
    void setSpecialBuyTipEndTime(double time);
    bool getSpecialBuyTipDone();
    void setSpecialBuyTipDone(bool done);
    bool getSpecialIsBuyDone();
    void setSpecialIsBuyDone(bool done);
    int getShowFlipInterLevel();
    void setShowFlipInterLevel(int games);

    // Ads: values of the running process only.
    double getFinishADLatestLoadTime() const { return finishAdTime_; }
    void setFinishADLatestLoadTime(double time);
    double getUseToolsADLatestLoadTime() const { return useToolsAdTime_; }
    void setUseToolsADLatestLoadTime(double time);
    int getShowInterLevel() const { return interLevel_; }
    void setShowInterLevel(int games) { interLevel_ = games; }
    double getInterVideoLoadTime() const { return interVideoLoadTime_; }
    void setInterVideoLoadTime(double time) { interVideoLoadTime_ = time; }
    int getCurrentBounsVideoFailTimes() const { return bonusVideoFailures_; }
    void setCurrentBounsVideoFailTimes(int failures);
    // Assigns 0 without going through setCurrentBounsVideoFailTimes, so logic placed in that
    // setter does not run on a reset. resetFlipInterFailTimes works the same way.
    void resetBounsVideoFailTimes() { bonusVideoFailures_ = 0; }
    int getCurrentFlipInterFailTimes() const { return flipInterFailures_; }
    void setCurrentFlipInterFailTimes(int failures);
    void resetFlipInterFailTimes() { flipInterFailures_ = 0; }
    bool getCurrentLevelFlipLoadFailed() const { return flipLoadFailedThisLevel_; }
    void setCurrentLevelFlipLoadFailed(bool failed) { flipLoadFailedThisLevel_ = failed; }
    bool getLanguageInStart() const { return languageInStart_; }
    void setLanguageInStart(bool opened) { languageInStart_ = opened; }

    // Pending reward tools (at most the last one added).
    void addRewardTool(BrPropId id);
    void removeRewardTool() { rewardTools_.clear(); }
    // Returns a copy, so a caller can walk over it while removeRewardTool empties the original.
    // Changes to the copy do not reach rewardTools_, and a copy taken earlier does not show later
    // additions.
    std::vector<BrPropId> getRewardVector() const { return rewardTools_; }

    // Tutorial, tips, prompts and the app version.
    bool ShouldGuide();
    void SetGuided(bool guided);
    bool ShouldGuideUI();
    void SetGuidedUI(bool guided);
    bool shouldGuideBox();
    void setGuidedBox(bool guided);
    bool getIsGuideFirstCanSkip();
    void setIsGuideFirstCanSkip(bool canSkip);
    bool getUIToolTipDone(int tool);
    void setUIToolTipDone(int tool, bool done);
    bool getRateUsTipDone();
    void setRateUsTipDone(bool done);
    bool getRateUsTaskPop();
    void setRateUsTaskPop(bool popped);
    bool getShowCommonStageTarget();
    void setShowCommonStageTarget(bool shown);
    bool getShowStaticsBtn();
    void setShowStaticsBtn(bool shown);
    int getDailyLevelOpen();
    void setDailyLevelOpen(int open);
    std::string GetLastVersion();
    void SetLastVersion(const std::string& version);
    std::string getTA_AB_Ver();
    void setTA_AB_Ver(const std::string& version);

    // Look of the board and the hall.
    int getCurrentGameBg();
    void setCurrentGameBg(int background);
    int getCurrentUIBg();
    void setCurrentUIBg(int background);
    int getBlockMatID();
    void setBlockMatID(int material);
    int getMapSize();
    void setMapSize(int size);
    bool IsVibrate();
    void SetVibrate(bool on);
    bool ShouldShowVibrate();

    // Shop backgrounds, skins and their new-item signs.
    bool getShopBgPurchased(int background);
    void setShopBgPurchased(int background, bool owned);
    bool getShopBgSign(int background);
    void setShopBgSign(int background, bool shown);
    bool getShopMaterialSign(int material);
    void setShopMaterialSign(int material, bool shown);
    bool getShopAnimationSign();
    void setShopAnimationSign(bool shown);
    // A block is addressed by material and block together. Both are plain ints, so swapping them
    // compiles and asks about a different tile.
    bool getMaterialBlocksIdUnlock(int material, int block);
    void setMaterialBlocksIdUnlock(int material, int block, bool unlocked);
    // How many of a tile material's 15 blocks are unlocked (material 0 counts as complete).
    int getMaterUnlockBlocksNum(int material);
    std::string getMaterialBlocksDisplay(int material);
    void setMaterialBlocksDisplay(int material, const std::string& order);
    bool getAnimationIdUnlock(int animation);
    void setAnimationIdUnlock(int animation, bool unlocked);
    bool getAnimationBSelect(int animation);
    void setAnimationBSelect(int animation, bool selected);
    std::string getBlockSkinPath(int material, int block);
    std::string getUnlockBlockSkinPath(int material, int block, bool unlocked);
    bool checkShopCanOpen();
    bool checkSkinCanOpen();
    int getUseShopBgNum();
    void setUseShopBgNum(int count);
    int getBuyMaterialNum();
    void setBuyMaterialNum(int count);
    bool getFirstChooseMaterial(int material);
    void setFirstChooseMaterial(int material, bool chosen);

    // Values no screen uses.
    int getEditBoxNum1();
    void setEditBoxNum1(int value);
    int getEditBoxNum2();
    void setEditBoxNum2(int value);
    int getCurrentStage();
    void setCurrentStage(int stage);
    int getCurrentGirdSkin();
    void setCurrentGirdSkin(int skin);
    int getDiffSteps();
    void setDiffSteps(int steps);
    int getLastStageLevel();
    void setLastStageLevel(int level);
    int getRevertFingerTimes();
    void setRevertFingerTimes(int times);
    int getCurrentMiniGameGetCoins();
    void setCurrentMiniGameGetCoins(int coins);
    void levelUpInMiniGameUpLoadData();
    int getBoxWordsNum();
    void setBoxWordsNum(int words);
    bool isBoxOpened(int box);
    void setBoxOpened(int box, bool opened);
    int getDailyLevel();
    void setDailyLevel(int level);
    void setPlayedDaily();
    bool canPlayDaily();
    double getShareLatestLoadTime();
    void setShareLatestLoadTime(double time);
    // Nothing but the order tells the three ints apart: isGotGem(1, 2, 3) and isGotGem(3, 2, 1)
    // both compile. setGotGem must get them in the same order as this getter to address the same
    // flag.
    bool isGotGem(int a, int b, int c);
    void setGotGem(int a, int b, int c, bool got);
    bool isFilledChar(int a, int b, int c);
    void setFilledChar(int a, int b, int c, bool filled);
    int getVanishNum(int index);
    void setVanishNum(int index, int count);
    bool isGuidedProp(int prop);
    // One-way: without a bool there is no call here that takes it back, unlike SetGuided. The same
    // goes for setPropUnlock and setOpenedProgressBox.
    void setGuidedProp(int prop);
    bool isPropUnlock(int prop);
    void setPropUnlock(int prop);

    // Progress of a day and its boxes.
    int getTodayProgressNum();
    void setTodayProgressNum(int progress);
    void addTodayProgressNum();
    void setOpenedProgressBox(int box);
    bool isOpenedProgressBox(int box);
    // The date goes in as year, month, day, so a past day can be asked about;
    // getTodayProgressBoxNum takes no date and has to find it itself.
    int getProgressBoxNum(int year, int month, int day);
    int getTodayProgressBoxNum();
    int getProgressCupNum(int year, int month, int day);

private:
    GameDataService() = default;

    // Zero stands for not set in this process. Subtracted from an epoch time it gives a very long
    // gap, so a test for enough time since the last ad would pass until the setter is first
    // called.
    double finishAdTime_ = 0.0;
    int interLevel_ = 0;
    double interVideoLoadTime_ = 0.0;
    int bonusVideoFailures_ = 0;
    int flipInterFailures_ = 0;
    // Starts as true, so until the setter is called a level counts as one whose load failed. With
    // false here, code asking early would take the load for a success.
    bool flipLoadFailedThisLevel_ = true;
    bool languageInStart_ = false;
    double useToolsAdTime_ = 0.0;
    std::vector<BrPropId> rewardTools_;
};
