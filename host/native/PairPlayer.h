#pragma once

#include <string>

class GameMapLayer;

namespace hands {

// Plays moves as a player following the hint would: the first open pair (the hint's choice), else the
// add button; each move once the board takes input again, and no move after the game is over. A move
// counts once the board shows it made: a tap that something over the board takes, or a move after
// which the settled board is as before, stops the play with one line that says why. It is advanced
// once a frame, by the desktop host's frame loop or by a test stepping frames.
class PairPlayer {
public:
    enum class State {
        Waiting,  // the board does not take input yet
        Moved,    // a move was made this frame
        Done,     // every move was made, the game is over, or no move is left
        Failed,   // no board, one that would not take input, or a move the board did not make
    };

    // The picture of the game's add-number button.
    static constexpr const char* kAddButtonPicture = "daoju_jia.png";
    // How long a board may keep input locked before the player gives up.
    static constexpr int kPatienceFrames = 600;

    explicit PairPlayer(int moves) : moves_(moves) {}

    // One frame: the next move when the board takes input. What happened, as a line, in said().
    State advance();
    const std::string& said() const { return said_; }
    int movesMade() const { return made_; }
    bool finished() const { return finished_; }

private:
    State finish(State state, const std::string& said);
    State makeMove();
    // What the board holds, cell by cell: a move that was made changes it.
    static std::string boardCells(const GameMapLayer* board);

    int moves_;
    int made_ = 0;
    int waited_ = 0;
    bool finished_ = false;
    std::string said_;
    // The board before the last move and what that move was, until the board settles after it.
    bool checking_ = false;
    std::string before_;
    std::string lastMove_;
};

}  // namespace hands
