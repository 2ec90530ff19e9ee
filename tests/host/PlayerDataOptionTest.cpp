// The desktop host's "--player KEY=VALUE": keys typed by the player-data table and the table of the
// keys stored directly, values checked before anything is written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "engine/platform/KeyValueStore.h"
#include "frame/AppShell.h"
#include "host/native/PlayerDataOption.h"
#include "tests/support/GameFixture.h"

using hands::PlayerDataOption;
using testsupport::GameFixture;

namespace {

class PlayerDataOptionTest : public GameFixture {};

TEST_F(PlayerDataOptionTest, KeysAreTypedByEitherTable) {
    struct Case {
        const char* key;
        std::optional<engine::StoreType> type;
    };
    using T = engine::StoreType;
    const std::vector<Case> cases = {
        {"My_Coins", T::Int},                             // a fixed player-data key
        {"GAME_GUIDED", T::Bool},                         // the tutorial-done key
        {"COMBO_NUM_3", T::Int},                          // a member of a family
        {"Material2_block7", T::Bool},                    // a family of two numbers
        {"0_2024_44_GAME_BEST_SCORE_BY_TYPE", T::Float},  // a dated period key
        {"4_GAME_BEST_SCORE_BY_TYPE", T::Float},
        {"GAME_DATA", T::String},  // stored directly: the saved game
        {"PLAY_SOUND", T::Bool},
        {"KeyReWardProp5_Count", T::Int},  // a directly stored family
        {"12_1_MATCH_GAME_SELF_ORDER", T::Int},
        {"NO_SUCH_KEY", std::nullopt},
        {"COMBO_NUM_x", std::nullopt},              // a family wants its numbers
        {"GAME_BEST_SCORE_BY_TYPE", std::nullopt},  // a period key wants its date
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerDataOption::typeOf(c.key), c.type) << c.key;
    }
}

TEST_F(PlayerDataOptionTest, AssignmentsAreCheckedWholeBeforeAnythingIsWritten) {
    const std::string saved = writeAsset("saved-game.json", "{\"score\":12}");
    struct Case {
        std::string assignment;
        std::string error;  // empty: good
    };
    const std::vector<Case> cases = {
        {"My_Coins=250", ""},
        {"My_Coins=-3", ""},
        {"My_Coins=2147483648",
         "--player My_Coins: \"2147483648\" is out of range: the value is a whole number from -2147483648 to "
         "2147483647"},
        {"My_Coins=1099511627776",
         "--player My_Coins: \"1099511627776\" is out of range: the value is a whole number from -2147483648 "
         "to "
         "2147483647"},
        {"My_Coins=12abc", "--player My_Coins: the value is a whole number, not \"12abc\""},
        {"My_Coins=", "--player My_Coins: the value is a whole number, not \"\""},
        {"GAME_GUIDED=true", ""},
        {"GAME_GUIDED=yes", "--player GAME_GUIDED: the value is true or false, not \"yes\""},
        {"TOTAL_GAME_TIME=1e40",
         "--player TOTAL_GAME_TIME: \"1e40\" is out of range: the value is a number of at most about 3.4e38 "
         "either way"},
        {"TOTAL_GAME_TIME=nan", "--player TOTAL_GAME_TIME: the value is a number, not \"nan\""},
        {"PREFERRED_LANGUAGE=", ""},
        {"GAME_DATA=@" + saved, ""},
        {"GAME_DATA=@/no/such/file", "--player GAME_DATA: cannot read \"/no/such/file\""},
        {"NO_SUCH_KEY=1",
         "--player: \"NO_SUCH_KEY\" is a key of neither the player data nor the stored keys"},
        {"My_Coins", "--player takes KEY=VALUE (or KEY=@FILE), not \"My_Coins\""},
        {"=5", "--player takes KEY=VALUE (or KEY=@FILE), not \"=5\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerDataOption::parse(c.assignment).error, c.error) << c.assignment;
    }
    EXPECT_TRUE(storeWrites().empty()) << "checking writes nothing";

    ASSERT_TRUE(PlayerDataOption::write(PlayerDataOption::parse("GAME_DATA=@" + saved)));
    ASSERT_TRUE(PlayerDataOption::write(PlayerDataOption::parse("My_Coins=250")));
    EXPECT_EQ(store()->getString("GAME_DATA"), "{\"score\":12}");
    EXPECT_EQ(data()->getCurrentCoins(), 250);
}

// Written before the first start-up, the values outlast the first launch's bookkeeping, which would
// otherwise set the coins to 0.
TEST_F(PlayerDataOptionTest, ValuesWrittenBeforeTheFirstLaunchAreWhatThePlayerThenHas) {
    ASSERT_EQ(store()->getInt("App_first_launch", 0), 0);
    ASSERT_TRUE(PlayerDataOption::write(PlayerDataOption::parse("My_Coins=777")));
    AppShell::recordFirstLaunch();
    EXPECT_EQ(data()->getCurrentCoins(), 777);
    EXPECT_EQ(store()->getInt("App_first_launch", 0), 1);
}

TEST_F(PlayerDataOptionTest, ABestScoreIsTheBestOfEveryPeriod) {
    ASSERT_TRUE(PlayerDataOption::write(PlayerDataOption::parse("BEST_SCORE=5000")));
    EXPECT_EQ(store()->getInt("BEST_SCORE"), 5000);
    for (int type = kBestScoreToday; type <= kBestScoreAllTime; ++type) {
        EXPECT_EQ(data()->getGameBestScoreByType(type), 5000.0f) << "period " << type;
    }
}

}  // namespace
