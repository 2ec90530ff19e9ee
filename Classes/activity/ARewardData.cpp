/*
 * Passes a reward's fields through activityrecords, which owns the text form.
 */
#include "activity/ARewardData.h"

std::string ARewardData::str() const {
    return activityrecords::rewardText(fields_);
}

void ARewardData::load(const std::string& text) {
    activityrecords::readReward(text, fields_);
}
