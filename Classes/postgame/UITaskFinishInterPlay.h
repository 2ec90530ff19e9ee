#pragma once

// A pop-up task of the after-game queue. So far only its value that the game scene reads or writes.
class UITaskFinishInterPlay {
public:
    // The play time of the game just finished; the game scene sets it before the queue starts.
    static inline float gameTimer = 0.0f;
};
