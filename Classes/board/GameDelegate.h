#pragma once

// The interface of the running game scene. Its static fields carry state of the running game.
class GameDelegate {
public:
    virtual ~GameDelegate() = default;

    // Seconds left on the count-down box; counted down by the global tick, may go below zero.
    static float countBoxRemainTime;
};
