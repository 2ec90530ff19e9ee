#include "postgame/UI_FinishLayer.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"

UI_FinishLayer* UI_FinishLayer::create(int score, int target, bool allBest, bool dayBest, float playTime,
                                       double time, bool challenge, bool win, int /*year*/, int /*month*/,
                                       int /*day*/, int /*goal*/) {
    return engine::createObject<UI_FinishLayer>(score, target, allBest, dayBest, playTime, time, challenge,
                                                win);
}

bool UI_FinishLayer::init(int, int, bool, bool, float, double, bool, bool) {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    return true;
}
