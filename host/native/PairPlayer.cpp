#include "host/native/PairPlayer.h"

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

}  // namespace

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
        if (++waited_ > kPatienceFrames) {
            return finish(State::Failed, "the board took no input for " + std::to_string(kPatienceFrames) +
                                             " frames " + played);
        }
        return State::Waiting;
    }
    waited_ = 0;
    if (made_ >= moves_) {
        return finish(State::Done, "played " + std::to_string(made_) + (made_ == 1 ? " move" : " moves"));
    }
    return makeMove();
}

PairPlayer::State PairPlayer::makeMove() {
    GameMapLayer* board = PlayerHands::findBoard();
    // A cell the player picked before is put down first, as a player would.
    for (NumberCube* picked : {board->getSecondSelection(), board->getFirstSelection()}) {
        if (picked) {
            PlayerHands::tapCell(board, picked->getRow(), picked->getColumn());
        }
    }
    const std::string number = "move " + std::to_string(made_ + 1) + ": ";
    if (auto pair =
            board::firstOpenPair(board->toDigitGrid(), GameModel::getInstance()->isCollectLeafOrBubble())) {
        const std::string first = cellText(board, pair->first);
        const std::string second = cellText(board, pair->second);
        const PlayerHands::CellTap a = PlayerHands::tapCell(board, pair->first.row, pair->first.column);
        const PlayerHands::CellTap b = PlayerHands::tapCell(board, pair->second.row, pair->second.column);
        if (!a.tapped || !b.tapped) {
            return finish(State::Failed, number + (a.tapped ? b.said : a.said));
        }
        ++made_;
        said_ = number + "the pair " + first + " and " + second;
        return State::Moved;
    }
    if (engine::Node* add = engine::ScreenText::findByPicture(kAddButtonPicture)) {
        engine::Input::tapNode(add);
        ++made_;
        said_ = number + "no open pair: the add button";
        return State::Moved;
    }
    return finish(State::Done, number + "no open pair and no add button on screen");
}

}  // namespace hands
