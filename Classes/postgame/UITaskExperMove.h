#pragma once

// A pop-up task of the after-game queue. So far only its value that the game scene reads or writes.
class UITaskExperMove {
public:
    // The experience the last game earned; the game scene sets it as the game ends.
    static inline int collectExperNum = 0;
};
