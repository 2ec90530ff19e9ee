#include "postgame/UITaskBase.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

bool UITaskBase::showOnRunningScene(engine::Node* dialog) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene || !dialog) {
        return false;
    }
    scene->addChild(dialog, kDialogZ);
    return true;
}
