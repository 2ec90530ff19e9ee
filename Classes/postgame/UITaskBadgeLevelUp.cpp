/*
 * Hands out the one task object; the factory lambda sits in a member to reach the private
 * constructor.
 */
#include "postgame/UITaskBadgeLevelUp.h"

#include "engine/base/ProcessState.h"

namespace {
engine::ProcessInstance<UITaskBadgeLevelUp> gInstance("UITaskBadgeLevelUp");
}  // namespace

UITaskBadgeLevelUp* UITaskBadgeLevelUp::getInstance() {
    return gInstance.get([] { return new UITaskBadgeLevelUp(); });
}
