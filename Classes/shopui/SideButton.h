#pragma once

#include <string>

#include "engine/widgets/ControlButton.h"

namespace engine {
class Sprite;
}

// What the shop's side buttons share: the sprite takes the picture only for its size (it is drawn at
// opacity 0), and a button over a nine-slice of the same picture, as large and centred on it, calls
// the handler (with a target) for the event.
namespace sidebutton {

// False when the sprite or the picture cannot be made.
bool build(engine::Sprite* sprite, const std::string& picture, engine::Ref* target,
           const engine::ControlHandler& handler, engine::ControlEvent event, int buttonTag);

}  // namespace sidebutton
