/*
 * Runs the game frame by frame and owns the stack of scenes. Scene calls only fill the single
 * pending_ slot; step() empties it at the start of a frame through applyRequest(), then runs the
 * scheduler, the actions and a cross-fade if there is one, and finally visits the running scene to
 * collect the draw order. running_ is a plain pointer; the references are held by stack_ and
 * transition_. Once teardown() has set ended_, step() returns at once and new scenes are refused
 * until runAgainAfterEnd() or reset().
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <utility>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/FadeTransition.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

// Holds a reference to the scene, so an autoreleased one outlives the pool's drain at the end of
// the frame that asked for it. The scene is null for Pop and End.
struct Director::Request {
    enum class Kind { Run, Replace, Fade, Push, Pop, End } kind;
    RefPtr<Scene> scene;
    float duration = 0.0f;

    Request(Kind k, Scene* s, float d) : kind(k), scene(s), duration(d) {}
};

namespace {
[[maybe_unused]] const bool kRegistered = ProcessState::add("engine::Director", ProcessState::Stage::Scenes,
                                                            [] { Director::getInstance()->reset(); });
}  // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes released during process exit still reach it.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {}

void Director::setView(View* view) {
    view_.reset(view);
}

// Without a view the default frame size stands in, so layouts can be computed before setView().
Size Director::getWinSize() const {
    return view_ ? view_->getWinSize() : View::getDefaultFrameSize();
}

Size Director::getVisibleSize() const {
    return view_ ? view_->getVisibleSize() : getWinSize();
}

Vec2 Director::getVisibleOrigin() const {
    return view_ ? view_->getVisibleOrigin() : Vec2();
}

Rect Director::getSafeAreaRect() const {
    return view_ ? view_->getSafeAreaRect() : Rect(getVisibleOrigin(), getVisibleSize());
}

// Keeps the latest 1000 changes by dropping the oldest. During a step that follows 41 completed
// frames, the change is logged under frame 42.
void Director::logScene(const char* what, const Scene* scene) {
    if (sceneLog_.size() >= 1000) {
        sceneLog_.pop_front();
    }
    sceneLog_.push_back(SceneChange{what, getCurrentFrame(), scene});
}

// There is one slot and no queue: of two requests in one frame the later wins, except that a
// pending End stays.
void Director::request(std::unique_ptr<Request> next) {
    if (ended_) {
        Log::warning("scene request after the engine ended is ignored");
        return;
    }
    if (pending_ && pending_->kind != Request::Kind::End) {
        Log::warning("a pending scene request is replaced by a newer one");
    }
    if (pending_ && pending_->kind == Request::Kind::End) {
        return;  // ending wins
    }
    pending_ = std::move(next);
}

void Director::runWithScene(Scene* scene) {
    if (!Log::check(scene != nullptr, "Director::runWithScene", "null scene")) {
        return;
    }
    request(
        std::make_unique<Request>(stack_.empty() ? Request::Kind::Run : Request::Kind::Replace, scene, 0.0f));
}

void Director::replaceScene(Scene* scene) {
    if (!Log::check(scene != nullptr, "Director::replaceScene", "null scene")) {
        return;
    }
    request(
        std::make_unique<Request>(stack_.empty() ? Request::Kind::Run : Request::Kind::Replace, scene, 0.0f));
}

void Director::replaceSceneWithFade(Scene* scene, float duration) {
    if (!Log::check(scene != nullptr, "Director::replaceSceneWithFade", "null scene")) {
        return;
    }
    request(std::make_unique<Request>(stack_.empty() ? Request::Kind::Run : Request::Kind::Fade, scene,
                                      duration));
}

void Director::pushScene(Scene* scene) {
    if (!Log::check(scene != nullptr, "Director::pushScene", "null scene")) {
        return;
    }
    request(
        std::make_unique<Request>(stack_.empty() ? Request::Kind::Run : Request::Kind::Push, scene, 0.0f));
}

void Director::popScene() {
    request(std::make_unique<Request>(Request::Kind::Pop, nullptr, 0.0f));
}

// Writes pending_ directly, so it displaces whatever was waiting. endRequested_ is true at once,
// but ended_ only after teardown() in a later applyRequest(), which a running cross-fade delays
// further.
void Director::end() {
    endRequested_ = true;
    pending_ = std::make_unique<Request>(Request::Kind::End, nullptr, 0.0f);
}

// A scene that is not running skips the exit hooks but still gets cleanup().
static void exitAndCleanup(Scene* scene) {
    if (scene->isRunning()) {
        scene->onExitTransitionDidStart();
        scene->onExit();
    }
    scene->cleanup();
}

static void enterFully(Scene* scene) {
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::applyRequest() {
    if (!pending_ || transition_) {
        return;  // a request made during a cross-fade waits for its end
    }
    // Taken out of the slot before any hook runs, so a request made inside a hook lands in the
    // empty slot and waits for the next frame. req keeps the scene alive meanwhile.
    std::unique_ptr<Request> req = std::move(pending_);
    Scene* scene = req->scene.get();
    // The kind was chosen when the request was made; it is checked again because the cases below
    // call stack_.back(), which is undefined on an empty vector.
    if (stack_.empty() && (req->kind == Request::Kind::Replace || req->kind == Request::Kind::Fade ||
                           req->kind == Request::Kind::Push)) {
        req->kind = Request::Kind::Run;
    }
    switch (req->kind) {
        case Request::Kind::Run:
            // Pushed before the enter hooks, so a runWithScene() called from onEnter() finds a
            // filled stack and becomes a Replace.
            stack_.push_back(scene);
            running_ = scene;
            logScene("run", scene);
            enterFully(scene);
            break;
        case Request::Kind::Replace: {
            // Held until its exit hooks have run; it goes before the new scene enters.
            RefPtr<Scene> out = std::exchange(stack_.back(), scene);
            running_ = scene;
            logScene("replace", scene);
            exitAndCleanup(out.get());
            out.reset();
            enterFully(scene);
            break;
        }
        case Request::Kind::Fade: {
            // The transition holds the outgoing scene from here on.
            const RefPtr<Scene> out = std::exchange(stack_.back(), scene);
            transition_ = FadeTransition::create(req->duration, scene, out.get());
            running_ = transition_.get();
            logScene("fade", scene);
            // The hooks of both scenes are split around the fade: the outgoing scene starts its
            // exit and the incoming one enters here; finishTransition() calls onExit() and
            // cleanup() on the first and onEnterTransitionDidFinish() on the second.
            out->onExitTransitionDidStart();
            transition_->onEnter();
            scene->onEnter();
            break;
        }
        case Request::Kind::Push: {
            Scene* below = stack_.back().get();
            stack_.push_back(scene);
            running_ = scene;
            logScene("push", scene);
            // The covered scene gets no cleanup(): it stays on the stack and is entered again when
            // the one above is popped.
            if (below->isRunning()) {
                below->exitCovered();
            }
            enterFully(scene);
            break;
        }
        case Request::Kind::Pop: {
            if (stack_.empty()) {
                break;
            }
            RefPtr<Scene> top = std::move(stack_.back());
            stack_.pop_back();
            logScene("pop", top.get());
            exitAndCleanup(top.get());
            top.reset();
            // Popping the last scene ends the engine: with a depth of 1 the log gets "pop", then
            // "end".
            if (stack_.empty()) {
                running_ = nullptr;
                endRequested_ = true;
                teardown();
            } else {
                running_ = stack_.back().get();
                enterFully(running_);
            }
            break;
        }
        case Request::Kind::End:
            teardown();
            break;
    }
}

// The incoming scene has been on the stack since the fade began, so only running_ has to move. The
// local reference keeps the transition alive through its own exit.
void Director::finishTransition() {
    const RefPtr<FadeTransition> transition = std::move(transition_);
    Scene* out = transition->getOutgoingScene();
    Scene* in = transition->getIncomingScene();
    running_ = in;
    logScene("fade-end", in);
    if (out) {
        if (out->isRunning()) {
            out->onExit();
        }
        out->cleanup();
    }
    in->onEnterTransitionDidFinish();
    if (transition->isRunning()) {
        transition->onExit();
    }
    transition->cleanup();
}

// The outgoing scene of a fade is no longer on the stack, so it is ended through the transition;
// the incoming one is ended by the loop, which goes from the top down.
void Director::endScenes() {
    if (transition_) {
        const RefPtr<FadeTransition> transition = std::move(transition_);
        if (transition->getOutgoingScene()) {
            exitAndCleanup(transition->getOutgoingScene());
        }
        exitAndCleanup(transition.get());
    }
    while (!stack_.empty()) {
        const RefPtr<Scene> scene = std::move(stack_.back());
        stack_.pop_back();
        exitAndCleanup(scene.get());
    }
    running_ = nullptr;
}

void Director::teardown() {
    logScene("end", nullptr);
    endScenes();
    endRequested_ = true;
    ended_ = true;
    animating_ = false;
    // The process may linger after the engine ends: the player's data is written out now.
    KeyValueStore::getInstance()->shutdown();
}

void Director::reset() {
    pending_.reset();
    endScenes();
    setNotificationNode(nullptr);
    // Dropped after the scenes and the notification node have exited, so their hooks can still ask
    // for the view's sizes.
    view_.reset();
    animating_ = true;
    endRequested_ = false;
    ended_ = false;
    inFrame_ = false;
    frames_ = 0;
    totalTime_ = 0.0;
    scaledTotalTime_ = 0.0;
    displayStats_ = false;
    animationInterval_ = 1.0 / 60.0;
    drawOrder_.clear();
    drawCapture_ = nullptr;
    drawOrderNeedsSort_ = false;
    sceneLog_.clear();
    AutoreleasePool::getInstance().drain();
}

void Director::runAgainAfterEnd() {
    // An End left in the slot would tear the engine down again on the next step.
    pending_.reset();
    endRequested_ = false;
    ended_ = false;
    animating_ = true;
}

void Director::setNotificationNode(Node* node) {
    // Setting the same node again must do nothing; otherwise it would be entered and then exited
    // and cleaned up as the old one while still in use.
    if (node == notificationNode_) {
        return;
    }
    const RefPtr<Node> old = std::exchange(notificationNode_, node);
    if (node) {
        node->onEnter();
        node->onEnterTransitionDidFinish();
    }
    if (old) {
        if (old->isRunning()) {
            old->onExit();
        }
        old->cleanup();
    }
}

void Director::recordDraw(Node* node) {
    if (drawCapture_) {
        drawCapture_->push_back(node);
        return;
    }
    // Sorting is needed only once some node has a non-zero global Z; otherwise the order of
    // visiting stands.
    if (node->getGlobalZOrder() != 0.0f) {
        drawOrderNeedsSort_ = true;
    }
    drawOrder_.push_back(node);
}

// The caller should put the returned capture back when done, so that captures can nest.
std::vector<Node*>* Director::setDrawCapture(std::vector<Node*>* capture) {
    std::vector<Node*>* previous = drawCapture_;
    drawCapture_ = capture;
    return previous;
}

void Director::step(float dt) {
    if (!animating_ || ended_) {
        return;
    }
    if (dt < 0.0f) {
        dt = 0.0f;
    }
    inFrame_ = true;
    const uint64_t frame = frames_ + 1;
    // With dt 0.02 and a time scale of 0.5, updates, timers, actions and fades advance by 0.01,
    // while totalTime_ gains the full 0.02.
    const float scaled = dt * scheduler_->getTimeScale();
    scheduler_->beginFrame(frame, scaledTotalTime_ + scaled);
    actionManager_->beginFrame(frame);

    applyRequest();
    // The frame that ends the engine is not counted: frames_ and both clocks keep their values,
    // and endFrame() gets the last completed number.
    if (ended_) {
        inFrame_ = false;
        scheduler_->endFrame(frames_);
        actionManager_->endFrame(frames_);
        AutoreleasePool::getInstance().drain();
        return;
    }
    scheduler_->runQueue();
    scheduler_->runUpdates(scaled);
    scheduler_->runTimers(scaled);
    actionManager_->update(scaled);
    if (transition_) {
        transition_->advance(scaled);
        // Finished before the visit below, so this frame already draws the incoming scene alone; a
        // request held back by the fade is applied in the next step.
        if (transition_->isFinished()) {
            finishTransition();
        }
    }

    drawOrder_.clear();
    drawOrderNeedsSort_ = false;
    if (running_) {
        running_->visit();
    }
    if (notificationNode_) {
        notificationNode_->visit();
    }
    if (drawOrderNeedsSort_) {
        // Stable, so equal values keep the order of visiting: A(0), B(-1), C(0) becomes B, A, C.
        std::stable_sort(drawOrder_.begin(), drawOrder_.end(), [](const Node* a, const Node* b) {
            return a->getGlobalZOrder() < b->getGlobalZOrder();
        });
    }

    // Drained before frames_ advances: while inFrame_ is set, getCurrentFrame() adds one, so
    // destructors run here would otherwise see a number one too high.
    AutoreleasePool::getInstance().drain();
    frames_ = frame;
    totalTime_ += dt;
    scaledTotalTime_ += scaled;
    inFrame_ = false;
    scheduler_->endFrame(frames_);
    actionManager_->endFrame(frames_);
}

}  // namespace engine
