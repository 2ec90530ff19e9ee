#pragma once

namespace engine {
class Node;
struct Vec2;
}  // namespace engine

// The factory through which code outside a screen builds that screen, so that it depends on this
// class instead of the screen's. It keeps no state: each operation calls the screen's own create with
// the same arguments and hands back the node (nothing when create fails); the caller adds it to the
// scene graph (dialogs: the running scene at z-order 198). A caller on the screens' own floor that
// needs a screen's own members includes that screen's header and casts the node.
class UI_Creator {
public:
    // The common tip dialog: 1 how to play, 0 no rewarded video.
    static engine::Node* createCommonTipDialog(int type);
    static engine::Node* createFreeCoinsDialog(int source, int level, const engine::Vec2& flyTarget);
    static engine::Node* createResueLayerLayer();
};
