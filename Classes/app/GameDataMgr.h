#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "app/BrLevelData.h"
#include "app/DailyLevelData.h"
#include "app/DifficultyData.h"
#include "engine/base/Ref.h"

// The static data of the game: the store's product ids with the price query made at start-up, the
// language table, and readers of level, stage, daily-matrix and difficulty tables.
class GameDataMgr : public engine::Ref {
public:
    static GameDataMgr* getGameInstance();

    // A price query is under way.
    static bool iapIsValidating;

    // Asks the store for the prices of every product, unless a query is already under way.
    void ValidateIAPIds();
    void OnIabValidateFinished(bool succeeded);
    static const std::vector<std::string>& GetAllProductIDs();

    // "xdata/language.json"; an empty object when the file does not exist.
    rapidjson::Document GetLanguageJson();

    // A table file parsed, when it holds a JSON array; an empty document otherwise.
    rapidjson::Document GetArrayDataJson(const std::string& path);
    rapidjson::Document GetDiffInfoJson();
    rapidjson::Document GetEndlessJson();
    rapidjson::Document GetStatisJson();
    rapidjson::Document GetLeveBaseDataJson();
    rapidjson::Document GetStageBaseDataJson();

    std::array<int, 16> GetWeightData(int index);
    DifficultyData GetDifficultyData(int index);

    // Level entries are numbered from 1.
    BrLevelData GetLevelData(int level);
    int GetStartLevelInStage(int stage);
    int GetTotalLevelInStage(int stage, int start);
    int getTotalLevelNum();
    bool bCollectPuzzleInLevel(int level);
    void GetJigsawProgress(int level, int& done, int& total);
    int GetStagePuzzleNum(int stage);

    int GetDailyLevelsNum();
    DailyLevelData GetDailyLevelData(int index);

    // The collected box words fill boxes of 5, 10, 15, … words: the current box, the words counted
    // into it and its size; true when the previous box waits to be opened.
    bool GetBoxProgress(int& box, int& progress, int& need);

private:
    using PriceHandle = const std::function<void(bool)>*;

    GameDataMgr() = default;
    // Only a reset of the process state ends the instance; its price listener goes with it.
    ~GameDataMgr() override;

    PriceHandle priceHandle_ = nullptr;
};
