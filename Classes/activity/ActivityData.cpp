/*
 * Keeps one activity's progress, turns it into text and back by way of the plain
 * activityrecords::Record, and applies a won level to it. The text rules stay in activityrecords;
 * the clock, the red dot and the reward count belong to the activity manager.
 */
#include "activity/ActivityData.h"

#include "activity/ActivityManager.h"
#include "app/ActivityRules.h"
#include "app/SafeNumbers.h"

std::string ActivityData::str() const {
    return activityrecords::recordText(record());
}

void ActivityData::load(const std::string& text) {
    // Starting from the current values means a text that readRecord leaves alone changes nothing.
    activityrecords::Record read = record();
    activityrecords::readRecord(text, read);
    *this = fromRecord(read);
}

bool ActivityData::addAward(int level, EActivityType type) {
    ActivityManager* manager = ActivityManager::instance();
    const double now = manager->getNowTime(id_);
    int postcard = -1;
    if (type == kActivityPostcard) {
        postcard = activityrules::markWon(levelFlags, level);
    }
    if (postcard >= 0) {
        // The postcard number is key, id and tier at once: postcard 2 sits under key 2 with id 2
        // and lvl 2.
        ARewardData& reward = rewards[postcard];
        reward.setActId(id_);
        reward.setId(postcard);
        reward.setLvl(postcard);
        reward.setType(0);
        reward.setTime(safenumbers::toInt(now));
        manager->setActivityTips(true);
    }
    // The manager counts the records it holds itself, so the reward above must already be in
    // place.
    manager->updateTaRewardData();
    return postcard >= 0;
}

activityrecords::Record ActivityData::record() const {
    activityrecords::Record plain;
    plain.id = id_;
    plain.levelFlags.assign(levelFlags.begin(), levelFlags.end());
    for (const auto& entry : rewards) {
        plain.rewards.emplace(entry.first, entry.second.fields());
    }
    return plain;
}

ActivityData ActivityData::fromRecord(const activityrecords::Record& plain) {
    ActivityData data;
    data.id_ = plain.id;
    data.levelFlags.assign(plain.levelFlags.begin(), plain.levelFlags.end());
    for (const auto& entry : plain.rewards) {
        data.rewards.emplace(entry.first, ARewardData(entry.second));
    }
    return data;
}
