#pragma once

#include <map>
#include <string>
#include <vector>

#include "activity/ARewardData.h"
#include "activity/EActivityType.h"
#include "app/ActivityRecords.h"

// The saved progress of one timed activity: its id, which of its levels the player has won (entry k
// is level k + 1: 1 won, 0 not; postcard collections have one flag per level, other activities none)
// and the rewards it granted, by reward id. Held by value by the activity manager, which saves all of
// them in one file.
class ActivityData {
public:
    ActivityData() = default;
    virtual ~ActivityData() = default;
    ActivityData(const ActivityData&) = default;
    ActivityData& operator=(const ActivityData&) = default;

    virtual int getId() const { return id_; }
    virtual void setId(int id) { id_ = id; }

    // "id,flags|…" and, with rewards, ",reward|…" in ascending reward id.
    std::string str() const;
    // Reads that form into the record; a text without a comma leaves it as it is.
    void load(const std::string& text);

    // A won level of the activity: marks it and, when that completes its postcard (of any type but a
    // postcard collection, nothing is won), writes the postcard's reward with the activity clock's now
    // and lights the red dot. True when a postcard reward was written. The analytics count of rewards
    // is refreshed in every case.
    bool addAward(int level, EActivityType type);

    // The record as the progress file's text rules take it, and back.
    activityrecords::Record record() const;
    static ActivityData fromRecord(const activityrecords::Record& record);

    std::map<int, ARewardData> rewards;
    std::vector<int> levelFlags;

private:
    int id_ = -1;  // -1 marks a record not filled yet
};
