#pragma once

#include <string>

#include "toolkit/ZTKeyPadScence.h"

namespace engine {
class Layer;
class MenuItem;
class Node;
class Ref;
}  // namespace engine

// The framework's base scene: store results handed over on a later frame, a battery button, a privacy
// button and four timed cross-promotion interstitials whose delays, switches and rates come from the
// app configuration. A process-wide pointer names the current one.
class ZTIAPScene : public ZTKeyPadScence {
public:
    // The four timed moments of the cross-promotion interstitial.
    enum class Moment { Tip, Start, Display, Map };

    ZTIAPScene() = default;
    ~ZTIAPScene() override;

    static ZTIAPScene* create();
    bool init() override;
    void onEnter() override;
    const char* kindName() const override { return "ZTIAPScene"; }

    // The current scene, or null.
    static ZTIAPScene* getCurrentIAPScene() { return sCurrent; }
    static void setCurrentIAPScene(ZTIAPScene* scene) { sCurrent = scene; }

    // Store results: the id is kept and the virtual below runs on the next frame.
    void _productPurchaseSucceeded(const std::string& productId);
    void _productPurchaseFailed(const std::string& productId);
    const std::string& getLastProductId() const { return productId_; }

    virtual void showPurchaseAlert(engine::Node* node, const std::string& text);
    virtual void showPrivacyPolicy();
    virtual engine::MenuItem* addPrivacyPolicyButton(engine::Node* node);
    virtual void productPurchaseSucceeded(const std::string& productId);
    virtual void productPurchaseFailed(const std::string& productId);
    // The battery button, pulsing every 2 s, in a menu at the layer's origin.
    virtual engine::MenuItem* addBatteryButton(engine::Layer* layer);
    virtual void showBatteryAlert(engine::Ref* sender);

    // Each schedules its moment's load once, after the moment's configured delay.
    void scheduleTipLayerCB();
    void scheduleStartSceneCB();
    void scheduleDisplaySceneCB();
    void scheduleMapSceneCB();
    // When the moment's switch is on and its rate beats a draw of chance, the cross-promotion
    // interstitial.
    void loadTipLayerCB(float dt);
    void loadStartSceneCB(float dt);
    void loadDisplaySceneCB(float dt);
    void loadMapSceneCB(float dt);

private:
    void productPurchaseSucceeded_(float dt);
    void productPurchaseFailed_(float dt);
    void scheduleMoment(Moment moment);
    void loadMoment(Moment moment);

    static ZTIAPScene* sCurrent;
    std::string productId_;
};
