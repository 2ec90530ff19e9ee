/*
 * Draws a still copy of the top of a board in two steps. topRows collects pointers to the board's
 * cubes, and create then lays out a card picture with its grid lines and border and puts a fresh
 * cube on it for the non-null entries. Nothing is kept between the two calls, but the rows point
 * at the board's own cubes, so create has to run while those still exist.
 */
#include "gamescene/SmallBoardCard.h"

#include <algorithm>
#include <string>

#include "app/GameConstants.h"
#include "engine/widgets/DrawNode.h"
#include "engine/widgets/Sprite.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/NumberCube.h"

namespace {

constexpr int kShownRows = 9;
constexpr int kShownColumns = 9;
constexpr engine::Color4F kBorderColour(208.0f / 255.0f, 122.0f / 255.0f, 76.0f / 255.0f, 1.0f);

engine::Sprite* gamePicture(const char* name) {
    engine::Sprite* sprite = engine::Sprite::create(std::string(kImagePrefix) + name);
    // A missing picture gives an empty sprite, so create can use the result without a null check.
    return sprite ? sprite : engine::Sprite::create();
}

}  // namespace

SmallBoardCard::Rows SmallBoardCard::topRows(const GameMapLayer& board) {
    Rows rows;
    // A board smaller than 9 × 9 gives fewer or shorter rows, so getCube is not asked for a cell
    // outside it.
    const int shownRows = std::min(kShownRows, board.getRowCount());
    const int shownColumns = std::min(kShownColumns, board.getColumnCount());
    for (int row = 0; row < shownRows; ++row) {
        std::vector<const NumberCube*> cells;
        for (int column = 0; column < shownColumns; ++column) {
            cells.push_back(board.getCube(row, column));
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

engine::Sprite* SmallBoardCard::create(const Rows& rows) {
    engine::Sprite* card = gamePicture("diban.png");
    const engine::Size size = card->getContentSize();
    // A card 600 wide gives gw 510, left 45 and cw about 56.7.
    const float gw = size.width * 0.85f;
    const float gh = size.height * 0.85f;
    const float left = (size.width - gw) / 2.0f;
    const float bottom = (size.height - gh) / 2.0f + 10.0f;
    const float cw = gw / static_cast<float>(kShownColumns);
    const float ch = gh / static_cast<float>(kShownRows);
    // One counter draws both the horizontal and the vertical inner lines, which works because the
    // grid has as many rows as columns.
    for (int i = 1; i < kShownRows; ++i) {
        engine::Sprite* line = gamePicture("mapline_h.png");
        line->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        line->setPosition(left, bottom + static_cast<float>(i) * ch);
        line->setContentSize(engine::Size(gw, line->getContentSize().height));
        card->addChild(line, 1);
        engine::Sprite* column = gamePicture("mapline_v.png");
        column->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        column->setPosition(left + static_cast<float>(i) * cw, bottom);
        column->setContentSize(engine::Size(column->getContentSize().width, gh));
        card->addChild(column, 1);
    }
    engine::DrawNode* border = engine::DrawNode::create(2.0f);
    const engine::Vec2 corners[] = {
        {left, bottom}, {left + gw, bottom}, {left + gw, bottom + gh}, {left, bottom + gh}};
    // The modulo joins the last corner back to the first and closes the frame.
    for (int k = 0; k < 4; ++k) {
        border->drawSegment(corners[k], corners[(k + 1) % 4], 1.0f, kBorderColour);
    }
    card->addChild(border, 1);

    const int shownRows = std::min(kShownRows, static_cast<int>(rows.size()));
    for (int row = 0; row < shownRows; ++row) {
        const int shownColumns = std::min(kShownColumns, static_cast<int>(rows[row].size()));
        for (int column = 0; column < shownColumns; ++column) {
            const NumberCube* cell = rows[row][column];
            NumberCube* copy = cell ? NumberCube::create(cell->getNumber(), -1, 0, 0) : nullptr;
            if (!copy) {
                continue;
            }
            copy->setCubeType(cell->getCubeType());
            copy->setEnabled(cell->isEnabled(), false);
            // Row 0 is the top row while y grows upward, so the row's offset is taken down from
            // the top edge.
            copy->setPosition(left + static_cast<float>(column) * cw + cw / 2.0f,
                              bottom + gh - ch / 2.0f - static_cast<float>(row) * ch);
            const float width = copy->getContentSize().width;
            // Scaled by width alone; a copy without a width keeps scale 1 instead of dividing by
            // zero.
            copy->setScale(width > 0.0f ? cw / width : 1.0f);
            card->addChild(copy, 2);
        }
    }
    return card;
}
