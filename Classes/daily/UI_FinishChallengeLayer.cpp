#include "daily/UI_FinishChallengeLayer.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"

UI_FinishChallengeLayer* UI_FinishChallengeLayer::create(int year, int month, int day,
                                                         UI_FinishChallengeDelegate* delegate, int mode,
                                                         bool newCrown, int trophyTier) {
    return engine::createObject<UI_FinishChallengeLayer>(year, month, day, delegate, mode, newCrown,
                                                         trophyTier);
}

bool UI_FinishChallengeLayer::init(int, int, int, UI_FinishChallengeDelegate* delegate, int, bool, int) {
    if (!Layer::init()) {
        return false;
    }
    delegate_ = delegate;
    setContentSize(kSizeDevice);
    return true;
}
