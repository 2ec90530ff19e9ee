#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <string>

#include "board/GameModel.h"
#include "board/SavedGame.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/GameFixture.h"

namespace {

// Saved game number n: a board of a length that changes from game to game (1 to 96 rows in use, so
// from a few hundred bytes to a full board), its digits, dead cells and star drawn from n, and model
// members that name n.
void prepareGame(int n, board::DigitGrid& grid) {
    GameModel* game = GameModel::getInstance();
    game->initGameData();
    grid = board::DigitGrid(game->getRowCfg(), game->getColCfg());
    const int rows = 1 + (n * 37) % grid.rows();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < grid.columns(); ++c) {
            grid.place(IntVec2{r, c}, (r * 9 + c + n) % 9 + 1);
            if ((r + c + n) % 3 == 0) {
                grid.kill(IntVec2{r, c});
            }
        }
    }
    if (n % 2) {
        board::DigitGrid::Cell star = grid.at(rows - 1, n % 9);
        star.kind = kCubeStar;
        grid.set(IntVec2{rows - 1, n % 9}, star);
    }
    game->setOperateTimes(n);
    game->setScore(static_cast<float>(n) * 4.5f);
    game->setPlayTime(static_cast<float>(n) / 7.0f);
    game->setComboShow(n % 4, 1);
}

std::string documentText(const board::DigitGrid& grid) {
    rapidjson::Document document(rapidjson::kObjectType);
    SavedGame::writeBoard(grid, document, document.GetAllocator());
    SavedGame::writeModel(*GameModel::getInstance(), document, document.GetAllocator());
    return SavedGame::toText(document);
}

std::string expectedText(int n) {
    board::DigitGrid grid;
    prepareGame(n, grid);
    return documentText(grid);
}

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written <= 0) {
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

std::string readAll(int fd) {
    std::string text;
    char buffer[65536];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<size_t>(got));
    }
    return text;
}

}  // namespace

// A child saves game after game as the game scene does, and is killed at random instants, its
// store's compactions included. After every kill a fresh process must find under "GAME_DATA" the
// document the child last reported saved, or the one it was saving when it died, byte for byte, and
// restore it to a game that saves as the same text.
class SavedGameKillTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        data()->SetGuided(true);  // normal games: a grid of 96 rows
    }
};

TEST_F(SavedGameKillTest, AKilledSaveLeavesTheLastSavedGameOrTheOneBeingSaved) {
    std::mt19937 delays(20240307);
    int next = 1;
    int saves = 0;
    uint64_t compactions = 0;
    // At least 40 kills, and then on until more than 200 saves and a compaction were cut into, so that
    // a slow machine (a sanitizer build, a loaded one) kills as many saves as a fast one.
    for (int round = 0; round < 40 || ((saves <= 200 || compactions == 0) && round < 400); ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            store()->reloadAfterKill();
            board::DigitGrid grid;
            for (int n = next;; ++n) {
                prepareGame(n, grid);
                rapidjson::Document document(rapidjson::kObjectType);
                SavedGame::writeBoard(grid, document, document.GetAllocator());
                SavedGame::writeModel(*model(), document, document.GetAllocator());
                SavedGame::store(document);
                const uint64_t report[2] = {static_cast<uint64_t>(n), store()->compactionCount()};
                if (::write(fds[1], report, sizeof report) != sizeof report) {
                    ::_exit(1);
                }
            }
        }
        ::close(fds[1]);
        // The kill waits for a drawn number of ended saves, then a drawn instant into the next one:
        // counted in saves rather than in time, so a slow build cuts into as many as a fast one.
        int reported = next - 1;
        uint64_t report[2];
        uint64_t childCompactions = 0;
        for (unsigned wait = delays() % 10; wait > 0; --wait) {
            if (::read(fds[0], report, sizeof report) != sizeof report) {
                break;
            }
            reported = static_cast<int>(report[0]);
            childCompactions = report[1];
        }
        ::usleep(delays() % 3000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself in round " << round;
        while (::read(fds[0], report, sizeof report) == sizeof report) {
            reported = static_cast<int>(report[0]);
            childCompactions = report[1];
        }
        ::close(fds[0]);
        saves += reported - (next - 1);
        compactions += childCompactions;

        // A fresh process reads the store, restores the game it finds and saves it again as text.
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t reader = ::fork();
        ASSERT_GE(reader, 0);
        if (reader == 0) {
            ::close(fds[0]);
            store()->reloadAfterKill();
            const std::string found = SavedGame::storedText();
            rapidjson::Document document;
            SavedGame::parse(found, document);
            model()->initGameData();
            SavedGame::readModel(document, *model());
            const board::DigitGrid grid =
                SavedGame::readBoard(document, model()->getRowCfg(), model()->getColCfg());
            const std::string again = document.IsObject() ? documentText(grid) : "";
            ::_exit(writeAll(fds[1], found + '\n' + again) ? 0 : 1);
        }
        ::close(fds[1]);
        const std::string answer = readAll(fds[0]);
        ::close(fds[0]);
        ::waitpid(reader, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        const size_t line = answer.find('\n');
        ASSERT_NE(line, std::string::npos);
        const std::string found = answer.substr(0, line);
        const std::string again = answer.substr(line + 1);

        if (reported == 0 && found.empty()) {
            continue;  // killed before its first save ended
        }
        const bool last = found == expectedText(reported);
        const bool saving = found == expectedText(reported + 1);
        ASSERT_TRUE(last || saving) << "round " << round << ": the store holds neither game " << reported
                                    << " nor " << reported + 1 << " but " << found.substr(0, 200);
        ASSERT_EQ(again, found) << "round " << round << ": the game found does not restore whole";
        next = (saving ? reported + 1 : reported) + 1;
    }
    EXPECT_GT(saves, 200);
    EXPECT_GT(compactions, 0u);
    RecordProperty("saves", saves);
    RecordProperty("compactions", static_cast<int>(compactions));
}
