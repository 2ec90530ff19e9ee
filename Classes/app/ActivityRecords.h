#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The text of the timed activities' progress file, "activityData.data": records in ascending activity
// id joined by ";", each the id, "," and the level flags joined by "|", then, only when it has
// rewards, "," and the rewards joined by "|", each reward "actId*id*time*lvl*type". Numbers read as
// atoi reads them, held within int32. Plain data: the activity manager's records are made from these.
namespace activityrecords {

struct Reward {
    int32_t actId = 0;
    int32_t id = 0;
    int32_t time = 0;
    int32_t lvl = 0;
    int32_t type = 0;
};

struct Record {
    int32_t id = -1;  // -1: not read, and dropped by the file's reader
    std::vector<int32_t> levelFlags;
    std::map<int32_t, Reward> rewards;  // by reward id
};

std::string rewardText(const Reward& reward);
// Five numbers or more; fewer leave the reward as it was.
void readReward(const std::string& text, Reward& reward);

std::string recordText(const Record& record);
// Fewer than two pieces leave the record as it was; a duplicate reward id keeps the first.
void readRecord(const std::string& text, Record& record);

// The records of a file's text (a negative id dropped, a duplicate id keeping the first) and whether
// the text is sound: that writing them back gives it again, apart from the records of an id and a
// comma alone, which the writer makes for an activity with neither flags nor rewards and the reader
// drops. Anything else that would not come back is damage of the file.
struct File {
    std::map<int32_t, Record> records;
    bool sound = true;
};
File readFile(const std::string& text);
std::string fileText(const std::map<int32_t, Record>& records);

}  // namespace activityrecords
