/*
 * Fills the snapshot of a running game that analytics events carry: the constructor copies the
 * numbers and moves the two strings, which are taken by value, into the members.
 */
#include "board/GameEventBaseData.h"

#include <utility>

GameEventBaseData::GameEventBaseData(int32_t stage, int32_t common, int32_t challenge, int32_t activity,
                                     std::string mode, bool open, int32_t orderId, std::string orderType,
                                     int32_t collectType)
    : playCount(stage),
      commonCount(common),
      challengeCount(challenge),
      activityCount(activity),
      gameMode(std::move(mode)),
      activityOpen(open),
      activityId(orderId),
      activityOrderType(std::move(orderType)),
      playType(collectType) {}
