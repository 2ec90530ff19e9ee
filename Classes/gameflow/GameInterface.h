#pragma once

#include <string>

#include "engine/math/Vec2.h"

namespace engine {
template <typename T>
class ProcessInstance;
}  // namespace engine

class GameDelegate;

// How screens outside the game scene reach the running game: the scene registers itself as the
// delegate while it is on screen, and every question goes through here, with an answer of its own
// when no game runs. Made on first use and never deleted. Engine thread only.
class GameInterface {
public:
    static GameInterface* GetInstance();

    virtual GameDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(GameDelegate* delegate) { delegate_ = delegate; }

    // Replaces the running scene by a new game scene, cross-fading in 0.3 s; the next game's
    // parameters are those in GameDelegate's fields.
    void GotoGame();
    // Whether a game scene is registered.
    bool IsInGame() const;
    // Forwarded to the running game; nothing without one.
    void SaveGameData();
    void DoReborn();
    void DoGameOver();
    void HideBonus();
    int AddWatchVideoNum();
    void SetVanishedBox(bool vanished);
    // Deletes the saved game: always with force, else unless the running game is a daily challenge or
    // an activity game other than the ranking match.
    void ClearGameData(bool force);
    // World positions in the running game; (0, 0) without one.
    engine::Vec2 GetTopGemIconPos() const;
    engine::Vec2 GetBonusIconPos() const;
    engine::Vec2 getBagWorldPos() const;

    // No screen uses these. The language changed: "EVENT_CHANGE_LANGUAGE" is posted. The progress
    // percent is always 0.
    void refreshLanguage();
    float GetProgressPercent(bool) const { return 0.0f; }
    // The share of players a score beats, in percent: 0 for no score, 99.9 from 200000 on, else read
    // off the score's bracket; and as text ("25%", or with one decimal from 90 % on: "99.9%").
    static float GetPercentNum(int score);
    static std::string GetPercentString(int score);

    GameInterface(const GameInterface&) = delete;
    GameInterface& operator=(const GameInterface&) = delete;

private:
    GameInterface() = default;
    virtual ~GameInterface() = default;
    friend class engine::ProcessInstance<GameInterface>;

    GameDelegate* delegate_ = nullptr;
};
