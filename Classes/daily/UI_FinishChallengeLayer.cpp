#include "daily/UI_FinishChallengeLayer.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"

UI_FinishChallengeLayer* UI_FinishChallengeLayer::create(int year, int month, int day,
                                                         UI_FinishChallengeDelegate* delegate, int mode,
                                                         bool newCrown, int trophyTier) {
    UI_FinishChallengeLayer* made =
        engine::createObject<UI_FinishChallengeLayer>(year, month, day, mode, newCrown, trophyTier);
    if (made) {
        made->delegate_ = delegate;
    }
    return made;
}

bool UI_FinishChallengeLayer::init(int, int, int, int, bool, int) {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    return true;
}
