#pragma once

namespace engine {
class Node;
struct Size;
}  // namespace engine

class UI_ScrollView;

// What a grid's owner tells UI_ScrollView: how many cells, how many to a row, their size, each cell (a
// new node), and the margin taken from the view's width before a row is spread.
class UI_ScrollViewDelegate {
public:
    virtual ~UI_ScrollViewDelegate() = default;
    virtual int numberOfCellInScrollView(UI_ScrollView* view) = 0;
    virtual int numberOfCellInARow(UI_ScrollView* view) = 0;
    virtual engine::Size sizeOfCellInScrollView(UI_ScrollView* view) = 0;
    virtual engine::Node* itemInScrollViewAtIndex(UI_ScrollView* view, int index) = 0;
    virtual float spaceWithEdge(UI_ScrollView* view) = 0;
};
