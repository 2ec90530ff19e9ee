#include "shopui/ZTCountDownFreeVideo.h"

#include "engine/base/Create.h"
#include "shopui/SideButton.h"

ZTCountDownFreeVideo* ZTCountDownFreeVideo::create(engine::Ref* target, const engine::ControlHandler& handler,
                                                   engine::ControlEvent event, bool inPropBar) {
    return engine::createObject<ZTCountDownFreeVideo>(target, handler, event, inPropBar);
}

bool ZTCountDownFreeVideo::init(engine::Ref* target, const engine::ControlHandler& handler,
                                engine::ControlEvent event, bool inPropBar) {
    inPropBar_ = inPropBar;
    return sidebutton::build(this, inPropBar ? "UI/start/Bonus1.png" : "UI/newgame/dikuang2.png", target,
                             handler, event, kButtonTag);
}
