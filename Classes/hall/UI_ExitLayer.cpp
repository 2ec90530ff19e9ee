#include "hall/UI_ExitLayer.h"

#include "app/GameConstants.h"

UI_ExitLayer* UI_ExitLayer::instance = nullptr;

UI_ExitLayer::UI_ExitLayer() {
    instance = this;
}

UI_ExitLayer::~UI_ExitLayer() {
    if (instance == this) {
        instance = nullptr;
    }
}

bool UI_ExitLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    return true;
}

void UI_ExitLayer::removeLayer() {
    removeFromParent();
}
