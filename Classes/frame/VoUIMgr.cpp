/*
 * Adds dialogs to whichever scene runs at the moment they are due. The pause dialog takes two
 * steps: shouPauseLayer stores the flag and schedules _showPause, which builds the dialog. The
 * other pop-ups are added at once.
 */
#include "frame/VoUIMgr.h"

#include <utility>

#include "engine/base/ProcessState.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "ingame/UI_PauseLayer.h"
#include "postgame/UI_FlipCardLayer.h"
#include "shopui/UI_RemoveAdsDialog.h"
#include "toolkit/UI_Creator.h"

VoUIMgr* VoUIMgr::m_pInstance = nullptr;

namespace {
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("VoUIMgr", engine::ProcessState::Stage::Managers, [] {
        if (VoUIMgr* manager = std::exchange(VoUIMgr::m_pInstance, nullptr)) {
            // The pending pause step captures the bare manager pointer, so it has to be cancelled
            // before the release, or it could run on a deleted object.
            engine::unscheduleEverythingOf(manager);
            manager->release();
        }
    });
}  // namespace

namespace {

// Builds the screen only when a scene runs to take it.
template <typename Create>
void addToRunningScene(Create create, int z) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) {
        return;
    }
    if (engine::Node* screen = create()) {
        running->addChild(screen, z);
    }
}

}  // namespace

VoUIMgr* VoUIMgr::getGameInstance() {
    if (!m_pInstance) {
        // Lives as long as the process.
        m_pInstance = new VoUIMgr();
    }
    return m_pInstance;
}

void VoUIMgr::shouPauseLayer(bool withInterstitial) {
    // Stored before the early return, so it changes even while a dialog is shown. The scheduled
    // step reads it when it fires: a call with true and then one with false inside 0.1 s open one
    // dialog, built with false.
    pauseWithInterstitial_ = withInterstitial;
    if (UI_PauseLayer::instance) {
        return;
    }
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { _showPause(dt); }, this,
                                                              0.0f, 0, kShowPauseDelay, false, kShowPauseKey);
}

void VoUIMgr::_showPause(float /*dt*/) {
    addToRunningScene([this] { return UI_Creator::createPauseLayer(pauseWithInterstitial_); }, kPauseZ);
}

void VoUIMgr::ShowRateUs() {
    addToRunningScene([] { return UI_Creator::createRateDialog(nullptr); }, kPopUpZ);
}

void VoUIMgr::showRemoveAdAlertPanel() {
    addToRunningScene([] { return UI_RemoveAdsDialog::create(); }, kPopUpZ);
}

void VoUIMgr::ShowFlipCardLayer() {
    addToRunningScene([] { return UI_FlipCardLayer::create(); }, kPopUpZ);
}
