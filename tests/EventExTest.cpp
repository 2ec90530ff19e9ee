// The multicast event: subscription order, removal by handle, and listeners that change the list
// while the event fires (under the address sanitizer, a freed running listener would show).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "eventEx.h"
#include "eventExSubscription.h"

namespace {

using Listener = std::function<void(std::string)>;
using TextEvent = eventEx<Listener>;

// Each case counts only its own log lines.
class EventEx : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::clear(); }
};
// Inherits the log clearing, so a count of 0 assertion lines here means that this case logged
// none.
class EventExSubscription : public EventEx {};

// Adds the comparison itself as 0 or 1, so a record counts when it has both the Error level and
// the tag "assert".
size_t assertionLines() {
    size_t n = 0;
    for (const engine::LogRecord& r : engine::Log::records()) {
        n += r.level == engine::LogLevel::Error && r.tag == "assert";
    }
    return n;
}

// A null handle is refused silently. A handle that the event does not hold, here one already taken
// out, is refused too but also leaves one assertion line in the log.
TEST_F(EventEx, RemoveTakesAHandleOnceAndReportsAnUnknownOne) {
    TextEvent event;
    std::vector<std::string> got;
    const Listener* a = event.add([&](std::string s) { got.push_back("a" + s); });
    event.add([&](std::string s) { got.push_back("b" + s); });

    EXPECT_FALSE(event.remove(nullptr));
    EXPECT_EQ(assertionLines(), 0u);
    EXPECT_TRUE(event.remove(a));
    EXPECT_FALSE(event.remove(a));
    EXPECT_EQ(assertionLines(), 1u);

    event.onTrigger(std::string("!"));
    EXPECT_EQ(got, (std::vector<std::string>{"b!"}));
    TextEvent empty;
    empty.onTrigger(std::string("?"));
    // The handle came from the other event, so this one does not know it either and the count goes
    // from 1 to 2.
    EXPECT_FALSE(empty.remove(a));
    EXPECT_EQ(assertionLines(), 2u);
}

// The pattern of the dialogs: the handler removes its own subscription, then goes on using what it
// captured.
TEST_F(EventEx, SelfRemovingListenerRunsToItsEndAndTheOthersOfTheTriggerStillRun) {
    // With 0 others the list becomes empty while it is being fired; with 2 the trigger still has
    // listeners to reach after the removal.
    for (int others : {0, 2}) {
        SCOPED_TRACE(others);
        TextEvent event;
        std::vector<std::string> got;
        // Captured by reference, because add() returns the handle after the listener has been
        // built.
        const Listener* self = nullptr;
        std::string name = "a long capture that lives on the heap";
        self = event.add([&got, &event, &self, name](std::string s) {
            EXPECT_TRUE(event.remove(self));
            // The name is read after the removal, so the running listener's captures must still be
            // alive here. Were the listener called again by the second trigger, remove() would get
            // null and return false, and the expectation above would fail.
            self = nullptr;
            got.push_back(name + s);
        });
        for (int i = 0; i < others; ++i) {
            event.add([&got, i](std::string s) { got.push_back(std::to_string(i) + s); });
        }
        event.onTrigger(std::string("!"));
        event.onTrigger(std::string("?"));
        std::vector<std::string> expected = {name + "!"};
        for (const char* s : {"!", "?"}) {
            for (int i = 0; i < others; ++i) {
                expected.push_back(std::to_string(i) + s);
            }
        }
        EXPECT_EQ(got, expected);
        EXPECT_EQ(event.size(), static_cast<size_t>(others));
    }
}

TEST_F(EventEx, ListenerRemovedOrAddedDuringATriggerIsNotCalledByIt) {
    TextEvent event;
    std::vector<std::string> got;
    const Listener* b = nullptr;
    event.add([&](std::string s) {
        got.push_back("a" + s);
        // The guard confines the change to the first trigger. Trigger 1 gives a1, takes b out
        // before its turn, appends d without calling it, and gives c1; trigger 2 gives a2, c2, d2.
        if (b != nullptr) {
            EXPECT_TRUE(event.remove(b));
            b = nullptr;
            event.add([&](std::string t) { got.push_back("d" + t); });
        }
    });
    b = event.add([&](std::string s) { got.push_back("b" + s); });
    event.add([&](std::string s) { got.push_back("c" + s); });

    event.onTrigger(std::string("1"));
    event.onTrigger(std::string("2"));
    EXPECT_EQ(got, (std::vector<std::string>{"a1", "c1", "a2", "c2", "d2"}));
}

struct Record {
    std::string id;
    int count = 0;
};

// The first listener changes both of its parameters, so the second would see "-changed", 11 or an
// empty text if they shared one copy. The last two checks look at the caller's own objects.
TEST_F(EventEx, EveryListenerGetsItsOwnCopyOfTheArguments) {
    eventEx<std::function<void(Record, std::string)>> event;
    std::vector<std::string> got;
    for (int i = 0; i < 2; ++i) {
        event.add([&got](Record r, std::string text) {
            got.push_back(r.id + "/" + std::to_string(r.count) + "/" + text);
            r.id += "-changed";
            r.count += 10;
            text.clear();
        });
    }
    Record record{"kolibo.coin1", 1};
    std::string text = "error";
    event.onTrigger(record, text);
    EXPECT_EQ(got, (std::vector<std::string>{"kolibo.coin1/1/error", "kolibo.coin1/1/error"}));
    EXPECT_EQ(record.id, "kolibo.coin1");
    EXPECT_EQ(text, "error");
}

// A dialog that listens for one showing: its listener touches the dialog itself, so a call after the
// dialog has gone would read freed memory.
struct ListeningDialog : engine::Node {
    int heard = 0;
};

TEST_F(EventExSubscription, ADialogHearsTheEventOnlyWhileItIsShown) {
    TextEvent event;
    engine::RefPtr<ListeningDialog> dialog = new ListeningDialog();
    dialog->release();  // the handle holds the one reference
    // The listener holds a raw pointer: a counted one would keep the dialog alive through its own
    // subscription, and dropping the last handle would no longer destroy it.
    dialog->keepUntilExit(eventExSubscription(event, [d = dialog.get()](std::string) { ++d->heard; }));
    dialog->onEnter();
    event.onTrigger(std::string("shown"));
    EXPECT_EQ(dialog->heard, 1);
    dialog->onExit();
    EXPECT_EQ(event.size(), 0u);
    event.onTrigger(std::string("closed"));
    EXPECT_EQ(dialog->heard, 1);

    // Destroyed while still listening, without an exit.
    engine::RefPtr<ListeningDialog> other = new ListeningDialog();
    other->release();
    other->keepUntilExit(eventExSubscription(event, [d = other.get()](std::string) { ++d->heard; }));
    EXPECT_EQ(event.size(), 1u);
    // Drops the last reference. The dialog's subscription goes with it, which the size shows
    // before the next trigger could reach the dead dialog.
    other = nullptr;
    EXPECT_EQ(event.size(), 0u);
    event.onTrigger(std::string("gone"));
}

TEST_F(EventExSubscription, EndsWhileTheEventFiresAndOutlivesTheEvent) {
    std::vector<std::string> got;
    engine::Subscription outliving;
    {
        TextEvent event;
        // Declared before the listener that resets it by reference. It is also first in the list,
        // so b1 comes before a1, and the reset then leaves a2 alone.
        engine::Subscription later =
            eventExSubscription(event, [&](std::string s) { got.push_back("b" + s); });
        eventExSubscription<Listener> first(event, [&](std::string s) {
            got.push_back("a" + s);
            // Runs in both triggers; the second reset meets a subscription that has already ended
            // and must do nothing.
            later.reset();
        });
        event.onTrigger(std::string("1"));
        event.onTrigger(std::string("2"));
        EXPECT_EQ(got, (std::vector<std::string>{"b1", "a1", "a2"}));
        EXPECT_EQ(event.size(), 1u);
        // Moved to a variable outside the block, so this subscription is still held when the event
        // is destroyed at the closing brace.
        outliving = eventExSubscription(event, [](std::string) {});
    }
    outliving.reset();  // the event is gone: nothing to remove, nothing reported
    EXPECT_EQ(assertionLines(), 0u);
}

}  // namespace
