#include "ingame/UI_ResueLayer.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"
#include "engine/base/ProcessState.h"

UI_ResueLayer* UI_ResueLayer::instance = nullptr;

namespace {
// The screen clears it when it goes; a fresh process has none.
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("UI_ResueLayer::instance", engine::ProcessState::Stage::Managers,
                              [] { UI_ResueLayer::instance = nullptr; });
}  // namespace

UI_ResueLayer::~UI_ResueLayer() {
    if (instance == this) {
        instance = nullptr;
    }
}

UI_ResueLayer* UI_ResueLayer::create() {
    return engine::createObject<UI_ResueLayer>();
}

bool UI_ResueLayer::init() {
    if (!VoDialog::init()) {
        return false;
    }
    instance = this;
    setContentSize(kSizeDevice);
    return true;
}

void UI_ResueLayer::pauseTimer() {
    running_ = false;
}

void UI_ResueLayer::resumeTimer() {
    running_ = true;
}
