#include "frame/AppShell.h"

std::unique_ptr<AppShell> gAppShellHolder;

bool AppShell::applicationDidFinishLaunching() {
    return true;
}

void AppShell::onKeyReleased(engine::KeyCode /*keyCode*/, engine::Event* /*event*/) {}
