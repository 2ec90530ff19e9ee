#pragma once

namespace engine {
class Node;
}

// The small animations the challenge's result layers share.
namespace challengeeffects {

// A glow turning forever by 15 degrees every 0.2 s, fading in from nothing over 0.3 s after 0.02 s.
void turnAndFadeIn(engine::Node* glow);
// From nothing, after 0.02 s, to the scale in 0.3 s.
void growTo(engine::Node* node, float scale);

}  // namespace challengeeffects
