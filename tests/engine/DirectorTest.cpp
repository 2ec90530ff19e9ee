/*
 * Drives the Director frame by frame through step() and checks when scene changes, fades, pushes,
 * pops and the end of the engine take hold. A case makes its request first, steps, and then looks
 * at the result, because a request is carried out by a later frame and not by the call itself.
 * Scenes under test append their lifecycle lines to the fixture's log, which the cases compare as
 * a whole or search for one line. The last case needs no frames: it works out the scaling of a
 * View by itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Input.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/FadeTransition.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class DirectorTest : public testsupport::EngineFixture {
protected:
    Director* director() { return Director::getInstance(); }
    // What the logging scenes of a case write: it outlives them, since the teardown ends the scene
    // that still runs.
    std::vector<std::string> log;
};

// Writes its lifecycle steps as "id:step" lines to a vector it does not own. The vector must
// outlive the scene, since the destructor writes to it too.
struct LoggingScene : Scene {
    std::vector<std::string>* log = nullptr;
    std::string id;
    // The scene is handed to the autorelease pool, so a caller that wants to keep using the
    // pointer must first give the scene to an owner such as the Director.
    static LoggingScene* make(std::vector<std::string>* log, const std::string& id) {
        auto* s = new LoggingScene();
        s->init();
        s->log = log;
        s->id = id;
        s->autorelease();
        return s;
    }
    // The null check covers a scene that dies before make() has set log. The enter and exit
    // handlers have no such check, so log must be set before the scene runs.
    ~LoggingScene() override {
        if (log)
            log->push_back(id + ":destroyed");
    }
    // The base runs first here and last in onExit(), so both lines are written while the base
    // class counts the scene as entered.
    void onEnter() override {
        Scene::onEnter();
        log->push_back(id + ":enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        log->push_back(id + ":entered");
    }
    void onExit() override {
        log->push_back(id + ":exit");
        Scene::onExit();
    }
};

TEST_F(DirectorTest, SceneRequestsApplyAtTheStartOfTheNextFrame) {
    Scene* next = LoggingScene::make(&log, "next");
    director()->replaceScene(next);
    EXPECT_NE(director()->getRunningScene(), next);
    EXPECT_TRUE(log.empty());
    step();
    EXPECT_EQ(director()->getRunningScene(), next);
    EXPECT_EQ(log, std::vector<std::string>({"next:enter", "next:entered"}));
    // The new scene takes the place of the one that was running and is not stacked on top of it.
    EXPECT_EQ(director()->getSceneStackDepth(), 1u);
}

TEST_F(DirectorTest, CrossFadeRunsTheIncomingSceneAndFinishesOnTheFrameThatReachesItsDuration) {
    struct Case {
        float dt;
        int frames;
    };
    int round = 0;
    // Both cases add up to the 0.3 s fade: 3 * 0.1 and 18 * 1/60. These steps have no exact float
    // value, so a sum may land a hair beside 0.3, and the fade must still end on frame 3 or 18,
    // not one later.
    for (Case c : {Case{0.1f, 3}, Case{1.0f / 60.0f, 18}}) {
        const std::string id = "in" + std::to_string(round++);
        // Gives this round's lines without their prefix, so "in0:enter" becomes "enter" for id
        // "in0". The filter is needed because the scene of the round before writes to the same log
        // while it is being replaced.
        auto mine = [&] {
            std::vector<std::string> out;
            for (const auto& line : log) {
                if (line.rfind(id + ":", 0) == 0)
                    out.push_back(line.substr(id.size() + 1));
            }
            return out;
        };
        Scene* in = LoggingScene::make(&log, id);
        director()->replaceSceneWithFade(in, 0.3f);
        // Runs one frame fewer than the fade needs, 2 or 17, so that the step after the loop is
        // the one that must finish it.
        for (int i = 1; i < c.frames; ++i) {
            step(c.dt);
            ASSERT_TRUE(director()->isInTransition()) << "frame " << i;
            EXPECT_EQ(Input::tap(Vec2(10, 10)).claimed, false);
        }
        // The incoming scene is entered while the fade still runs, but its "entered" line is held
        // back until the fade is over.
        EXPECT_EQ(mine(), std::vector<std::string>({"enter"}));
        step(c.dt);
        EXPECT_FALSE(director()->isInTransition());
        EXPECT_EQ(director()->getRunningScene(), in);
        EXPECT_EQ(mine(), std::vector<std::string>({"enter", "entered"}));
    }
    // The second round fades from in0 to in1, which makes in0 the outgoing scene here.
    EXPECT_EQ(std::count(log.begin(), log.end(), "in0:destroyed"), 1) << "the outgoing scene is released";
}

TEST_F(DirectorTest, ASceneReplacedFromInsideAHandlerDiesOnlyAfterTheHandlerReturns) {
    Scene* first = LoggingScene::make(&log, "first");
    director()->replaceScene(first);
    step();
    // Shows that the handler ran to its end; without it the expectations inside could be skipped
    // unnoticed.
    bool handlerFinished = false;
    Layer* button = Layer::create();
    first->addChild(button);
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch*, Event*) { return true; };
    listener->onTouchEnded = [&](Touch*, Event*) {
        director()->replaceScene(Scene::create());
        // The handler's own scene and node are still alive here.
        EXPECT_TRUE(first->isRunning());
        EXPECT_EQ(button->getParent(), first);
        handlerFinished = true;
    };
    director()->getEventDispatcher()->addListenerWithSceneGraphPriority(listener, button);
    Input::tap(Vec2(1, 1));
    EXPECT_TRUE(handlerFinished);
    // The handler has returned, but the request still waits for the next frame. Applying it inside
    // the call would destroy the button and its listener while their own handler is running.
    EXPECT_EQ(std::count(log.begin(), log.end(), "first:destroyed"), 0);
    step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "first:destroyed"), 1);
}

TEST_F(DirectorTest, PushKeepsTheSceneBelowAndPopEntersItAgain) {
    Scene* hall = LoggingScene::make(&log, "hall");
    director()->replaceScene(hall);
    step();
    director()->pushScene(LoggingScene::make(&log, "top"));
    step();
    EXPECT_EQ(director()->getSceneStackDepth(), 2u);
    EXPECT_FALSE(hall->isRunning());
    // Drops the lines of the push, so that the comparison below sees the pop alone.
    log.clear();
    director()->popScene();
    step();
    EXPECT_EQ(director()->getRunningScene(), hall);
    // The popped scene is left and destroyed before the one below is entered, so the two never run
    // together.
    EXPECT_EQ(log, std::vector<std::string>({"top:exit", "top:destroyed", "hall:enter", "hall:entered"}));
    director()->popScene();
    step();
    EXPECT_TRUE(director()->hasEnded()) << "popping the last scene ends the engine";
}

TEST_F(DirectorTest, EndStopsEverythingAndLaterFramesDoNothing) {
    int calls = 0;
    scene()->schedule([&](float) { ++calls; }, "tick");
    // Like a scene change, end() is a request: isEndRequested() turns true at once, hasEnded()
    // after the next step.
    director()->end();
    EXPECT_TRUE(director()->isEndRequested());
    step();
    EXPECT_TRUE(director()->hasEnded());
    uint64_t frames = director()->getTotalFrames();
    step();
    EXPECT_EQ(director()->getTotalFrames(), frames);
    // The frame that carries out the end does not run scheduled callbacks any more, so "tick" is
    // never called.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Input::pressBack());
}

TEST_F(DirectorTest, NotificationNodeRunsAcrossSceneChanges) {
    Node* notification = Node::create();
    director()->setNotificationNode(notification);
    // The node belongs to no scene and runs as soon as it is set, without waiting for a frame.
    EXPECT_TRUE(notification->isRunning());
    int calls = 0;
    notification->schedule([&](float) { ++calls; }, "tick");
    director()->replaceScene(Scene::create());
    stepFrames(3);
    // One call for each of the three frames, including the one that swaps the scene.
    EXPECT_EQ(calls, 3);
    // Last in the draw order means drawn on top of the running scene.
    EXPECT_EQ(Director::getInstance()->getDrawOrder().back(), notification);
}

TEST_F(DirectorTest, DesignResolutionFitsTheFrameUniformly) {
    struct Case {
        Size frame;
        Size design;
        float scale;
    };
    // Each design has the proportions of its frame, so width and height give the same scale: 1080
    // / 750 and 2340 / 1625 are both 1.44. Nothing is left over at the edges, which is why the
    // safe area below is the whole design.
    for (Case c : {Case{Size(1080, 1920), Size(750.375f, 1334), 1080.0f / 750.375f},
                   Case{Size(1080, 2340), Size(750, 1625), 1.44f},
                   Case{Size(1536, 2048), Size(1000.5f, 1334), 1.53523f}}) {
        View* view = View::create("HelloWorld");
        view->setFrameSize(c.frame);
        EXPECT_EQ(view->getWinSize(), c.frame) << "the window is the frame until a design is set";
        view->setDesignResolutionSize(c.design.width, c.design.height, View::Policy::ShowAll);
        EXPECT_EQ(view->getWinSize(), c.design);
        EXPECT_NEAR(view->getScaleX(), c.scale, 1e-4);
        EXPECT_EQ(view->getScaleY(), view->getScaleX());
        EXPECT_EQ(view->getSafeAreaRect(), Rect(Vec2(), c.design));
    }
}

}  // namespace
