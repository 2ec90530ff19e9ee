#include "ingame/UI_PrizeDrawLayer.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"

UI_PrizeDrawLayer* UI_PrizeDrawLayer::create(int /*source*/, int /*level*/,
                                             UI_PrizeDrawLayerDelegate* delegate,
                                             const engine::Vec2& coinIcon, const engine::Vec2& launch,
                                             bool guide) {
    UI_PrizeDrawLayer* made = engine::createObject<UI_PrizeDrawLayer>(coinIcon, launch, guide);
    if (made) {
        made->delegate_ = delegate;
    }
    return made;
}

bool UI_PrizeDrawLayer::init(const engine::Vec2&, const engine::Vec2&, bool) {
    if (!VoDialog::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    return true;
}
