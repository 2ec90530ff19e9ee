#pragma once

#include "engine/widgets/MenuItem.h"

namespace engine {
class Menu;
class Node;
struct Vec2;
}  // namespace engine

// The roots of the overlays that lie over every scene on the shared service's notification root (the
// video warning bar, the shortcut dialog): their menus, how a root goes up and how it comes down.
namespace overlayroot {

// A menu of one picture item at a point of its parent; null when the item's picture is missing.
engine::Menu* menuOf(const char* normal, const char* selected, engine::MenuCallback callback,
                     const engine::Vec2& at);
// Adds the root to the carrier and starts it as if it had entered a scene: the carrier lies outside
// every scene and need not be running, and the overlay's actions must run.
void attach(engine::Node* root, engine::Node* carrier, int z);
// Removes the root's children, stops it as if it had left its scene and takes it from its parent.
void takeDown(engine::Node* root);

}  // namespace overlayroot
