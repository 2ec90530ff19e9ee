#include "frame/AppShell.h"

#include "frame/TAPlayerSource.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/ZTUtilities.h"

std::unique_ptr<AppShell> gAppShellHolder;

bool AppShell::applicationDidFinishLaunching() {
    // Before anything can create the analytics singleton, which reads the player's data once.
    TAPlayerSource::install();
    // The languages: the extra codes with their strings folder, the fonts of four of them, and no
    // language with title pictures of its own.
    LocalizedMgr::setLanguages(LocalizedMgr::kGameLanguages, LocalizedMgr::kStringsFolder);
    for (const LocalizedMgr::FontEntry& font : LocalizedMgr::kGameFonts) {
        LocalizedMgr::setFont(font.code, font.file);
    }
    ZTUtilities::setTitleLanguages("");
    return true;
}

void AppShell::onKeyReleased(engine::KeyCode /*keyCode*/, engine::Event* /*event*/) {}
