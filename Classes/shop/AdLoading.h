#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"

// The modal overlay shown while a full-screen ad is being started: a dim, the free-video icon and the
// "loading" caption over a layer that swallows every touch. After 1.6 s a tap closes it: it runs the
// stored callback with the two stored texts, or, without one, removes itself. At most one exists:
// every show of AdMgr reuses the live one (instance).
class AdLoading : public engine::Layer {
public:
    using Callback = std::function<void(std::string, std::string)>;

    // The live overlay, null when none: set by the constructor, cleared by the destructor.
    static AdLoading* instance;
    // Where the show operations put it on the running scene.
    static constexpr int kZOrder = 397;
    // Seconds before a tap closes it.
    static constexpr float kClosableAfter = 1.6f;

    AdLoading();
    ~AdLoading() override;
    static AdLoading* create();
    bool init() override;
    const char* kindName() const override { return "AdLoading"; }

    // The callback a closing tap runs and the texts it is given.
    void setCallback(Callback callback, const std::string& first, const std::string& second);
    Callback getCallback() const { return callback_; }
    bool isClosable() const { return closable_; }

    // Only for touch-up-inside: runs the callback with copies of the texts (the callback removes the
    // overlay), or without one removes the overlay.
    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    // The first holds the caption.
    engine::Layer* textLayer_ = nullptr;
    engine::Layer* secondLayer_ = nullptr;
    engine::Layer* thirdLayer_ = nullptr;
    bool closable_ = false;
    Callback callback_;
    std::string first_;
    std::string second_;
};
