/*
 * Checks the developer switch first, then the time service's validity before reading its time, so
 * callers can recognise an unknown time by its sign.
 */
#include "app/ServerTime.h"

#include "app/TestSwitches.h"
#include "sdk/stats/Sta.h"
#include "sdk/stats/TimeServer.h"

namespace servertime {

double now() {
    if (testswitch::IsTestMode(testswitch::kServerTimeUseLocalTime)) {
        return nimbo::Sta::getTimeSinceEpoch();
    }
    nimbo::TimeServer* server = nimbo::TimeServer::getInstance();
    return server->isValid() ? static_cast<double>(server->now()) : -1.0;
}

}  // namespace servertime
