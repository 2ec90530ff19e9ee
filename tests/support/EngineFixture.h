#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/events/Input.h"
#include "engine/events/Subscription.h"
#include "engine/math/Size.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/textures/TextureCache.h"
#include "tests/support/TempDir.h"

namespace engine {
class CustomEvent;
class EventListener;
}  // namespace engine

namespace testsupport {

// The engine-only fixture: a running scene on a stepped director over the generated asset root, a
// writable folder of the test's own and a quiet log. Frames advance only when the test steps them.
// The game's fixture (GameFixture) builds on it.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override;
    // Ends the case (endCase) and fails it for what it left behind.
    void TearDown() override;
    // What SetUp does after the reset of the process state: the folders, the store, the view and the
    // running scene.
    void startUp();
    // What TearDown does: the running scene ends, the autorelease pool is drained and the process
    // state is reset; the case fails naming each listener, observer, timer or node still there
    // after the managers went (a listener whose owner is gone, a pending timer, a live node made
    // during the case). Afterwards nothing of the case is left either way.
    void endCase();

    // Frame size of the view in pixels (default 1080 × 1920); no design resolution unless set.
    virtual engine::Size frameSize() const { return engine::Size(1080.0f, 1920.0f); }

    engine::Scene* scene() const { return scene_; }
    void step(float dt = kFrame);
    void stepFrames(int frames, float dt = kFrame);
    // Steps frames of dt until at least `seconds` of frame time have passed since the call.
    void stepFor(double seconds, float dt = kFrame);
    uint64_t frame() const;

    engine::Input::Report tap(const engine::Vec2& location) { return engine::Input::tap(location); }
    engine::Input::Report tapNode(const engine::Node* node) { return engine::Input::tapNode(node); }
    bool pressBack() { return engine::Input::pressBack(); }
    void postCustomEvent(const std::string& name, void* data = nullptr);
    // A listener the case registers itself (at a fixed priority; a custom one at 1), removed when
    // the returned handle goes: the case keeps the handle after the locals its callback captures.
    [[nodiscard]] static engine::Subscription listenFixed(engine::EventListener* listener, int priority);
    // A listener already registered, removed when the returned handle goes.
    [[nodiscard]] static engine::Subscription heldListener(engine::EventListener* listener);
    [[nodiscard]] static engine::Subscription listenCustom(
        const std::string& name, std::function<void(engine::CustomEvent*)> callback);

    // Recorders.
    std::vector<std::string> notificationsPosted() const;
    size_t notificationCount(const std::string& name) const;
    std::vector<std::string> pendingKeys(const void* target) const;
    size_t firings(const void* target, const std::string& key) const;
    size_t logCount(const std::string& text) const;
    // Sound files played since the test began, in order.
    std::vector<std::string> soundsPlayed() const;
    // Keys written to the store since the test began, in order, and the flush requests.
    std::vector<std::string> storeWrites() const;
    uint64_t storeFlushes() const;

    // The log lines of error (or warning and error) level so far.
    static size_t errorLines();
    static size_t warningOrErrorLines();
    // A picture that exists only in memory.
    static void picture(const std::string& name, float width, float height);
    // The engine's writable directory for this test (inside a JVM test program, the one the Java side
    // was given instead).
    const TempDir& writable() const { return writable_; }

    TempDir writable_;

private:
    engine::Scene* scene_ = nullptr;
    uint64_t serialBefore_ = 0;
    size_t soundsBefore_ = 0;
    uint64_t flushesBefore_ = 0;
};

}  // namespace testsupport
