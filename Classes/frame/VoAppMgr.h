#pragma once

#include "engine/events/KeyCode.h"
#include "engine/scene/Node.h"

namespace engine {
class Event;
class EventListener;
}  // namespace engine

// The app-level node outside every scene (the engine's notification node from start-up on): it owns
// the back-key listener, toggles the exit layer and restarts the game through the loading scene.
// Engine thread only; the Java side's back presses are moved to the engine thread before they arrive.
class VoAppMgr : public engine::Node {
public:
    // The key of the exit-layer toggle on the engine's scheduler, and its delay after a press.
    static constexpr const char* kExitLayerKey = "HANDLE_EXIT_LAYER";
    static constexpr float kExitLayerDelay = 0.1f;
    // Where the exit layer goes on the running scene.
    static constexpr int kExitLayerZ = 594;
    // The back-key listener's fixed priority: it hears the key whatever scene runs.
    static constexpr int kKeyPriority = 1;
    // The cross-fade of a restart.
    static constexpr float kRestartFade = 0.3f;

    // Null until the first getInstance.
    static VoAppMgr* sInstance;

    // The one instance; the first call creates it with its back-key listener. Kept for the life of
    // the process.
    static VoAppMgr* getInstance();

    // The back key calls OnKeyBack; every other key is ignored. The event may be null.
    void onKeyReleased(engine::KeyCode keyCode, engine::Event* event);
    // Unless the app has put an ad or a purchase in front of itself, toggles the exit layer 0.1 s
    // later; a press within that time re-times the one toggle.
    void OnKeyBack();
    // The toggle itself: closes the exit layer when one is shown, else opens one on the running scene.
    void HandleExitLayer();
    // Hides the big banner and cross-fades to a new loading scene, which runs the launch flow again.
    // Singletons and the player's data stay as they are.
    void Restart();

    const char* kindName() const override { return "VoAppMgr"; }

private:
    VoAppMgr() = default;
    // Its reset with the process state: the node and its key listener go.
    static const bool kProcessState;
    static engine::EventListener* sKeys;
    static void toggleExitLayer();
};
