#include "tests/support/EngineFixture.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/base/RefPtr.h"
#include "engine/events/CustomListener.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/View.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/textures/TextureCache.h"
#if PUZZLE_FIXTURE_JVM
#include "tests/support/jvm/JavaHarness.h"
#endif

namespace testsupport {

using engine::Director;

#if !PUZZLE_FIXTURE_JVM
namespace {

// A test program runs many cases in one process: every case of a program that links this fixture,
// whatever its own fixture, meets the process as a process of its own would (as under ctest, one case
// per process). Inside a JVM test program the harness does so before the Java side's start-up.
class FreshProcessForEachCase : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { engine::ProcessState::reset(); }
};

[[maybe_unused]] const bool kFreshProcesses = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessForEachCase());
    return true;
}();

}  // namespace
#endif

void EngineFixture::SetUp() {
    // The process state was reset as the case started (see FreshProcessForEachCase).
    startUp();
}

void EngineFixture::startUp() {
    serialBefore_ = engine::Node::lastSerial();
    engine::Log::setEcho(false);
    engine::Log::clear();
#if PUZZLE_FIXTURE_JVM
    // The folders the Java side was given for this case.
    engine::FileUtils::getInstance()->setAssetRoot(jvm::assetRoot());
    engine::FileUtils::getInstance()->setWritableDirectory(jvm::writableDir() + "/");
#else
    engine::FileUtils::getInstance()->setAssetRoot(PUZZLE_ASSET_ROOT);
    engine::FileUtils::getInstance()->setWritableDirectory(writable_.path());
#endif
    // The store starts empty, from the case's own folder, as a first launch would.
    engine::KeyValueStore::getInstance()->reloadAfterKill();
    Director* director = Director::getInstance();
    engine::View* view = engine::View::create("HelloWorld");
    view->setFrameSize(frameSize());
    director->setView(view);
    scene_ = engine::Scene::create();
    director->runWithScene(scene_);
    director->step(0.0f);
    engine::NotificationCenter::getInstance()->clearLog();
    soundsBefore_ = engine::AudioPlayer::getInstance()->records().size();
    engine::KeyValueStore::getInstance()->clearWrites();
    flushesBefore_ = engine::KeyValueStore::getInstance()->flushCount();
}

void EngineFixture::TearDown() {
    endCase();
}

void EngineFixture::endCase() {
    using engine::ProcessState;
    // The running scene ends, the pool is drained and the managers go, as when the process ends:
    // whatever is still registered or alive after that was left by the case.
    ProcessState::reset(ProcessState::Stage::Scenes, ProcessState::Stage::Managers);
    std::vector<std::string> left = ProcessState::leftovers();
    for (const engine::Node* node : engine::Node::liveSince(serialBefore_)) {
        left.push_back("a live node made during the case: " + node->describeIdentity());
    }
    // The rest goes too, so that what this case left cannot reach the next one.
    ProcessState::reset(ProcessState::Stage::Registries, ProcessState::Stage::Records);
    serialBefore_ = engine::Node::lastSerial();
    if (!left.empty()) {
        std::string lines;
        for (const std::string& line : left) {
            lines += "\n  " + line;
        }
        ADD_FAILURE() << "the case left behind what outlives it (end it with a scoped handle):" << lines;
    }
}

void EngineFixture::step(float dt) {
    Director::getInstance()->step(dt);
}

void EngineFixture::stepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        step(dt);
    }
}

void EngineFixture::stepFor(double seconds, float dt) {
    double start = Director::getInstance()->getTotalTime();
    // An ended engine runs no frames: time stands still.
    while (!Director::getInstance()->hasEnded() &&
           Director::getInstance()->getTotalTime() - start < seconds - 1e-6) {
        step(dt);
    }
}

uint64_t EngineFixture::frame() const {
    return Director::getInstance()->getTotalFrames();
}

void EngineFixture::postCustomEvent(const std::string& name, void* data) {
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, data);
}

engine::Subscription EngineFixture::listenFixed(engine::EventListener* listener, int priority) {
    Director::getInstance()->getEventDispatcher()->addListenerWithFixedPriority(listener, priority);
    return heldListener(listener);
}

engine::Subscription EngineFixture::heldListener(engine::EventListener* listener) {
    return engine::Subscription([kept = engine::RefPtr<engine::EventListener>(listener)] {
        Director::getInstance()->getEventDispatcher()->removeListener(kept.get());
    });
}

engine::Subscription EngineFixture::listenCustom(const std::string& name,
                                                 std::function<void(engine::CustomEvent*)> callback) {
    return listenFixed(engine::CustomListener::create(name, std::move(callback)), 1);
}

std::vector<std::string> EngineFixture::notificationsPosted() const {
    std::vector<std::string> names;
    for (const auto& record : engine::NotificationCenter::getInstance()->postLog()) {
        names.push_back(record.name);
    }
    return names;
}

size_t EngineFixture::notificationCount(const std::string& name) const {
    return engine::NotificationCenter::getInstance()->postCount(name);
}

std::vector<std::string> EngineFixture::pendingKeys(const void* target) const {
    std::vector<std::string> keys;
    for (const auto& timer : Director::getInstance()->getScheduler()->timersOf(target)) {
        keys.push_back(timer.key);
    }
    return keys;
}

size_t EngineFixture::firings(const void* target, const std::string& key) const {
    const auto& log = Director::getInstance()->getScheduler()->firingLog();
    return static_cast<size_t>(std::count_if(log.begin(), log.end(), [&](const auto& record) {
        return record.target == target && record.key == key;
    }));
}

size_t EngineFixture::logCount(const std::string& text) const {
    return engine::Log::count(text);
}

std::vector<std::string> EngineFixture::soundsPlayed() const {
    std::vector<std::string> files;
    const auto& records = engine::AudioPlayer::getInstance()->records();
    for (size_t i = std::min(soundsBefore_, records.size()); i < records.size(); ++i) {
        if (records[i].kind == engine::AudioRecord::Kind::PlaySound) {  // effects and the direct path
            files.push_back(records[i].file);
        }
    }
    return files;
}

std::vector<std::string> EngineFixture::storeWrites() const {
    std::vector<std::string> keys;
    for (const auto& write : engine::KeyValueStore::getInstance()->writes()) {
        keys.push_back(write.key);
    }
    return keys;
}

uint64_t EngineFixture::storeFlushes() const {
    return engine::KeyValueStore::getInstance()->flushCount() - flushesBefore_;
}

size_t EngineFixture::errorLines() {
    size_t n = 0;
    for (const auto& record : engine::Log::records()) {
        n += record.level == engine::LogLevel::Error ? 1 : 0;
    }
    return n;
}

size_t EngineFixture::warningOrErrorLines() {
    size_t n = 0;
    for (const auto& record : engine::Log::records()) {
        n += record.level == engine::LogLevel::Error || record.level == engine::LogLevel::Warning ? 1 : 0;
    }
    return n;
}

void EngineFixture::picture(const std::string& name, float width, float height) {
    engine::TextureCache::getInstance()->registerVirtual(name, engine::Size(width, height));
}

}  // namespace testsupport
