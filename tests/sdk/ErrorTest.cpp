/*
 * Checks that errors reported from any thread reach the callback as events on the thread that
 * updates the schedule, in the order reported. A report is queued only while a callback is set,
 * and the next tick delivers it to the callback set at that time. The event's name is NBError_
 * followed by the name of the error's domain.
 */
#include "sdk/core/Error.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "sdk/core/Schedule.h"

namespace {

using nimbo::Error;

struct Event {
    std::string name;
    std::string event;
    std::string reason;
    bool operator==(const Event& other) const {
        return name == other.name && event == other.event && reason == other.reason;
    }
};

// Lets gtest print readable events when two lists differ; it finds the operator because it shares
// the namespace of Event.
std::ostream& operator<<(std::ostream& out, const Event& e) {
    return out << e.name << "/" << e.event << "/" << e.reason;
}

// One turn of the loop with no time passing, which is enough to deliver queued reports.
void tick() {
    nimbo::Schedule::getInstance()->update(0.0f);
}

TEST(Error, ReportsBecomeEventsOnTheLoopNamedAfterTheirDomain) {
    Error::handleError(Error::JsonError, "before", "dropped");  // no callback yet: not queued
    std::vector<Event> events;
    const std::thread::id loopThread = std::this_thread::get_id();
    bool onLoop = true;
    Error::setCallback([&](const std::string& name, const std::string& event, const std::string& reason) {
        onLoop = onLoop && std::this_thread::get_id() == loopThread;
        events.push_back({name, event, reason});
    });
    // If the early report had been queued, this tick would deliver it to the callback that is now
    // set.
    tick();
    EXPECT_TRUE(events.empty());
    // Reporting from another thread gives the thread check in the callback its meaning, since a
    // callback run directly would be on the wrong thread.
    std::thread reporter([] {
        Error::handleError(Error::JsonError, "AppConfigItem", "Deserialize Error: \"/a\" is not found");
        // Without a known two-letter country, network reasons stay as reported.
        Error::handleError(Error::NetworkError, "Sta", "timeout");
        Error::handleError(Error::ServerReturnError, "RespondItemMore", "Undefine");
        // Compression has no domain of its own; outside the table a domain reads as Undefine.
        Error::handleError(static_cast<Error::Domain>(8), "reason", "-2");
        Error::handleError(static_cast<Error::Domain>(-1), "x", "y");
    });
    // All five reports are made before the list is looked at, so finding it empty shows that they
    // are waiting for the tick.
    reporter.join();
    EXPECT_TRUE(events.empty()) << "nothing runs before the loop ticks";
    tick();
    EXPECT_TRUE(onLoop);
    EXPECT_EQ(events, (std::vector<Event>{
                          {"NBError_JsonError", "AppConfigItem", "Deserialize Error: \"/a\" is not found"},
                          {"NBError_NetworkError", "Sta", "timeout"},
                          {"NBError_ServerReturnError", "RespondItemMore", "Undefine"},
                          {"NBError_Undefine", "reason", "-2"},
                          {"NBError_Undefine", "x", "y"},
                      }));
}

TEST(Error, ACallbackRemovedBeforeTheTickHearsNothing) {
    int heard = 0;
    Error::setCallback([&heard](const std::string&, const std::string&, const std::string&) { ++heard; });
    Error::handleError(Error::DatabaseError, "Sta", "addEvent");
    // The report was made while a callback was set, so it is the removal before the tick that must
    // keep it from being heard.
    Error::setCallback(nullptr);
    tick();
    EXPECT_EQ(heard, 0);
    // 0 and 7 are the two ends of the table of names; the test above covers -1 and 8, just outside
    // it.
    EXPECT_STREQ(Error::domainName(7), "StoreError");
    EXPECT_STREQ(Error::domainName(0), "NoError");
}

}  // namespace
