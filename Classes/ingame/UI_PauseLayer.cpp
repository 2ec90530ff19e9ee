#include "ingame/UI_PauseLayer.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"

UI_PauseLayer* UI_PauseLayer::instance = nullptr;

UI_PauseLayer::UI_PauseLayer() {
    instance = this;
}

UI_PauseLayer::~UI_PauseLayer() {
    if (instance == this) {
        instance = nullptr;
    }
}

UI_PauseLayer* UI_PauseLayer::create(bool withInterstitial) {
    // The flag is the layer's before its init builds it.
    return engine::createObjectBuiltBy<UI_PauseLayer>([withInterstitial](UI_PauseLayer& layer) {
        layer.withInterstitial_ = withInterstitial;
        return layer.init();
    });
}

bool UI_PauseLayer::init() {
    if (!VoDialog::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    return true;
}
