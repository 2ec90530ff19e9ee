#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"

namespace engine {
class ColorLayer;
class Scene;
class Sprite;
}  // namespace engine

// The hall, between games. So far only what other code relies on: scene(tab) opens it on a page,
// `instance` is the live hall layer (set by the constructor, cleared by the destructor), its top bar
// holds the coin icon that coin flights land on, a new-game button starts a fresh game and, above it
// while a saved game exists, a continue button goes on with it. Its pages,
// tab bar, counters, banner and tips come with the hall's screens.
class UI_HallScene : public engine::Layer {
public:
    static UI_HallScene* instance;

    UI_HallScene();
    ~UI_HallScene() override;

    // A new scene holding the hall opened on that page (0 daily goals, 1 start, 2 collection).
    static engine::Scene* scene(int tab);
    // Null when init fails.
    static UI_HallScene* create(int tab);
    using Layer::init;
    virtual bool init(int tab);
    const char* kindName() const override { return "UI_HallScene"; }
    // The top bar with its coin bar.
    virtual void CreatTopUI();
    // The new-game button: the saved game deleted, then a new game scene.
    void StartCallBack(engine::Ref* sender, engine::ControlEvent event);
    // The continue button at that height: the saved game goes on.
    void CreatContinueButton(float y);
    void ContinueCallBack(engine::Ref* sender, engine::ControlEvent event);

    // The hall interstitial, when ads allow it; the outcome is recorded either way.
    void playInterAd();
    // A transparent layer over the hall that swallows every touch, while a page animates; a second
    // show adds nothing, a hide without one does nothing.
    void showColorLayer();
    void hideColorLayer();

    int getCurrentTab() const { return currentTab_; }
    engine::ControlButton* getNewGameButton() const { return newGameButton_; }
    // The coin icon of the top bar; null when its picture could not be loaded.
    engine::Sprite* getTopCoinIcon() const { return coinIcon_; }

private:
    int currentTab_ = 1;
    engine::Sprite* coinIcon_ = nullptr;  // in the coin bar of the top bar
    engine::ControlButton* newGameButton_ = nullptr;
    engine::ControlButton* continueButton_ = nullptr;
    engine::ColorLayer* colorLayer_ = nullptr;
};
