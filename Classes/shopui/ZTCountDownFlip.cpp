#include "shopui/ZTCountDownFlip.h"

#include "engine/base/Create.h"
#include "shopui/SideButton.h"

ZTCountDownFlip* ZTCountDownFlip::create(engine::Ref* target, const engine::ControlHandler& handler,
                                         engine::ControlEvent event, bool fromLeft, bool sideBar) {
    // The edge is the button's before its init lays it out.
    return engine::createObjectBuiltBy<ZTCountDownFlip>([&](ZTCountDownFlip& button) {
        button.fromLeft_ = fromLeft;
        return button.init(target, handler, event, sideBar);
    });
}

bool ZTCountDownFlip::init(engine::Ref* target, const engine::ControlHandler& handler,
                           engine::ControlEvent event, bool sideBar) {
    sideBar_ = sideBar;
    const char* picture = !sideBar    ? "UI/newgame/dikuang2.png"
                          : fromLeft_ ? "UI/start/tanchubarL.png"
                                      : "UI/start/tanchubarR.png";
    return sidebutton::build(this, picture, target, handler, event, kButtonTag);
}
