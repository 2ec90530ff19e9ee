#pragma once

#include <cstdint>

#include "engine/math/AffineTransform.h"

namespace engine {
class Node;
class WidgetScrollView;
}  // namespace engine

// Where the board's cells may be drawn this frame: the world rows from `low` to `high` around the
// visible board, worked out once a frame however many cells ask. The board owns it and shares it with
// its cells, so that a cell reads the window without knowing the board; once the board is gone (or
// for a cell outside the board's grid) the window is the screen's height.
class CullWindow {
public:
    // How far outside the visible board a cell is still drawn.
    static constexpr float kMargin = 100.0f;

    // The board's nodes the window is worked out from. The scroll view may be null (the grid then
    // sits on the board itself).
    void attach(const engine::Node* board, const engine::WidgetScrollView* scrollView,
                const engine::Node* grid);
    // The board is going: from now on every cell gets the screen-height window.
    void detach();

    // Whether the centre of a cell (a child of some node, at its position) lies within the window.
    // A null window, or a cell outside the attached grid, is tested against the screen's height.
    static bool covers(const CullWindow* window, const engine::Node& cell);

private:
    void refresh() const;

    const engine::Node* board_ = nullptr;
    const engine::WidgetScrollView* scrollView_ = nullptr;
    const engine::Node* grid_ = nullptr;
    mutable float low_ = 0.0f;
    mutable float high_ = 0.0f;
    mutable engine::AffineTransform gridToWorld_;
    mutable uint64_t frame_ = UINT64_MAX;
};
