#include "frame/VoUIMgr.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "ingame/UI_PauseLayer.h"
#include "postgame/UI_FlipCardLayer.h"
#include "shopui/UI_RemoveAdsDialog.h"
#include "toolkit/UI_Creator.h"

VoUIMgr* VoUIMgr::m_pInstance = nullptr;

namespace {

void addToRunningScene(engine::Node* screen, int z) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (screen && running) {
        running->addChild(screen, z);
    }
}

}  // namespace

VoUIMgr* VoUIMgr::getGameInstance() {
    if (!m_pInstance) {
        // Never released.
        m_pInstance = new VoUIMgr();
    }
    return m_pInstance;
}

void VoUIMgr::shouPauseLayer(bool withInterstitial) {
    pauseWithInterstitial_ = withInterstitial;
    if (UI_PauseLayer::instance) {
        return;
    }
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { _showPause(dt); }, this, 0.0f,
                                                              0, kShowPauseDelay, false, kShowPauseKey);
}

void VoUIMgr::_showPause(float /*dt*/) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) {
        return;
    }
    addToRunningScene(UI_Creator::createPauseLayer(pauseWithInterstitial_), kPauseZ);
}

void VoUIMgr::ShowRateUs() {
    addToRunningScene(UI_Creator::createRateDialog(nullptr), kPopUpZ);
}

void VoUIMgr::showRemoveAdAlertPanel() {
    addToRunningScene(UI_RemoveAdsDialog::create(), kPopUpZ);
}

void VoUIMgr::ShowFlipCardLayer() {
    addToRunningScene(UI_FlipCardLayer::create(), kPopUpZ);
}
