/*
 * Turns a released back key into opening or closing the exit layer, and restarts the game by
 * fading to a new loading scene. A key comes in through the listener made in getInstance or from
 * AppShell, passes the ad check in OnKeyBack and reaches toggleExitLayer by way of the scheduler.
 */
#include "frame/VoAppMgr.h"

#include <utility>

#include "bridge/QXAD.h"
#include "engine/base/ProcessState.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyboardListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "hall/UI_ExitLayer.h"
#include "hall/UI_LoadingScene.h"
#include "toolkit/UI_Creator.h"

VoAppMgr* VoAppMgr::sInstance = nullptr;
engine::EventListener* VoAppMgr::sKeys = nullptr;
const bool VoAppMgr::kProcessState =
    engine::ProcessState::add("VoAppMgr", engine::ProcessState::Stage::Managers, [] {
        // Both pointers are emptied as they are taken, so a later getInstance builds a new pair.
        // The listener goes first because its callback goes through sInstance, which is null after
        // the next step.
        if (engine::EventListener* keys = std::exchange(sKeys, nullptr)) {
            engine::Director::getInstance()->getEventDispatcher()->removeListener(keys);
        }
        if (VoAppMgr* manager = std::exchange(sInstance, nullptr)) {
            manager->release();
        }
    });

VoAppMgr* VoAppMgr::getInstance() {
    if (!sInstance) {
        // The node and its listener live as long as the process.
        sInstance = new VoAppMgr();
        sInstance->init();
        engine::KeyboardListener* keys = engine::KeyboardListener::create();
        keys->onKeyReleased = [](engine::KeyCode keyCode, engine::Event* event) {
            sInstance->onKeyReleased(keyCode, event);
        };
        // A fixed priority, not the scene graph's: the listener outlives every scene change.
        engine::Director::getInstance()->getEventDispatcher()->addListenerWithFixedPriority(keys,
                                                                                            kKeyPriority);
        sKeys = keys;
    }
    return sInstance;
}

void VoAppMgr::onKeyReleased(engine::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode == engine::KeyCode::Back) {
        OnKeyBack();
    }
}

void VoAppMgr::OnKeyBack() {
    if (QXAD::getIsPausedByApp()) {
        // An ad, a purchase or a restore the app started is in front.
        return;
    }
    // A repeat count of 0 runs the step once. Whether it opens or closes is decided when it fires,
    // by what is on screen then, not at the key press.
    engine::Director::getInstance()->getScheduler()->schedule([](float) { toggleExitLayer(); }, this, 0.0f, 0,
                                                              kExitLayerDelay, false, kExitLayerKey);
}

void VoAppMgr::HandleExitLayer() {
    toggleExitLayer();
}

void VoAppMgr::toggleExitLayer() {
    if (UI_ExitLayer::instance) {
        UI_ExitLayer::instance->removeLayer();
        return;
    }
    // Looked up before the layer is created, so none is built without a scene to hold it.
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) {
        return;
    }
    if (engine::Node* layer = UI_Creator::createExitLayer()) {
        running->addChild(layer, kExitLayerZ);
    }
}

void VoAppMgr::Restart() {
    QXAD::hideBBanner(true);
    engine::Director::getInstance()->replaceSceneWithFade(UI_LoadingScene::createScene(), kRestartFade);
}
