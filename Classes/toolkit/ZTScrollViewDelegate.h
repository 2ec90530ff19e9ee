#pragma once

#include "engine/math/Size.h"

namespace engine {
class MenuItem;
}  // namespace engine

class ZTScrollView;

// The data source of the framework's product grid.
class ZTScrollViewDelegate {
public:
    virtual ~ZTScrollViewDelegate() = default;
    virtual int numberOfCells(ZTScrollView* view) = 0;
    virtual int numberOfColumns(ZTScrollView* view) = 0;
    virtual engine::Size cellSize(ZTScrollView* view) = 0;
    virtual engine::MenuItem* cellAtIndex(ZTScrollView* view, int index) = 0;
    // The pop-up closes; the result is not used.
    virtual bool scrollViewWillClose() = 0;
};
