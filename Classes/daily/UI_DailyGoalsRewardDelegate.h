#pragma once

// What the hall's daily page hears from a goal chest: the chest's dialog closed, and the chest
// opened.
class UI_DailyGoalsRewardDelegate {
public:
    virtual void RemoveDailyGoalsRewardCall(int chest) = 0;
    virtual void toOpenBox(int chest) = 0;

protected:
    ~UI_DailyGoalsRewardDelegate() = default;
};
