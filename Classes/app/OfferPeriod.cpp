#include "app/OfferPeriod.h"

#include "app/GameDataService.h"
#include "sdk/stats/Sta.h"

namespace offerperiod {

double secondsLeft() {
    GameDataService* data = GameDataService::getGameInstance();
    const double end = data->getSpecialBuyTipEndTime();
    if (end == 0.0 || data->getSpecialIsBuyDone()) {
        return 0.0;
    }
    const double left = end - nimbo::Sta::getTimeSinceEpoch();
    return left > 0.0 ? left : 0.0;
}

}  // namespace offerperiod
