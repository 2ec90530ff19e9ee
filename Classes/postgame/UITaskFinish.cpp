#include "postgame/UITaskFinish.h"

#include "app/PopupTaskFlags.h"

bool& UITaskFinish::bHaveFinish = PopupTaskFlags::haveFinish;

UITaskFinish* UITaskFinish::getInstance() {
    static UITaskFinish* instance = new UITaskFinish();
    return instance;
}
