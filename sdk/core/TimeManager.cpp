#include "sdk/core/TimeManager.h"

#include "sdk/core/Clock.h"
#include "sdk/core/TimeManagerInner.h"

namespace nimbo {

void TimeManager::start() {
    TimeManagerInner::getInstance()->start();
}

void TimeManager::setServerTime(double serverSeconds) {
    serverOffset_.store(serverSeconds - static_cast<double>(Clock::deviceSeconds()));
    timeAvailable_.store(true);
}

bool TimeManager::isTimeAvailable() const {
    return timeAvailable_.load();
}

double TimeManager::getClientTime() const {
    return static_cast<double>(Clock::deviceSeconds()) + serverOffset_.load();
}

double TimeManager::getClientUncorrectedTime() const {
    return static_cast<double>(Clock::deviceSeconds());
}

void TimeManager::setRestartCallback(const std::string& name, float interval, std::function<void()> fn) {
    TimeManagerInner::getInstance()->setCallback(name, interval, std::move(fn));
}

void TimeManager::setRestartTimeInterval(const std::string& name, float interval) {
    TimeManagerInner::getInstance()->setInterval(name, interval);
}

}  // namespace nimbo
