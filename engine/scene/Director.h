#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class FadeTransition;
class Node;
class Scene;
class Scheduler;
class View;

// The frame loop. Time moves only through step(dt); the phases of one frame are documented in
// engine/README.md. Scene requests are recorded and applied at the start of the next frame, so a
// handler can replace its own scene and go on running.
class Director {
public:
    struct SceneChange {
        std::string what;  // "run", "replace", "fade", "fade-end", "push", "pop", "end"
        uint64_t frame;
        const Scene* scene;
    };

    static Director* getInstance();

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

    void setView(View* view);
    View* getView() const { return view_.get(); }
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Rect getSafeAreaRect() const;

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void replaceSceneWithFade(Scene* scene, float duration);
    void pushScene(Scene* scene);
    void popScene();
    void end();

    // During a cross-fade the running scene is the transition.
    Scene* getRunningScene() const { return running_; }
    size_t getSceneStackDepth() const { return stack_.size(); }
    bool isInTransition() const { return transition_ != nullptr; }
    FadeTransition* getTransition() const { return transition_.get(); }
    bool hasPendingSceneRequest() const { return pending_ != nullptr; }
    bool isEndRequested() const { return endRequested_; }
    bool hasEnded() const { return ended_; }
    // Test hook that stands for a new process after end(): the director takes scenes and runs frames
    // again (the scenes it ended stay gone).
    void runAgainAfterEnd();
    // As a fresh process has it (ProcessState's reset): every scene, the pending request and the
    // notification node exit and are cleaned up at once, the view goes, the clocks and logs start
    // from zero, and the autorelease pool is drained.
    void reset();
    const std::deque<SceneChange>& getSceneLog() const { return sceneLog_; }

    void step(float dt);
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // A node outside every scene, visited after the scene in every frame.
    void setNotificationNode(Node* node);
    Node* getNotificationNode() const { return notificationNode_.get(); }

    // Completed frames.
    uint64_t getTotalFrames() const { return frames_; }
    // The frame in progress during a step, the last completed one between steps.
    uint64_t getCurrentFrame() const { return inFrame_ ? frames_ + 1 : frames_; }
    bool isInFrame() const { return inFrame_; }
    double getTotalTime() const { return totalTime_; }
    double getScaledTotalTime() const { return scaledTotalTime_; }

    void setDisplayStats(bool display) { displayStats_ = display; }
    bool isDisplayStats() const { return displayStats_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }

    // Called by Node::draw; the draw order of the last frame (valid until nodes change).
    void recordDraw(Node* node);
    const std::vector<Node*>& getDrawOrder() const { return drawOrder_; }
    // While a capture is set, draws go to it instead of the frame's draw order (a render target
    // recording the nodes visited into it). Returns the capture that was set before.
    std::vector<Node*>* setDrawCapture(std::vector<Node*>* capture);

private:
    struct Request;

    Director();
    void request(std::unique_ptr<Request> next);
    void applyRequest();
    void finishTransition();
    void logScene(const char* what, const Scene* scene);
    void endScenes();
    void teardown();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    RefPtr<View> view_;

    std::vector<RefPtr<Scene>> stack_;
    Scene* running_ = nullptr;  // the top of the stack, or the transition while it runs
    RefPtr<FadeTransition> transition_;
    std::unique_ptr<Request> pending_;
    RefPtr<Node> notificationNode_;

    bool animating_ = true;
    bool endRequested_ = false;
    bool ended_ = false;
    bool inFrame_ = false;
    uint64_t frames_ = 0;
    double totalTime_ = 0.0;
    double scaledTotalTime_ = 0.0;
    bool displayStats_ = false;
    double animationInterval_ = 1.0 / 60.0;

    std::vector<Node*> drawOrder_;
    std::vector<Node*>* drawCapture_ = nullptr;
    bool drawOrderNeedsSort_ = false;
    std::deque<SceneChange> sceneLog_;
};

}  // namespace engine
