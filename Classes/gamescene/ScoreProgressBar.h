#pragma once

#include <string>

#include "engine/scene/Node.h"

class OVImageLabelSpriteFormated;

namespace engine {
class Label;
class ParticleSystem;
class ProgressTimer;
class Sprite;
}  // namespace engine

// The round title under the game's top bar ("Round 3"). In a flower game it is a bar instead, filling
// toward the flower target with a bee riding on it, and a flower that opens once at half way; the
// title then counts the flowers ("4/10"). In every other game the bar, the multiplier and the
// particle are built but stay hidden. The game scene places it and calls its updates.
class ScoreProgressBar : public engine::Node {
public:
    ScoreProgressBar() = default;
    static ScoreProgressBar* create();
    bool init() override;
    const char* kindName() const override { return "ScoreProgressBar"; }

    // The title and the multiplier of the round, then the progress.
    void updateRound();
    // Moves the bar to the round's progress (the flowers' in a flower game) over 0.3 s.
    void updateProgress();
    void showPs(bool show);
    void setLight(bool) {}

    // What the bar shows: the percent it is moving to, and the round multiplier's text.
    float getProgressPercent() const { return percent_; }
    std::string getMultiplierText() const;

private:
    engine::ProgressTimer* fill_ = nullptr;
    engine::Label* title_ = nullptr;
    OVImageLabelSpriteFormated* multiplier_ = nullptr;
    engine::Sprite* multiplierIcon_ = nullptr;
    engine::ParticleSystem* particle_ = nullptr;
    engine::Sprite* bee_ = nullptr;
    engine::Node* collectIcon_ = nullptr;
    bool flower_ = false;
    float percent_ = 0.0f;
};
