#include "ingame/UI_ResueLayer.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"

UI_ResueLayer* UI_ResueLayer::instance = nullptr;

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
