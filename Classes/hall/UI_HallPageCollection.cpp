#include "hall/UI_HallPageCollection.h"

#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "toolkit/UIResMgr.h"

namespace {
const engine::Color4B kActiveColour(135, 69, 21, 255);
}  // namespace

UI_HallPageCollection* UI_HallPageCollection::create(const engine::Size& size) {
    return engine::createObject<UI_HallPageCollection>(size);
}

bool UI_HallPageCollection::init(const engine::Size& size) {
    if (!PageNode::init()) {
        return false;
    }
    setContentSize(size);
    engine::Label* title = UIResMgr::creatLabel("challenge_title", 30, kActiveColour, 160, 0);
    title->setPosition(engine::Vec2(size.width * 0.28f, size.height - 72.0f));
    addChild(title, 6);
    return true;
}
