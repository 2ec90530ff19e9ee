/*
 * Passes calls from other screens to the registered game, with a neutral answer when there is
 * none, and turns a score into the percentage of players it beats. The delegate is looked up again
 * at each call and is not owned here: whoever registers a game must clear it before that game is
 * deleted, or the next forwarded call uses a dead pointer.
 */
#include "gameflow/GameInterface.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "app/ZTUtils.h"
#include "board/GameDelegate.h"
#include "board/GameModel.h"
#include "board/SavedGame.h"
#include "engine/base/ProcessState.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UI_Creator.h"

namespace {

constexpr float kSceneFadeSeconds = 0.3f;

// The score brackets: each runs from the bound before it (+ 1; 1 for the first) up to its bound, and
// the share of players beaten grows linearly across it.
struct Bracket {
    int upper;
    float lowShare;
    float highShare;
};
// Keep the rows sorted by upper bound: the search takes the first row whose bound is not below the
// score, and the last bound is also where the fixed top percent begins.
constexpr std::array<Bracket, 11> kBrackets = {{
    {1000, 0.0001f, 0.25f},
    {2500, 0.2501f, 0.40f},
    {3500, 0.4001f, 0.55f},
    {5500, 0.5501f, 0.75f},
    {8000, 0.7501f, 0.80f},
    {12000, 0.8001f, 0.90f},
    {20000, 0.9001f, 0.95f},
    {40000, 0.9501f, 0.99f},
    {60000, 0.9901f, 0.994f},
    {100000, 0.9941f, 0.998f},
    {200000, 0.9981f, 0.999f},
}};
constexpr float kTopPercent = 99.9f;

}  // namespace

namespace {
engine::ProcessInstance<GameInterface> gInstance("GameInterface");
}  // namespace

GameInterface* GameInterface::GetInstance() {
    // The lambda stands inside a member function, which is what lets it reach the private
    // constructor.
    return gInstance.get([] { return new GameInterface(); });
}

void GameInterface::GotoGame() {
    // When no scene is created, the running one stays.
    if (engine::Scene* game = UI_Creator::createGameScene()) {
        engine::Director::getInstance()->replaceSceneWithFade(game, kSceneFadeSeconds);
    }
}

bool GameInterface::IsInGame() const {
    return getDelegate() != nullptr;
}

void GameInterface::SaveGameData() {
    if (GameDelegate* game = getDelegate()) {
        game->SaveGameData();
    }
}

void GameInterface::DoReborn() {
    if (GameDelegate* game = getDelegate()) {
        game->DoReborn();
    }
}

void GameInterface::DoGameOver() {
    if (GameDelegate* game = getDelegate()) {
        game->DoGameOver();
    }
}

void GameInterface::HideBonus() {
    if (GameDelegate* game = getDelegate()) {
        game->HideBonus();
    }
}

// Without a running game nothing is counted and the answer is 0.
int GameInterface::AddWatchVideoNum() {
    GameDelegate* game = getDelegate();
    return game ? game->AddWatchVideoNum() : 0;
}

void GameInterface::SetVanishedBox(bool vanished) {
    if (GameDelegate* game = getDelegate()) {
        game->SetVanishedBox(vanished);
    }
}

void GameInterface::ClearGameData(bool force) {
    // With force the model is not consulted at all, so the save goes whatever kind of game is set
    // up.
    if (force || SavedGame::isClearable(*GameModel::getInstance())) {
        SavedGame::remove();
    }
}

engine::Vec2 GameInterface::GetTopGemIconPos() const {
    GameDelegate* game = getDelegate();
    return game ? game->GetTopGemIconPos() : engine::Vec2();
}

engine::Vec2 GameInterface::GetBonusIconPos() const {
    GameDelegate* game = getDelegate();
    return game ? game->GetBonusIconPos() : engine::Vec2();
}

engine::Vec2 GameInterface::getBagWorldPos() const {
    GameDelegate* game = getDelegate();
    return game ? game->getBagWorldPos() : engine::Vec2();
}

void GameInterface::refreshLanguage() {
    engine::NotificationCenter::getInstance()->postNotification(EVENT_CHANGE_LANGUAGE);
}

float GameInterface::GetPercentNum(int score) {
    if (score == 0) {
        return 0.0f;
    }
    // Ends the search early for high scores, so each score that reaches the loop has a row.
    if (score >= kBrackets.back().upper) {
        return kTopPercent;
    }
    int lower = 1;
    for (const Bracket& bracket : kBrackets) {
        if (score <= bracket.upper) {
            // For 4500 the row runs from 3501 to 5500: 999 / 1999 of the way from 0.5501 to 0.75
            // is about 0.65, returned as 65.
            return ZTUtils::GetLinearValue(static_cast<float>(lower), bracket.lowShare,
                                           static_cast<float>(bracket.upper), bracket.highShare,
                                           static_cast<float>(score), true) *
                   100.0f;
        }
        // Bounds are inclusive: 1000 still belongs to the first row, and the second starts at
        // 1001.
        lower = bracket.upper + 1;
    }
    return kTopPercent;
}

std::string GameInterface::GetPercentString(int score) {
    const float percent = GetPercentNum(score);
    // Tests the unrounded value: 89.7 takes the whole-number form below and reads "90%", while
    // 90.0 reads "90.0%".
    if (percent >= 90.0f) {
        return fmt::format("{:.1f}%", percent);
    }
    return fmt::format("{}%", static_cast<int>(std::lround(percent)));
}
