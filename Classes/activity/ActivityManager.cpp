#include "activity/ActivityManager.h"

ActivityManager* ActivityManager::instance() {
    static ActivityManager* manager = new ActivityManager();
    return manager;
}

ActivityManager::ActivityManager() {
    init();
}

void ActivityManager::openActivity() {
    init();
}

void ActivityManager::init() {}
