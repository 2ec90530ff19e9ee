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
// the background and that it comes back. The application-creation hook creates it and keeps it in
// gAppShellHolder. A successful coin or bundle purchase is credited here.
class AppShell : public engine::Application {
public:
    AppShell() = default;
    ~AppShell() override = default;

    bool applicationDidFinishLaunching() override;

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

private:
    // Kept for the life of the object.
    engine::Subscription purchaseListener_;
};

// The process-wide owner of the application object: storing a new one deletes the one held before,
// and the object held at exit is deleted then.
extern std::unique_ptr<AppShell> gAppShellHolder;
