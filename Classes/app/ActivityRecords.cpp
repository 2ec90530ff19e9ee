/*
 * Converts activity records to and from one line of text, with ";" between records, "," between a
 * record's parts, "|" between list items and "*" between a reward's fields. readFile also writes
 * its result again through fileText to learn whether the text was read without loss.
 */
#include "app/ActivityRecords.h"

#include <fmt/format.h>

#include "app/SafeNumbers.h"
#include "app/ZTUtils.h"

namespace activityrecords {

namespace {

std::vector<std::string> split(const std::string& text, const char* separator) {
    std::vector<std::string> pieces;
    ZTUtils::SplitString(text, pieces, separator);
    return pieces;
}

// What the writer makes of an activity with neither flags nor rewards.
bool isIdAndComma(const std::string& piece) {
    const int32_t id = safenumbers::leadingInt(piece);
    return id >= 0 && piece == std::to_string(id) + ",";
}

}  // namespace

std::string rewardText(const Reward& reward) {
    return fmt::format("{}*{}*{}*{}*{}", reward.actId, reward.id, reward.time, reward.lvl, reward.type);
}

// Takes the fields in the order rewardText writes them: "7*2*0*3*1" gives actId 7, id 2, time 0,
// lvl 3 and type 1. With fewer than five pieces the reward stays untouched.
void readReward(const std::string& text, Reward& reward) {
    const std::vector<std::string> pieces = split(text, "*");
    if (pieces.size() < 5) {
        return;
    }
    reward.actId = safenumbers::leadingInt(pieces[0]);
    reward.id = safenumbers::leadingInt(pieces[1]);
    reward.time = safenumbers::leadingInt(pieces[2]);
    reward.lvl = safenumbers::leadingInt(pieces[3]);
    reward.type = safenumbers::leadingInt(pieces[4]);
}

// Record 7 with flags 1, 0 and no rewards becomes "7,1|0"; the second comma appears only when
// rewards follow.
std::string recordText(const Record& record) {
    std::string text = fmt::format("{},", record.id);
    for (size_t k = 0; k < record.levelFlags.size(); ++k) {
        text += (k > 0 ? "|" : "") + std::to_string(record.levelFlags[k]);
    }
    if (!record.rewards.empty()) {
        text += ",";
        bool first = true;
        for (const auto& entry : record.rewards) {
            text += (first ? "" : "|") + rewardText(entry.second);
            first = false;
        }
    }
    return text;
}

// The flags are replaced but rewards are added to those already held, and the first reward of an
// id wins. Without a comma the record is left as it was.
void readRecord(const std::string& text, Record& record) {
    const std::vector<std::string> pieces = split(text, ",");
    if (pieces.size() < 2) {
        return;
    }
    record.id = safenumbers::leadingInt(pieces[0]);
    record.levelFlags.clear();
    for (const std::string& flag : split(pieces[1], "|")) {
        record.levelFlags.push_back(safenumbers::leadingInt(flag));
    }
    if (pieces.size() < 3) {
        return;
    }
    for (const std::string& piece : split(pieces[2], "|")) {
        Reward reward;
        readReward(piece, reward);
        record.rewards.emplace(reward.id, reward);
    }
}

File readFile(const std::string& text) {
    File file;
    for (const std::string& piece : split(text, ";")) {
        Record record;
        readRecord(piece, record);
        if (record.id >= 0) {
            file.records.emplace(record.id, std::move(record));
        }
    }
    // The text again without the records the reader drops on purpose, every separator kept, so that a
    // stray separator or a record that reads otherwise shows.
    std::string kept;
    bool first = true;
    // Cuts by hand to keep empty pieces: ";5,1" is rebuilt with its leading separator, which
    // fileText never writes, so the file is not sound.
    for (size_t start = 0;;) {
        const size_t end = text.find(';', start);
        const std::string piece =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!isIdAndComma(piece)) {
            kept += (first ? "" : ";") + piece;
            first = false;
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    // The map is sorted by id, so "9,1;5,1" is not sound either: it is written back with 5 first.
    file.sound = kept == fileText(file.records);
    return file;
}

std::string fileText(const std::map<int32_t, Record>& records) {
    std::string text;
    bool first = true;
    for (const auto& entry : records) {
        text += (first ? "" : ";") + recordText(entry.second);
        first = false;
    }
    return text;
}

}  // namespace activityrecords
