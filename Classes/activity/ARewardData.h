#pragma once

#include <cstdint>
#include <string>

#include "app/ActivityRecords.h"

// One reward a timed activity granted: which activity, which reward (a postcard's number, or the
// ranking by best score 0 and by total score 1), when (epoch seconds of the activity clock), its tier (a
// postcard's number again, or a ranking place tier 1 to 4) and its kind. A new record has every field
// 0. Held by value.
class ARewardData {
public:
    ARewardData() = default;
    explicit ARewardData(const activityrecords::Reward& fields) : fields_(fields) {}
    virtual ~ARewardData() = default;
    ARewardData(const ARewardData&) = default;
    ARewardData& operator=(const ARewardData&) = default;

    virtual int getActId() const { return fields_.actId; }
    virtual void setActId(int actId) { fields_.actId = actId; }
    virtual int getId() const { return fields_.id; }
    virtual void setId(int id) { fields_.id = id; }
    virtual int getTime() const { return fields_.time; }
    virtual void setTime(int time) { fields_.time = time; }
    virtual int getLvl() const { return fields_.lvl; }
    virtual void setLvl(int lvl) { fields_.lvl = lvl; }
    virtual int getType() const { return fields_.type; }
    virtual void setType(int type) { fields_.type = type; }

    // "actId*id*time*lvl*type".
    std::string str() const;
    // Reads that form; a text of fewer than five numbers leaves the reward as it is.
    void load(const std::string& text);

    const activityrecords::Reward& fields() const { return fields_; }

private:
    activityrecords::Reward fields_;
};
