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
        std::string said;     // one line: what was tapped and who claimed it, or why nothing was
        engine::Input::Report report;
    };

    // The topmost visible board of the running screen, or null.
    static GameMapLayer* findBoard();
    // Scrolls the board so that the cell's row is in view (while the board takes taps), then taps the
    // centre of the cell. A cell off the board, or a row the view cannot show, taps nothing.
    static CellTap tapCell(GameMapLayer* board, int row, int column);
};

}  // namespace hands
