#pragma once

#include <string>

#include "engine/events/Input.h"

class GameMapLayer;

namespace hands {

// What a player's hands do on the board, through the engine's input alone: the same code serves the
// desktop host's commands and the game's test fixture. Engine thread only.
class PlayerHands {
public:
    struct CellTap {
        bool tapped = false;  // false: nothing was tapped (no board, or a cell off the board)
        bool taken = false;   // the board took the tap (it claimed the touch)
        std::string said;     // one line: what was tapped and who claimed it, or why nothing was
        engine::Input::Report report;
    };

    // The topmost visible board of the running screen, or null.
    static GameMapLayer* findBoard();
    // Scrolls the board so that the cell's row is in view (while the board takes taps), then taps the
    // centre of the cell. A cell off the board, or a row the view cannot show, taps nothing. A tap the
    // board did not take says why: what covers it, or that it takes no input now.
    static CellTap tapCell(GameMapLayer* board, int row, int column);
    // Why a tap meant for the board went elsewhere: "the board is covered by <the screen that took
    // it>", or "the board took no input" when nothing did.
    static std::string whyNotTaken(const engine::Input::Report& report);
};

}  // namespace hands
