#pragma once

#include <algorithm>
#include <random>
#include <vector>

#include "board/Addition.h"
#include "board/BoardDeal.h"
#include "board/BubbleHop.h"
#include "board/DigitGrid.h"
#include "board/GameModel.h"
#include "board/MoveScore.h"
#include "board/PairRules.h"
#include "board/RowDeletion.h"
#include "engine/base/Random.h"

namespace testsupport {

// A game played through the rules alone, as the board and the game scene apply them: the model
// deals every round from the engine's random source; a move is a pair or an addition; rows without a
// live cell go; the points and the collect progress reach the model; bubbles hop; a cleared board
// deals the next round. The game the model was started for is played; the moves are chosen by a
// generator of the test's own, so that the same moves can be played again on the board layer.
class PlayedGame {
public:
    struct Move {
        bool addition = false;
        board::CellPair pair;
    };

    explicit PlayedGame(uint32_t seed) : chooser_(seed) {}

    static GameModel* model() { return GameModel::getInstance(); }

    // The board the model deals for its current round.
    static board::DigitGrid deal() {
        GameModel* game = model();
        board::DealSpec spec;
        spec.rows = game->getRowCfg();
        spec.columns = game->getColCfg();
        spec.dealtRows = game->getMapInitRowCfg();
        spec.digits = game->getInitTables();
        if (game->getStageLevel() == 1 && game->isCollectLeafOrBubble()) {
            spec.items = game->getCollectItemDatas();
        }
        return board::dealBoard(spec, *engine::Random::getInstance());
    }

    // What the scene does before it deals the next round, and after.
    static void beforeNextRound() {
        GameModel* game = model();
        game->setStageLevel(game->getStageLevel() + 1);
        game->updateMapLib();
        game->setMergeCount(0);
        game->setCreateCubeCount(0);
    }
    static void afterNextRound() {
        GameModel* game = model();
        game->setLeftAddCnt(game->isModeHaveAddProp() ? 5 : 0);
        for (size_t i = 0; i < game->getComboShow().size(); ++i) {
            game->setComboShow(static_cast<int>(i), 0);
        }
    }

    void start() { grid_ = deal(); }
    const board::DigitGrid& grid() const { return grid_; }

    // Every open pair: for each live cell, its nearest live cell along each line and the next live
    // cell in reading order are the only cells it can pair with.
    static std::vector<board::CellPair> openPairs(const board::DigitGrid& grid) {
        std::vector<board::CellPair> pairs;
        std::vector<bool> live(grid.size());
        for (size_t i = 0; i < grid.size(); ++i) {
            live[i] = grid.cells()[i].live;
        }
        for (size_t i = 0; i < grid.size(); ++i) {
            if (!live[i]) {
                continue;
            }
            const IntVec2 a = grid.positionOf(i);
            std::vector<IntVec2> partners;
            for (const IntVec2 d : {IntVec2{0, 1}, IntVec2{1, -1}, IntVec2{1, 0}, IntVec2{1, 1}}) {
                for (IntVec2 p{a.row + d.row, a.column + d.column}; grid.isInside(p);
                     p = IntVec2{p.row + d.row, p.column + d.column}) {
                    if (grid.isLive(p)) {
                        partners.push_back(p);
                        break;
                    }
                }
            }
            for (size_t j = i + 1; j < grid.size(); ++j) {
                if (live[j]) {
                    partners.push_back(grid.positionOf(j));
                    break;
                }
            }
            for (const IntVec2& b : partners) {
                const bool known = std::any_of(pairs.begin(), pairs.end(), [&](const board::CellPair& pair) {
                    return pair.first == a && pair.second == b;
                });
                if (!known && board::isPair(grid, a, b)) {
                    pairs.push_back(board::CellPair{a, b});
                }
            }
        }
        return pairs;
    }

    bool canAdd() const { return model()->getLeftAddCnt() > 0 && board::planAddition(grid_).addsAnything(); }

    // Won, or no pair and no addition left.
    bool isOver() const { return model()->getIsGameWin() || (!board::anyPairLeft(grid_) && !canAdd()); }

    // A random open pair; an addition when no pair is left, and now and then anyway.
    Move chooseMove() {
        const std::vector<board::CellPair> pairs = openPairs(grid_);
        const bool mayAdd = canAdd();
        if (pairs.empty() || (mayAdd && std::uniform_int_distribution<int>(0, 19)(chooser_) == 0)) {
            return Move{true, {}};
        }
        return Move{false, pairs[std::uniform_int_distribution<size_t>(0, pairs.size() - 1)(chooser_)]};
    }

    // Plays a move; the board just after it, before a cleared board is dealt again.
    board::DigitGrid play(const Move& move) {
        GameModel* game = model();
        if (move.addition) {
            board::applyAddition(grid_, board::planAddition(grid_));
            game->setLeftAddCnt(game->getLeftAddCnt() - 1);
            game->setUseAddCnt(game->getUseAddCnt() + 1);
            return grid_;
        }
        board::MoveFacts facts;
        facts.first = move.pair.first;
        facts.second = move.pair.second;
        facts.firstIsCollectItem = grid_.at(move.pair.first).kind == kCubeCollectItem;
        facts.secondIsCollectItem = grid_.at(move.pair.second).kind == kCubeCollectItem;
        for (const IntVec2& p : {move.pair.first, move.pair.second}) {
            board::DigitGrid::Cell cell = grid_.at(p);
            cell.live = false;
            cell.kind = kCubePlain;
            grid_.set(p, cell);
        }
        const board::RowDeletion deletion = board::planRowDeletion(grid_);
        board::applyRowDeletion(grid_, deletion);
        facts.deletedRows = static_cast<int>(deletion.deletedRows.size());
        facts.boardEmpty = grid_.isEmpty();
        if (game->getCollectType() == kCollectBubbles) {
            board::applyBubbleHop(grid_, board::planBubbleHop(grid_, *engine::Random::getInstance()));
        }
        facts.round = game->getStageLevel();
        facts.collectType = game->getCollectType();
        const board::MoveScore score = board::scoreMove(facts);
        if (facts.collectType != kCollectNone) {
            game->addCollectNum(score.firstCount + score.secondCount);
        }
        game->setMergeCount(game->getMergeCount() + 2);
        game->addOperateTimes();
        game->addScore(score.points);
        game->updateBestScore();
        const board::DigitGrid after = grid_;
        if (facts.boardEmpty) {
            beforeNextRound();
            grid_ = deal();
            afterNextRound();
        }
        return after;
    }

private:
    std::mt19937 chooser_;
    board::DigitGrid grid_;
};

}  // namespace testsupport
