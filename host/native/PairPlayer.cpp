/*
 * Plays a set number of moves on the live board, one step per call to `advance`, by sending the
 * taps a player would make. A call ends the run if the game is over or the board is missing, waits
 * while the board is locked, then checks the previous move, and only then hands over to
 * `makeMove`. That check compares a text snapshot of the board taken before the move with one
 * taken once input is open again. A call therefore makes at most one move, and its success is
 * known only on a later call.
 */
#include "host/native/PairPlayer.h"

#include <algorithm>

#include "board/GameModel.h"
#include "board/PairRules.h"
#include "engine/events/Input.h"
#include "engine/textview/ScreenText.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/NumberCube.h"
#include "host/native/PlayerHands.h"

namespace hands {
namespace {

std::string cellText(GameMapLayer* board, IntVec2 p) {
    const NumberCube* cube = board->getCube(p.row, p.column);
    return "(" + std::to_string(p.row) + "," + std::to_string(p.column) + ") " +
           (cube ? std::to_string(cube->getNumber()) : std::string("?"));
}

// Whether the node, or a node holding it (its menu), took the touch.
bool claimedAtOrAbove(const engine::Input::Report& report, const engine::Node* node) {
    // A tap can be claimed by a parent instead of the node itself, so the walk goes up to the
    // root. A null node gives false.
    for (const engine::Node* at = node; at; at = at->getParent()) {
        if (std::find(report.claimerNodes.begin(), report.claimerNodes.end(), at) !=
            report.claimerNodes.end()) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Ends the run for good: later `advance` calls return `Done` with an empty `said_`, even after a
// `Failed`, so the caller must take the result and the line from this call.
PairPlayer::State PairPlayer::finish(State state, const std::string& said) {
    finished_ = true;
    said_ = said;
    return state;
}

PairPlayer::State PairPlayer::advance() {
    said_.clear();
    if (finished_) {
        return State::Done;
    }
    const std::string played = "after " + std::to_string(made_) + (made_ == 1 ? " move" : " moves");
    GameModel* game = GameModel::getInstance();
    if (game->getIsGameOver()) {
        // A collect board's target reached ends its game as won, with pairs still open.
        return finish(State::Done, std::string(game->getIsGameWin() ? "won: " : "") + "game over " + played);
    }
    GameMapLayer* board = PlayerHands::findBoard();
    if (!board) {
        return finish(State::Failed, "no board on screen " + played);
    }
    // Also after the last move: the run ends on a settled board.
    if (!board->canTouch()) {
        // Counts locked frames in a row, since an open board sets the count back to 0. With a
        // patience of 600, frames 1 to 600 wait and frame 601 fails.
        if (++waited_ > kPatienceFrames) {
            return finish(State::Failed, "the board took no input for " + std::to_string(kPatienceFrames) +
                                             " frames " + played);
        }
        return State::Waiting;
    }
    waited_ = 0;
    // This runs before the move limit is tested, so the last move is checked too.
    if (checking_) {
        checking_ = false;
        if (boardCells(board) == before_) {
            // `makeMove` counted the move when its taps were taken, so it is taken back here: if
            // move 3 changed nothing, the line reports 2 moves played.
            --made_;
            return finish(State::Failed, lastMove_ + " changed nothing on the board; played " +
                                             std::to_string(made_) + (made_ == 1 ? " move" : " moves"));
        }
    }
    if (made_ >= moves_) {
        return finish(State::Done, "played " + std::to_string(made_) + (made_ == 1 ? " move" : " moves"));
    }
    return makeMove();
}

PairPlayer::State PairPlayer::makeMove() {
    // Not tested for null here, because `advance` has already found the board in the same call.
    GameMapLayer* board = PlayerHands::findBoard();
    // A cell the player picked before is put down first, as a player would.
    for (NumberCube* picked : {board->getSecondSelection(), board->getFirstSelection()}) {
        if (picked) {
            PlayerHands::tapCell(board, picked->getRow(), picked->getColumn());
        }
    }
    const std::string number = "move " + std::to_string(made_ + 1) + ": ";
    const std::string played = "; played " + std::to_string(made_) + (made_ == 1 ? " move" : " moves");
    // Taken after old picks are put down and before the new taps, so the later comparison covers
    // this move alone.
    before_ = boardCells(board);
    if (auto pair =
            board::firstOpenPair(board->toDigitGrid(), GameModel::getInstance()->isCollectLeafOrBubble())) {
        // Both texts are built before the taps, so they give the cells as they were when the pair
        // was chosen.
        const std::string first = cellText(board, pair->first);
        const std::string second = cellText(board, pair->second);
        for (const IntVec2& cell : {pair->first, pair->second}) {
            const PlayerHands::CellTap tap = PlayerHands::tapCell(board, cell.row, cell.column);
            if (!tap.tapped) {
                return finish(State::Failed, number + tap.said + played);
            }
            if (!tap.taken) {
                return finish(State::Failed, number + PlayerHands::whyNotTaken(tap.report) + played);
            }
        }
        ++made_;
        said_ = number + "the pair " + first + " and " + second;
        lastMove_ = "move " + std::to_string(made_);
        checking_ = true;
        return State::Moved;
    }
    if (engine::Node* add = engine::ScreenText::findByPicture(kAddButtonPicture)) {
        const engine::Input::Report report = engine::Input::tapNode(add);
        if (!claimedAtOrAbove(report, add)) {
            return finish(State::Failed, number + PlayerHands::whyNotTaken(report) + played);
        }
        ++made_;
        said_ = number + "no open pair: the add button";
        lastMove_ = "move " + std::to_string(made_) + " (the add button)";
        checking_ = true;
        return State::Moved;
    }
    return finish(State::Done, number + "no open pair and no add button on screen");
}

std::string PairPlayer::boardCells(const GameMapLayer* board) {
    std::string cells;
    for (int r = 0; r < board->getRowCount(); ++r) {
        for (int c = 0; c < board->getColumnCount(); ++c) {
            const NumberCube* cube = board->getCube(r, c);
            // Each cell adds exactly one character, so equal positions in two snapshots mean the
            // same cell while the board keeps its column count. A missing cube is '.', a disabled
            // one 'x', and an enabled 7 is '7', so clearing a pair shows even where the cubes stay
            // in place.
            cells += !cube ? '.' : !cube->isEnabled() ? 'x' : static_cast<char>('0' + cube->getNumber());
        }
    }
    return cells;
}

}  // namespace hands
