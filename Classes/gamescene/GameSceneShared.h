#pragma once

// What the game scene's files share: the z-orders and tags of what it adds, the targets of the stages,
// the colours of more than one of its parts, and the small helpers they all use. Only GameScene's own
// files include it; the helpers are defined in GameScene.cpp.

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

class GameDataService;
class GameModel;

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace gamescene {

constexpr int kDialogZ = 99;
constexpr int kTopDialogZ = 198;
constexpr int kButtonZ = 20;
constexpr int kPrizeDrawTag = 101;
// Every ended game earns this much experience.
constexpr int kGameExperience = 10;
// The score targets of the score-target stages and the rounds of the stage-target stages, by the
// stored target index.
constexpr int kStageScoreTargets[] = {30, 100};
constexpr int kStageRoundTargets[] = {2, 4};

constexpr engine::Color4B kCongratulationColour(135, 69, 21, 255);
constexpr engine::Size kShadowOffset(0.0f, -1.0f);

GameModel* model();
GameDataService* player();
engine::Sprite* picture(const std::string& file);
engine::Sprite* gamePicture(const char* name);
// A label keeps its text settings and takes the current language's font.
void useLanguageFont(engine::Label* label);
int stageTarget(const int (&table)[2], int index);
// A skeleton animation played once on the layer, gone right after it completes.
void playOnce(engine::Node* layer, const engine::Vec2& at, const char* json, const char* atlas,
              const char* animation);

}  // namespace gamescene
