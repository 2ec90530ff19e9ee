#pragma once

#include <vector>

#include "app/BrProp.h"
#include "engine/base/Ref.h"

// The inventory that receives reward props: coins go to the coin balance, every other prop to a
// count in the key-value store. It also holds a model of props that last for a time.
class GameToolsMgr : public engine::Ref {
public:
    static GameToolsMgr* getGameInstance();
    static GameToolsMgr* m_pInstance;

    // Adds a granted prop to what the player holds; `flag` has no effect.
    void SaveLocalRewardProp(const BrProp& prop, bool flag, bool notify);
    // A count below 0 is ignored.
    void SetCountByPropId(BrPropId id, int count, bool notify);
    int getCountByPropId(BrPropId id);
    // Takes one of the prop when the player holds at least one.
    void DeleteOneRewardProp(BrPropId id);

    // Props that last for a time.
    void ReadLocalRewardProp() {}
    bool IsInfinity(BrPropId /*id*/) const { return false; }
    bool bHaveProp(BrPropId id) const;
    bool bAddProp(BrPropId id, bool activity) const;
    void SetEndTimeByPropId(const BrProp& prop, bool activity);
    double GetEndTimeByPropId(BrPropId id, bool activity);
    double GetEndTimeByPropId(BrPropId id);
    // Whole seconds from now until the later end time, 0 when none lies in the future.
    int getInfinityToolLastTime(BrPropId id);

private:
    struct TimedProp {
        BrPropId id;
        bool activity;
    };

    GameToolsMgr() = default;

    std::vector<TimedProp> timedProps_;
};
