#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "postgame/UI_FinishLayerDelegate.h"

// The result layer of every finished game. So far what a player needs: the title, the score (or the
// collected count against the target) and the continue button, which closes the layer and tells the
// delegate whether a bonus was offered and whether the interstitial is due. The best, the stamps, the
// star progress, the video bonus and the more-games row come with the post-game screens.
class UI_FinishLayer : public engine::Layer {
public:
    UI_FinishLayer() = default;
    // Null when init fails.
    static UI_FinishLayer* create(int score, int target, bool allBest, bool dayBest, float playTime,
                                  double time, bool challenge, bool win, int year, int month, int day,
                                  int goal);
    using Layer::init;
    virtual bool init(int score, int target, bool allBest, bool dayBest, float playTime, double time,
                      bool challenge, bool win);
    const char* kindName() const override { return "UI_FinishLayer"; }

    UI_FinishLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(UI_FinishLayerDelegate* delegate) { delegate_ = delegate; }

    // A new best of a period names it; otherwise one of the end texts for how the game went.
    static std::string getTitleString();
    void OnContinue(engine::Ref* sender, engine::ControlEvent event);
    void PlayNextLevel();
    void ExitFinishCall(int, const std::string&);

private:
    UI_FinishLayerDelegate* delegate_ = nullptr;
    bool continueEnabled_ = true;
    bool bonusOffered_ = false;
};
