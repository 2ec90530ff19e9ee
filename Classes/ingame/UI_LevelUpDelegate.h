#pragma once

// What the opener of the level-up dialog hears: the player took the level-up reward.
class UI_LevelUpDelegate {
public:
    virtual void LevelUpSuccess() = 0;

protected:
    ~UI_LevelUpDelegate() = default;
};
