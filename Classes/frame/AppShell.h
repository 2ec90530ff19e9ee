#pragma once

#include <memory>

#include "engine/events/KeyCode.h"
#include "engine/scene/Application.h"

namespace engine {
class Event;
}

// The game's application object: the engine tells it that the game may start, that the app goes to
// the background and that it comes back. The application-creation hook creates it and keeps it in
// gAppShellHolder.
class AppShell : public engine::Application {
public:
    AppShell() = default;
    ~AppShell() override = default;

    bool applicationDidFinishLaunching() override;

    // The back-key handler. The Java side's back press arrives here on the engine thread with the
    // back key and no event, the same handler as the engine's own key event.
    static void onKeyReleased(engine::KeyCode keyCode, engine::Event* event);
};

// The process-wide owner of the application object: storing a new one deletes the one held before,
// and the object held at exit is deleted then.
extern std::unique_ptr<AppShell> gAppShellHolder;
