#include "analytics/TAData.h"

#include <cstdio>

#include "bridge/QXTA.h"
#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "sdk/stats/Sta.h"

namespace {
// The install's send switch: -1 not decided yet, 1 send, 0 never send.
constexpr const char* kSendSwitchKey = "TASendData";
}  // namespace

TAData* TAData::instance = nullptr;

TAData::Time::Time(long seconds) {
    nimbo::Sta::Date d = nimbo::Sta::localDate(seconds);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour,
                  d.minute, d.second);
    text_ = text;
}

TAData::Event::BaseEvent::BaseEvent(std::string name, int playerLevel) : name_(std::move(name)) {
    level.setValue(playerLevel);
}

void TAData::Event::Send(BaseEvent* event) {
    if (engine::KeyValueStore::getInstance()->getInt(kSendSwitchKey, -1) != 1) {
        return;
    }
    std::string text = event->Format_E();
    engine::Log::print("zrlog SendEvent %s %s", event->getName().c_str(), text.c_str());
    QXTA::track(event->getName(), text);
}

TAData* TAData::getInstance() {
    if (!instance) {
        // Stored only once the constructor has returned.
        TAData* created = new TAData();
        instance = created;
    }
    return instance;
}

TAData::~TAData() {
    if (instance == this) {
        instance = nullptr;
    }
}

void TAData::pushSuperProperty(const std::string& text) {
    QXTA::setSuperProperties(text);
    engine::Log::print("zrlog setSuper %s", text.c_str());
}

void TAData::SendEventMoneyFlow(int playerLevel, int coinType, int action, int changeNum, int afterNum,
                                int reason, int subReason) {
    Event::money_flow event(playerLevel);
    event.coin_type.setValue(coinType);
    event.action.setValue(action);
    event.change_num.setValue(changeNum);
    event.after_num.setValue(afterNum);
    event.reason.setValue(reason);
    event.sub_reason.setValue(subReason);
    getInstance();
    Event::Send(&event);
}

void TAData::SendEventLevelUp(int level) {
    Event::levelup event(level);
    event.after_level.setValue(level);
    getInstance();
    Event::Send(&event);
}

void TAData::SendEventDailyTask(int playerLevel, int taskId, long seconds) {
    Event::daily_task event(playerLevel);
    event.task_id.setValue(std::to_string(taskId));
    event.task_day.setValue(Time(seconds));
    getInstance();
    Event::Send(&event);
}
