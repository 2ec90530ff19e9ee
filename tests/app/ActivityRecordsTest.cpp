// The progress file's text: what each text reads as, which texts are damage (they would not come back
// as written), and the exact written forms.

#include <gtest/gtest.h>

#include <string>

#include "app/ActivityRecords.h"

namespace {

using activityrecords::Record;
using activityrecords::Reward;

// A record in a short notation: "id:flags:actId*id*time*lvl*type|…".
std::string describe(const std::map<int32_t, Record>& records) {
    std::string out;
    for (const auto& [id, record] : records) {
        out += (out.empty() ? "" : " ") + std::to_string(id) + ":";
        for (size_t k = 0; k < record.levelFlags.size(); ++k) {
            out += (k ? "|" : "") + std::to_string(record.levelFlags[k]);
        }
        out += ":";
        bool first = true;
        for (const auto& [rewardId, reward] : record.rewards) {
            out += (first ? "" : "|") + std::to_string(rewardId) + "=" + activityrecords::rewardText(reward);
            first = false;
        }
    }
    return out;
}

TEST(ActivityRecordsTest, EachTextReadsAsItsRecordsAndOnlyTextsTheWriterMakesAreSound) {
    const struct {
        const char* what;
        std::string text;
        const char* records;
        bool sound;
    } cases[] = {
        {"an empty file", "", "", true},
        {"separators only", ";;", "", false},
        {"an id alone", "5", "", false},
        {"flags", "5,1|0|1", "5:1|0|1:", true},
        {"a reward without flags", "5,,5*0*100*0*0", "5::0=5*0*100*0*0", true},
        {"an activity with neither, as written", "4,;5,1", "5:1:", true},
        {"a negative id is dropped", "-3,1|1", "", false},
        {"a reward of letters is a reward of zeros", "5,1,a*b", "5:1:0=0*0*0*0*0", false},
        {"numbers stop at the int limit", "99999999999,1", "2147483647:1:", false},
        {"numbers as atoi reads them", " 7x,1|-7x|a", "7:1|-7|0:", false},
        {"a duplicate id keeps the first", "5,1;5,0|0", "5:1:", false},
        {"a duplicate reward keeps the first", "5,,5*1*10*1*0|5*1*20*1*0", "5::1=5*1*10*1*0", false},
        {"pieces after the third are ignored", "5,1,5*0*1*0*0,x", "5:1:0=5*0*1*0*0", false},
        {"a stray separator at the end", "5,1;", "5:1:", false},
        {"a NUL byte ends a number", std::string("5,1\0|1", 6), "5:1|1:", false},
        {"records in another order", "7,1;5,1", "5:1: 7:1:", false},
        {"two activities as written", "5,1|0;9,,9*0*1000*2*0|9*1*1000*4*1",
         "5:1|0: 9::0=9*0*1000*2*0|1=9*1*1000*4*1", true},
    };
    for (const auto& c : cases) {
        const activityrecords::File file = activityrecords::readFile(c.text);
        EXPECT_EQ(describe(file.records), c.records) << c.what;
        EXPECT_EQ(file.sound, c.sound) << c.what;
    }
}

TEST(ActivityRecordsTest, RecordsAreWrittenInAscendingIdsWhateverTheOrderTheyWereAddedIn) {
    Record postcard;
    postcard.id = 7;
    postcard.levelFlags = {1, 1, 0, 0};
    EXPECT_EQ(activityrecords::recordText(postcard), "7,1|1|0|0");

    Record match;
    match.id = 9;
    match.rewards.emplace(1, Reward{9, 1, 1000, 4, 1});
    match.rewards.emplace(0, Reward{9, 0, 1000, 2, 0});
    EXPECT_EQ(activityrecords::recordText(match), "9,,9*0*1000*2*0|9*1*1000*4*1");

    Record empty;
    empty.id = 9;
    EXPECT_EQ(activityrecords::recordText(empty), "9,");

    std::map<int32_t, Record> records;
    records.emplace(9, match);
    records.emplace(7, postcard);
    const std::string text = activityrecords::fileText(records);
    EXPECT_EQ(text, "7,1|1|0|0;9,,9*0*1000*2*0|9*1*1000*4*1");
    EXPECT_EQ(activityrecords::fileText({}), "");

    // Read back, the same records, and a sound text.
    const activityrecords::File again = activityrecords::readFile(text);
    EXPECT_TRUE(again.sound);
    EXPECT_EQ(activityrecords::fileText(again.records), text);

    // Fewer than five numbers leave a reward as it was; fewer than two pieces a record.
    Reward reward{1, 2, 3, 4, 5};
    activityrecords::readReward("9*9*9*9", reward);
    EXPECT_EQ(activityrecords::rewardText(reward), "1*2*3*4*5");
    activityrecords::readReward("6*7*8*9*10*11", reward);
    EXPECT_EQ(activityrecords::rewardText(reward), "6*7*8*9*10");
    Record kept = postcard;
    activityrecords::readRecord("8", kept);
    EXPECT_EQ(activityrecords::recordText(kept), "7,1|1|0|0");
}

}  // namespace
