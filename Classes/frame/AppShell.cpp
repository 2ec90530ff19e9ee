#include "frame/AppShell.h"

#include "frame/TAPlayerSource.h"

std::unique_ptr<AppShell> gAppShellHolder;

bool AppShell::applicationDidFinishLaunching() {
    // Before anything can create the analytics singleton, which reads the player's data once.
    TAPlayerSource::install();
    return true;
}

void AppShell::onKeyReleased(engine::KeyCode /*keyCode*/, engine::Event* /*event*/) {}
