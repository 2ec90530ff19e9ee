#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/widgets/SkeletonData.h"
#include "engine/widgets/SkeletonNode.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class SkeletonNodeTest : public testsupport::EngineFixture {
protected:
    // A skeleton file of the test's own, from its "animations" object.
    std::string file(const std::string& animations) {
        return writable_.write("skeleton-" + std::to_string(++files_) + ".json",
                               "{\"animations\": " + animations + "}");
    }
    SkeletonNode* skeleton(const std::string& animations) {
        SkeletonNode* node = SkeletonNode::create(file(animations), "unused.atlas", 1.0f);
        node->setCompletionListener([this](int track, const std::string& name) {
            heard_.push_back("complete " + name + " on " + std::to_string(track));
        });
        node->setEventListener([this](int, const std::string& name, const std::string& event) {
            heard_.push_back(event + " of " + name);
        });
        return node;
    }

    // Log lines that contain the text.
    static size_t linesWith(const std::string& part) {
        size_t n = 0;
        for (const auto& record : Log::records()) {
            n += record.text.find(part) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    std::vector<std::string> heard_;
    int files_ = 0;
};

// D15: a queued entry with no delay starts at the end of the one before; its events and the
// completions fire when their times are reached.
TEST_F(SkeletonNodeTest, AQueuedAnimationStartsAfterTheCurrentOneAndFiresAtItsTimes) {
    SkeletonNode* box = SkeletonNode::create("spines/Box_1.json", "spines/Box_1.atlas", 0.65f);
    ASSERT_FALSE(box->isInert());
    std::vector<std::string> heard;
    box->setCompletionListener([&](int, const std::string& name) {
        heard.push_back("complete " + name + " at " +
                        std::to_string(Director::getInstance()->getCurrentFrame()));
    });
    box->setEventListener([&](int, const std::string& name, const std::string& event) {
        heard.push_back(event + " of " + name + " at " +
                        std::to_string(Director::getInstance()->getCurrentFrame()));
    });
    EXPECT_TRUE(box->playAnimation(0, "Box1_A1", false));      // 1.0 s
    EXPECT_TRUE(box->queueAnimation(0, "Box1_A3", false, 0));  // 1.5 s, event "1" at 1.0 s
    scene()->addChild(box);  // nothing schedules it: it runs by itself in the scene
    const uint64_t start = frame();
    stepFor(3.0, 0.1f);
    const auto at = [start](int frames) { return std::to_string(start + static_cast<uint64_t>(frames)); };
    EXPECT_EQ(heard, (std::vector<std::string>{"complete Box1_A1 at " + at(10), "1 of Box1_A3 at " + at(20),
                                               "complete Box1_A3 at " + at(25)}));
    SkeletonNode::EntryInfo entry;
    ASSERT_TRUE(box->getCurrentEntry(0, entry));
    EXPECT_EQ(entry.animation, "Box1_A3");
}

TEST_F(SkeletonNodeTest, OneAdvanceFiresEventsThenTheCompletionThenStartsTheNextEntryWithTheTimeLeft) {
    SkeletonNode* node = skeleton(R"({"a": {"duration": 1, "events": [{"name": "x", "time": 0.5}]},
                                      "b": {"duration": 1, "events": [{"name": "start", "time": 0},
                                                                      {"name": "y", "time": 0.25}]}})");
    node->playAnimation(0, "a", false);
    node->queueAnimation(0, "b", false, 0);
    node->advance(1.3f);
    EXPECT_EQ(heard_, (std::vector<std::string>{"x of a", "complete a on 0", "start of b", "y of b"}));
    SkeletonNode::EntryInfo entry;
    ASSERT_TRUE(node->getCurrentEntry(0, entry));
    EXPECT_EQ(entry.animation, "b");
    EXPECT_NEAR(entry.time, 0.3, 1e-6);
}

// Delays count in animation time from the previous entry's start, at the node's time scale.
TEST_F(SkeletonNodeTest, PositiveDelaysCountFromThePreviousStartInAnimationTime) {
    SkeletonNode* node = skeleton(R"({"B_daiji1": {"duration": 1}, "Z_fanzhuan1": {"duration": 0.6}})");
    node->setTimeScale(1.5f);
    node->playAnimation(0, "B_daiji1", true);
    node->queueAnimation(0, "Z_fanzhuan1", false, 3.5f);
    scene()->addChild(node);
    stepFor(2.3, 0.1f);  // 3.45 animation seconds
    SkeletonNode::EntryInfo entry;
    ASSERT_TRUE(node->getCurrentEntry(0, entry));
    EXPECT_EQ(entry.animation, "B_daiji1");
    step(0.1f);  // 2.4 s: 3.6 animation seconds
    ASSERT_TRUE(node->getCurrentEntry(0, entry));
    EXPECT_EQ(entry.animation, "Z_fanzhuan1");
    EXPECT_NEAR(entry.time, 0.1, 1e-5);
    // The loop completed at 1, 2 and 3 animation seconds.
    EXPECT_EQ(heard_, (std::vector<std::string>(3, "complete B_daiji1 on 0")));
}

TEST_F(SkeletonNodeTest, LoopsCompleteAtEveryEndAndAQueuedEntryWaitsForTheEndOfTheCurrentLoop) {
    SkeletonNode* node = skeleton(R"({"idle": {"duration": 1, "events": [{"name": "tick", "time": 0}]},
                                      "open": {"duration": 0.5}})");
    node->playAnimation(1, "idle", true);
    node->advance(0.0f);  // the first pose, before any frame: the event at 0 fires
    EXPECT_EQ(heard_, std::vector<std::string>{"tick of idle"});
    node->advance(2.4f);
    EXPECT_EQ(heard_, (std::vector<std::string>{"tick of idle", "complete idle on 1", "tick of idle",
                                                "complete idle on 1", "tick of idle"}));
    heard_.clear();
    node->queueAnimation(1, "open", false, 0);  // the current loop ends at 3
    node->advance(0.5f);
    EXPECT_TRUE(heard_.empty());
    node->advance(0.1f);
    EXPECT_EQ(heard_, std::vector<std::string>{"complete idle on 1"});
    node->advance(0.5f);
    EXPECT_EQ(heard_, (std::vector<std::string>{"complete idle on 1", "complete open on 1"}));
    // A finished entry stays, completed once; it never completes again.
    node->advance(5.0f);
    EXPECT_EQ(heard_.size(), 2u);

    // On an empty track a queued entry starts after its delay; "open" has no events to fire.
    node->clearTrack(1);
    node->queueAnimation(1, "open", false, 0.5f);
    node->advance(0.4f);
    SkeletonNode::EntryInfo entry;
    EXPECT_FALSE(node->getCurrentEntry(1, entry));
    node->advance(0.1f);
    ASSERT_TRUE(node->getCurrentEntry(1, entry));
    EXPECT_EQ(entry.animation, "open");
}

// D15: without "duration" the animation lasts until the largest "time" in its object.
TEST_F(SkeletonNodeTest, ReadsDurationsAndEventsFromTheSkeletonFile) {
    std::map<std::string, SkeletonData::Animation> animations;
    std::string error;
    Log::clear();
    ASSERT_TRUE(SkeletonData::parse(R"({"animations": {
        "authored": {"duration": 1.25, "events": [{"name": "b", "time": 0.9}, {"name": "a", "time": 0.4}]},
        "implied": {"bones": {"root": [{"time": 0.2}, {"time": 1.75}]}, "events": [{"name": "e", "time": 0.5}]},
        "empty": {},
        "broken": 7,
        "odd events": {"duration": 1, "events": [7, {"time": 0.1}, {"name": "ok"}, {"name": "neg", "time": -1}]}
    }})",
                                    animations, error));
    EXPECT_DOUBLE_EQ(animations.at("authored").duration, 1.25);
    ASSERT_EQ(animations.at("authored").events.size(), 2u);
    EXPECT_EQ(animations.at("authored").events[0].name, "a");
    EXPECT_DOUBLE_EQ(animations.at("implied").duration, 1.75);
    EXPECT_DOUBLE_EQ(animations.at("empty").duration, 0.0);
    EXPECT_EQ(animations.count("broken"), 0u);
    ASSERT_EQ(animations.at("odd events").events.size(), 1u);
    EXPECT_EQ(animations.at("odd events").events[0].name, "ok");
    EXPECT_DOUBLE_EQ(animations.at("odd events").events[0].time, 0.0);
    EXPECT_EQ(linesWith("is skipped"), 4u) << "the broken animation and each dropped event are reported";

    // A time or a duration that is there but not a number is not read as 0: the event is dropped and
    // the animation lasts until its last time, each with a warning.
    Log::clear();
    ASSERT_TRUE(SkeletonData::parse(R"({"animations": {"text": {"duration": "2", "events": [
        {"name": "late", "time": "0.5"}, {"name": "kept", "time": 0.75}]}}})",
                                    animations, error));
    ASSERT_EQ(animations.at("text").events.size(), 1u);
    EXPECT_EQ(animations.at("text").events[0].name, "kept");
    EXPECT_DOUBLE_EQ(animations.at("text").duration, 0.75);
    EXPECT_EQ(linesWith("is skipped"), 1u);
    EXPECT_EQ(linesWith("\"duration\" that is not a number"), 1u);

    // A time deep inside still sets the length.
    const std::string deep = std::string(500, '[') + "{\"time\": 3}" + std::string(500, ']');
    ASSERT_TRUE(
        SkeletonData::parse("{\"animations\": {\"deep\": {\"bones\": " + deep + "}}}", animations, error));
    EXPECT_DOUBLE_EQ(animations.at("deep").duration, 3.0);

    // Every chest animation that opens the chest carries its event "1": the chest opens on it.
    SkeletonData* box = SkeletonData::create("spines/Box_1.json", "spines/Box_1.atlas");
    ASSERT_NE(box, nullptr);
    for (const char* name : {"Box1_A3", "Box2_A3", "Box3_A3", "Box4_A3"}) {
        const SkeletonData::Animation* animation = box->findAnimation(name);
        ASSERT_NE(animation, nullptr) << name;
        ASSERT_EQ(animation->events.size(), 1u) << name;
        EXPECT_EQ(animation->events[0].name, "1") << name;
    }
}

// D9: a missing or malformed file gives an inert node and one error line; it refuses every animation
// with an error line and never completes.
TEST_F(SkeletonNodeTest, MissingOrMalformedFilesGiveAnInertNode) {
    struct Case {
        const char* what;
        std::string path;
    } cases[] = {
        {"missing", "spines/none.json"},
        {"not JSON", writable_.write("bad1.json", "{\"animations\": ")},
        {"not an object", writable_.write("bad2.json", "[1, 2]")},
        {"no animations object", writable_.write("bad3.json", "{\"animations\": []}")},
        {"nested 300,000 deep",
         writable_.write("deep.json", "{\"animations\": {\"a\": {\"bones\": " + std::string(300000, '[') +
                                          std::string(300000, ']') + "}}}")},
    };
    for (const Case& c : cases) {
        Log::clear();
        SkeletonNode* node = SkeletonNode::create(c.path, "x.atlas");
        ASSERT_NE(node, nullptr) << c.what;
        EXPECT_TRUE(node->isInert()) << c.what;
        EXPECT_EQ(warningOrErrorLines(), 1u) << c.what;
        bool completed = false;
        node->setCompletionListener([&](int, const std::string&) { completed = true; });
        EXPECT_FALSE(node->playAnimation(0, "Box1_A1", false)) << c.what;
        EXPECT_FALSE(node->queueAnimation(0, "Box1_A1", false, 0)) << c.what;
        EXPECT_EQ(errorLines(), 3u) << c.what;
        scene()->addChild(node);
        node->advance(10.0f);
        stepFrames(3);
        EXPECT_FALSE(completed) << c.what;
        EXPECT_TRUE(node->getTracks().empty()) << c.what;
    }
}

TEST_F(SkeletonNodeTest, UnknownNamesAreRefusedAndDataIsShared) {
    SkeletonData* data = SkeletonData::create("spines/jinbi.json", "spines/jinbi.atlas");
    ASSERT_NE(data, nullptr);
    SkeletonNode* first = SkeletonNode::create(data);
    SkeletonNode* second = SkeletonNode::create(data);
    EXPECT_EQ(first->getData(), second->getData());
    EXPECT_GE(data->getReferenceCount(), 3u);

    EXPECT_TRUE(first->playAnimation(0, "daiji", false));
    EXPECT_TRUE(first->queueAnimation(1, "shanguang", true, 0));
    Log::clear();
    EXPECT_FALSE(first->playAnimation(0, "no such animation", true));
    EXPECT_EQ(errorLines(), 1u);
    SkeletonNode::EntryInfo entry;
    ASSERT_TRUE(first->getCurrentEntry(0, entry));
    EXPECT_EQ(entry.animation, "daiji");  // the refused call changed nothing
}

// A listener may play another animation on the track it hears from (a chest that opens on event "1").
TEST_F(SkeletonNodeTest, AListenerThatReplacesTheAnimationStartsItCleanly) {
    SkeletonNode* node = skeleton(R"({"shake": {"duration": 1, "events": [{"name": "1", "time": 0.5}]},
                                      "open": {"duration": 1, "events": [{"name": "opened", "time": 0}]}})");
    node->setEventListener([&](int track, const std::string& name, const std::string& event) {
        heard_.push_back(event + " of " + name);
        if (event == "1") {
            node->playAnimation(track, "open", false);
        }
    });
    node->playAnimation(0, "shake", false);
    node->advance(0.75f);
    EXPECT_EQ(heard_, std::vector<std::string>{"1 of shake"});  // "shake" never completes
    node->advance(0.0f);
    EXPECT_EQ(heard_, (std::vector<std::string>{"1 of shake", "opened of open"}));
}

}  // namespace
