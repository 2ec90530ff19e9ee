#pragma once

class GameModel;

// The rules of rounds: a game is played in rounds, and a move that empties the board starts the next
// one at once. The round number multiplies the points of every move. Plain rules over the game model
// and the player data; the game scene deals the board and shows the congratulation.
namespace rounds {

// Coins for reaching a round: 5 for rounds 2 and 3, 10 for 4 and 5, 15 for 6 and 7, 20 for 8 and 9,
// 25 from round 10 on (and 5 for anything below round 2).
int roundCoins(int newRound);

// The money-flow reason of round coins, and its sub-reason by the kind of game: 2 in a daily
// challenge, 3 in a postcard game, 1 otherwise.
inline constexpr int kRoundCoinReason = 7;
int roundCoinSubReason(const GameModel& game);

// Additions a new round starts with: 5 where the kind of game has additions, else 0.
inline constexpr int kRoundAdditions = 5;
int roundAdditions(const GameModel& game);

// The next round's numbers: the round goes up by one (and the player's best round with it), a stage
// game that has played its target of rounds is won, a new library is drawn and the round's merge
// and created-cell counts start again. Whether this made the game won.
bool advanceRound(GameModel& game);

// Whether the new round greets the player with a congratulation and round coins: only normal games
// (not collect games, target stages, challenges, a game just won, or a quiet test jump).
bool roundGreets(const GameModel& game, bool wonNow, bool quiet);

// Every combo kind may show again in the new round.
void rearmCombos(GameModel& game);

}  // namespace rounds
