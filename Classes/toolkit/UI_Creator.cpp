#include "toolkit/UI_Creator.h"

#include "dialogs/UI_CommonTipDialog.h"
#include "ingame/UI_ResueLayer.h"
#include "shopui/UI_FreeCoinsDialog.h"

engine::Node* UI_Creator::createCommonTipDialog(int type) {
    return UI_CommonTipDialog::create(type);
}

engine::Node* UI_Creator::createFreeCoinsDialog(int source, int level, const engine::Vec2& flyTarget) {
    return UI_FreeCoinsDialog::create(source, level, flyTarget);
}

engine::Node* UI_Creator::createResueLayerLayer() {
    return UI_ResueLayer::create();
}
