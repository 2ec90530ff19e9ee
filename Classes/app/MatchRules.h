#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The rules of the ranking match over its table, apart from the manager that keeps it: how the
// simulated players' scores grow with the match time, how the table is ordered and what a place is
// worth. A row is any type with the fields of the table's row (is_me, if_play, time_cd, start_min,
// start_max, score_min, score_max, update_times, totle_score, best_score, nick_name); the rules are
// templates only so that this floor names the row without including the manager's floor. Draws come
// from the caller: U[low, high], both ends included, the bounds in either order.
namespace matchrules {

using Draw = std::function<int32_t(int32_t low, int32_t high)>;

// The initial scores are drawn this far into the match.
constexpr int64_t kInitialScoresAfter = 900;
// A whole table: the player and 99 simulated players.
constexpr size_t kTableRows = 100;
constexpr size_t kSimulatedPlayers = 99;

// The chances to play a simulated player has had after `elapsed` seconds of the match: one per whole
// period of time_cd minutes. A period of 0 or less gives none.
int64_t chancesDue(int64_t elapsed, int32_t timeCd);
// A stored count of chances taken, held within 0 … the chances due: a count from a damaged file can
// neither replay the match nor run for ever.
int32_t heldChances(int32_t stored, int64_t due);
// A chance is played when the draw of 0 to 100 is at most if_play × 100.
bool playsAt(float ifPlay, int32_t draw);
// The reward tier of a place: 1, 2 or 3 for the first three, 4 for places 4 to 10, else 0.
int tier(int place);
// The table's order: the higher score first; of equal scores the smaller name, byte by byte (a name
// that begins a longer one first).
bool ranksBefore(float scoreA, const std::string& nameA, float scoreB, const std::string& nameB);

// Catches every simulated player with an if_play above 0 up to `elapsed` seconds of the match, all
// chances owed at once; a chance played adds a score of U[score_min, score_max] to the total and may
// raise the best. True when any chance was taken.
template <typename Rows>
bool advance(Rows& rows, int64_t elapsed, const Draw& draw) {
    bool took = false;
    for (auto& entry : rows) {
        auto& row = entry.second;
        if (row.is_me || !(row.if_play > 0.0f)) {
            continue;
        }
        if (row.time_cd <= 0) {
            continue;  // no whole period ever passes
        }
        const int64_t due = chancesDue(elapsed, row.time_cd);
        row.update_times = heldChances(row.update_times, due);
        while (row.update_times < due) {
            ++row.update_times;
            took = true;
            if (playsAt(row.if_play, draw(0, 100))) {
                const int32_t score = draw(row.score_min, row.score_max);
                row.totle_score += static_cast<float>(score);
                row.best_score = std::max(row.best_score, static_cast<float>(score));
            }
        }
    }
    return took;
}

// The initial scores of every simulated player: the best a draw of U[start_min, start_max], the
// total the larger of it and a second draw; the chances start again from none.
template <typename Rows>
void drawInitialScores(Rows& rows, const Draw& draw) {
    for (auto& entry : rows) {
        auto& row = entry.second;
        if (row.is_me) {
            continue;
        }
        row.best_score = static_cast<float>(draw(row.start_min, row.start_max));
        const float second = static_cast<float>(draw(row.start_min, row.start_max));
        row.totle_score = std::max(row.best_score, second);
        row.update_times = 0;
    }
}

// Gives every row, in the rows' order, a name drawn from the pool, each name used once; with fewer
// names than rows every name stays as it is.
template <typename Rows>
void nameRows(Rows& rows, std::vector<std::string> names, const Draw& draw) {
    if (names.size() < rows.size()) {
        return;
    }
    size_t left = names.size();
    for (auto& entry : rows) {
        const size_t k = static_cast<size_t>(draw(0, static_cast<int32_t>(left - 1)));
        entry.second.nick_name = names[k];
        names[k] = std::move(names[left - 1]);
        --left;
    }
}

// The rows in the table's order by best score, or else by total score.
template <typename Row>
void sortRows(std::vector<Row>& rows, bool byBest) {
    if (rows.size() < 2) {
        return;
    }
    std::stable_sort(rows.begin(), rows.end(), [byBest](const Row& a, const Row& b) {
        return ranksBefore(byBest ? a.best_score : a.totle_score, a.nick_name,
                           byBest ? b.best_score : b.totle_score, b.nick_name);
    });
}

// The player's place in sorted rows: 1 + the rows before the first of the player's; the row count + 1
// without one (so 1 in an empty table).
template <typename Row>
int place(const std::vector<Row>& sorted) {
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (sorted[i].is_me) {
            return static_cast<int>(i) + 1;
        }
    }
    return static_cast<int>(sorted.size()) + 1;
}

}  // namespace matchrules
