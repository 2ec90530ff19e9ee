#include "hall/UI_HallPageDaily.h"

#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"

UI_HallPageDaily* UI_HallPageDaily::create(const engine::Size& size) {
    return engine::createObject<UI_HallPageDaily>(size);
}

bool UI_HallPageDaily::init(const engine::Size& size) {
    if (!PageNode::init()) {
        return false;
    }
    setContentSize(size);
    engine::Sprite* title = engine::Sprite::create("UI/hall/biaoti.png");
    if (title) {
        title->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        title->setPosition(engine::Vec2(size.width * 0.5f, size.height - 45.0f));
        addChild(title);
        const engine::Size titleSize = title->getContentSize();
        engine::Label* text = UIResMgr::creatLabel("dailygoal_daily", 36, white_color,
                                                   static_cast<int>(titleSize.width * 0.85f), 0);
        text->setPosition(engine::Vec2(titleSize.width * 0.5f, titleSize.height * 0.5f));
        title->addChild(text);
    }
    return true;
}
