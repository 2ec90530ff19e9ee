#include "services/GlobalSchedule.h"

#include "activity/ActivityManager.h"
#include "analytics/TAData.h"
#include "board/GameDelegate.h"
#include "engine/base/ProcessState.h"
#include "engine/base/RefPtr.h"
#include "engine/base/RefVector.h"

GlobalSchedule* GlobalSchedule::m_pSchedule = nullptr;

namespace {

// Every tick node started, held for the life of the process: nothing else owns them, and an earlier
// one must go on ticking when a later one is started.
engine::RefVector<GlobalSchedule>& startedNodes() {
    static engine::RefVector<GlobalSchedule>* nodes = new engine::RefVector<GlobalSchedule>();
    return *nodes;
}

[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("GlobalSchedule", engine::ProcessState::Stage::Managers, [] {
        GlobalSchedule::m_pSchedule = nullptr;
        // Their destructors end their ticks.
        engine::RefVector<GlobalSchedule> started;
        started.swap(startedNodes());
    });

}  // namespace

GlobalSchedule::GlobalSchedule(float interval, uint32_t repeat, float delay)
    : interval_(interval), repeat_(repeat), delay_(delay) {
    // It runs although no scene holds it; entering schedules the tick.
    GlobalSchedule::onEnter();
    m_pSchedule = this;
}

void GlobalSchedule::Start(float interval, uint32_t repeat, float delay) {
    // The list holds it from here on.
    startedNodes().pushBack(
        engine::RefPtr<GlobalSchedule>::adopt(new GlobalSchedule(interval, repeat, delay)).get());
}

void GlobalSchedule::Stop() {
    GlobalSchedule* node = m_pSchedule;
    m_pSchedule = nullptr;
    if (node) {
        // Its destructor ends the tick.
        startedNodes().eraseObject(node);
    }
}

void GlobalSchedule::Pause() {
    if (m_pSchedule) {
        m_pSchedule->pause();
    }
}

void GlobalSchedule::Resume() {
    if (m_pSchedule) {
        m_pSchedule->resume();
    }
}

void GlobalSchedule::onEnter() {
    Node::onEnter();
    scheduleTick();
}

void GlobalSchedule::scheduleTick() {
    schedule([this](float dt) { GlobalUpdate(dt); }, kUpdateKey, interval_, repeat_, delay_);
}

void GlobalSchedule::GlobalUpdate(float dt) {
    // May go below zero: the count-down box's readers decide what that means.
    GameDelegate::countBoxRemainTime -= dt;
    accumulated_ += dt;
    if (accumulated_ >= 1.0f) {
        // The excess over the second is dropped, not carried.
        accumulated_ = 0.0f;
        TAData::getInstance()->OnUpdateTime();
        ActivityManager::instance()->update();
    }
}
