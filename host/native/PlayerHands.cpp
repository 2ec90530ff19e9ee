/*
 * Finds the board drawn on top in the running scene and taps its cells through the engine's input.
 * A tap first checks the cell's bounds, then scrolls its row into view if the board can be
 * touched, and only then asks for the cell's world position, as scrolling changes it. The input's
 * report decides the result: the board took the tap when it is among the claimers; otherwise the
 * report is searched for the screen that did.
 */
#include "host/native/PlayerHands.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/GameModel.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/textview/ScreenText.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/ObtuseScrollView.h"

namespace hands {
namespace {

// A hidden node hides its whole subtree. Boards are added parent first, then child by child in
// order, and findBoard relies on that order when it takes the last one.
void collectBoards(engine::Node* node, std::vector<GameMapLayer*>& out) {
    if (!node->isVisible()) {
        return;
    }
    if (auto* board = dynamic_cast<GameMapLayer*>(node)) {
        out.push_back(board);
    }
    for (engine::Node* child : node->getChildren()) {
        collectBoards(child, out);
    }
}

std::string cellName(int row, int column) {
    return "cell (" + std::to_string(row) + "," + std::to_string(column) + ")";
}

// Moves the board's view so that the cell's centre lies at least half a cell inside it.
bool scrollIntoView(GameMapLayer* board, int row, int column) {
    ObtuseScrollView* view = board->getScrollView();
    if (!view) {
        return true;
    }
    const float bottom = view->convertToWorldSpace(engine::Vec2(0.0f, 0.0f)).y;
    const float top = view->convertToWorldSpace(engine::Vec2(0.0f, view->getContentSize().height)).y;
    const float unit = top - bottom;
    if (!(unit > 0.0f)) {
        return false;
    }
    // World units per point of the view: a view 800 points high that spans 400 world units gives
    // 0.5.
    const float worldPerPoint = unit / view->getContentSize().height;
    const float margin = GameModel::kCubeHeight / 2.0f * worldPerPoint;
    const float y = board->getGridWorldPos(row, column).y;
    float shift = 0.0f;  // world units the content moves up
    // With the bottom at 100 and a margin of 20, a centre at 90 needs a shift of 30 world units,
    // which at 0.5 per point moves the content by 60 points.
    if (y < bottom + margin) {
        shift = bottom + margin - y;
    } else if (y > top - margin) {
        shift = top - margin - y;
    }
    if (shift != 0.0f) {
        const engine::Vec2 at = view->getInnerContainerPosition();
        view->setInnerContainerPosition(engine::Vec2(at.x, at.y + shift / worldPerPoint));
    }
    // Measured again after the move, since the result depends on where the cell ended up; the 0.01
    // absorbs float rounding.
    const float now = board->getGridWorldPos(row, column).y;
    return now >= bottom - 0.01f && now <= top + 0.01f;
}

}  // namespace

GameMapLayer* PlayerHands::findBoard() {
    engine::Director* director = engine::Director::getInstance();
    std::vector<GameMapLayer*> boards;
    if (engine::Scene* scene = director->getRunningScene()) {
        collectBoards(scene, boards);
    }
    // The last one visited is drawn on top.
    return boards.empty() ? nullptr : boards.back();
}

PlayerHands::CellTap PlayerHands::tapCell(GameMapLayer* board, int row, int column) {
    CellTap tap;
    if (!board) {
        tap.said = "no board on screen";
        return tap;
    }
    if (row < 0 || row >= board->getRowCount() || column < 0 || column >= board->getColumnCount()) {
        tap.said = cellName(row, column) + " is off the board (rows 0-" +
                   std::to_string(board->getRowCount() - 1) + ", columns 0-" +
                   std::to_string(board->getColumnCount() - 1) + ")";
        return tap;
    }
    // A locked board refuses the tap wherever it lands; scrolling it would only disturb its animation.
    if (board->canTouch() && !scrollIntoView(board, row, column)) {
        tap.said = "row " + std::to_string(row) + " cannot be scrolled into view";
        return tap;
    }
    tap.report = engine::Input::tap(board->getGridWorldPos(row, column));
    tap.tapped = true;
    const std::vector<engine::Node*>& claimers = tap.report.claimerNodes;
    tap.taken = std::find(claimers.begin(), claimers.end(), board) != claimers.end();
    tap.said = "tapped " + cellName(row, column) + ": " + engine::ScreenText::describeReport(tap.report);
    if (!tap.taken) {
        tap.said += "; " + whyNotTaken(tap.report);
    }
    return tap;
}

std::string PlayerHands::whyNotTaken(const engine::Input::Report& report) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    for (size_t i = 0; i < report.claimerNodes.size(); ++i) {
        // An entry whose handle has become empty counts as gone, and its raw pointer is not
        // followed.
        const bool gone = i < report.claimerHandles.size() && !report.claimerHandles[i];
        const engine::Node* node = gone ? nullptr : report.claimerNodes[i];
        // The screen is the scene's child that holds the node which took the touch.
        while (node && node->getParent() && node->getParent() != scene) {
            node = node->getParent();
        }
        if (node) {
            return std::string("the board is covered by ") + node->kindName();
        }
    }
    // Reached when no claimer is left to name; the claimed flag then tells a taken tap from one
    // that nothing took.
    return report.claimed ? "another listener took the tap" : "the board took no input";
}

}  // namespace hands
