#pragma once

#include <memory>
#include <string>

#include "engine/events/KeyCode.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Application.h"
#include "shop/OVPurchase.h"

namespace engine {
class Event;
}

// The game's application object: the engine tells it that the game may start, that the app goes to
// the background and that it comes back. Start-up brings up everything the game needs in one fixed
// order; a return after a long absence restarts the game through the loading scene, a shorter one may
// show the pause dialog; a successful coin or bundle purchase is credited here. The application-creation
// hook creates it and keeps it in gAppShellHolder. Engine thread only.
class AppShell : public engine::Application {
public:
    // Posted at every paired return to the foreground; no screen of this build observes it.
    static constexpr const char* kShareButtonEnable = "NOTIFICATION_SHAREBUTTON_ENABLE";
    // The remote restart wait and its default, in seconds away.
    static constexpr const char* kRestartWaitSetting = "APPCONFIG_S3_AppRestartWaitingTimes";
    static constexpr float kDefaultRestartWait = 7200.0f;
    // Away longer than this, a return counts as a new launch for analytics.
    static constexpr double kRelaunchSeconds = 120.0;
    static constexpr float kMusicVolume = 0.2f;

    AppShell() = default;
    ~AppShell() override = default;

    // 8 bits a colour and alpha, depth 24, stencil 8, no multisampling.
    void initGLContextAttrs() override;
    // The start-up, in its fixed order; always succeeds.
    bool applicationDidFinishLaunching() override;
    // Stops the frame loop and notes when the app went away.
    void applicationDidEnterBackground() override;
    // After a background only: restarts the frame loop, then restarts the game, shows the pause
    // dialog or nothing, by the time away.
    void applicationWillEnterForeground() override;

    // The pause decision of a return: nothing after an ad, a purchase or a restore the app itself put
    // in front (that flag is consumed), nor within the remote pause time; else the pause dialog, with
    // an interstitial on continue when ads are allowed and the app was away past the remote ad time.
    void ShowFullAd();

    // The back-key handler. The Java side's back press arrives here on the engine thread with the
    // back key and no event, the same handler as the engine's own key event.
    static void onKeyReleased(engine::KeyCode keyCode, engine::Event* event);

    // The listener of every purchase: a failure (an error text) changes nothing; a success stamps the
    // two pay times of the analytics and credits the coins of a coin or bundle product.
    void productPurchaseCall(OVPurchase purchase, const char* error);
    // The product's place in the product table (1 to 7 for the coin and bundle products, 0 for the
    // no-ads product and any other id) and the coins it credits.
    static int getPurchaseToIndex(const OVPurchase& purchase);
    static int getPurchaseToAddGens(const OVPurchase& purchase);

    // The shortcut prompt is not offered on this platform.
    void showAddShortcutDialog() {}

    // Game-clock seconds at which the app last went to the background; 0 before the first time.
    double getBackgroundTime() const { return backgroundTime_; }
    bool isInBackground() const { return inBackground_; }

    // The first launch of the install: its flag, coins at 0 and the first play time, flushed; nothing
    // once the flag is set. The start-up runs it; so does whoever writes a player's values before the
    // first start-up, so that the first launch keeps them.
    static void recordFirstLaunch();

private:
    // Start-up: the GL view, the frame interval and the design size fitted to the screen.
    void startView();

    double backgroundTime_ = 0.0;
    bool inBackground_ = false;
    // Kept for the life of the object.
    engine::Subscription purchaseListener_;
};

// The process-wide owner of the application object: storing a new one deletes the one held before,
// and the object held at exit is deleted then.
extern std::unique_ptr<AppShell> gAppShellHolder;
