#pragma once

#include "engine/math/Vec2.h"

class GameDelegate;

// How screens outside the game scene reach the running game: the scene registers itself as the
// delegate while it is on screen, and every question goes through here, with an answer of its own
// when no game runs. Made on first use and never deleted. Engine thread only.
class GameInterface {
public:
    static GameInterface* GetInstance();

    virtual GameDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(GameDelegate* delegate) { delegate_ = delegate; }

    // Cross-fades in 0.3 s from the running scene to a new game scene.
    void GotoGame();
    // Whether a game scene is registered.
    bool IsInGame() const;
    // The game's coin icon in world space; (0, 0) without a game.
    engine::Vec2 GetTopGemIconPos() const;

    GameInterface(const GameInterface&) = delete;
    GameInterface& operator=(const GameInterface&) = delete;

private:
    GameInterface() = default;
    ~GameInterface() = default;

    GameDelegate* delegate_ = nullptr;
};
