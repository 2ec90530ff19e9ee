/*
 * Brings the game up on top of the engine fixture's scene and lets a case drive it and read it
 * back as plain text. SetUp fixes the time zone, has EngineFixture start the engine, then runs
 * gameStartUp for seeds, assets, clock, languages and analytics; restart repeats the last two on a
 * reset process. Time runs on two separate tracks: frames advance through step, the SDK's clock
 * through setClock. The board helpers share board_, which showBoard or openGame has to fill before
 * fill, rows, grid, tapCell or settle is called.
 */
#include "tests/support/GameFixture.h"

#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "BuildSettings.h"
#include "activity/ActivityManager.h"
#include "app/GameDataService.h"
#include "board/CubeType.h"
#include "board/GameDelegate.h"
#include "board/GameModel.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/FadeTransition.h"
#include "engine/textview/ScreenText.h"
#include "frame/TAPlayerSource.h"
#include "gameflow/GameInterface.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/GameScene.h"
#include "gamescene/NumberCube.h"
#include "host/native/DragHands.h"
#include "host/native/PairPlayer.h"
#include "host/native/PlayerHands.h"
#include "sdk/config/AppConfigItem.h"
#include "sdk/config/AppConfigManagerAux.h"
#include "sdk/core/ProcessState.h"
#include "sdk/core/StringUtil.h"
#include "sdk/stats/Sta.h"
#include "toolkit/LocalizedMgr.h"
#if PUZZLE_FIXTURE_JVM
#include "tests/support/jvm/JavaHarness.h"
#endif

namespace testsupport {
namespace {

// The SDK keeps its own registry of process state (it sees nothing of the engine): a program with the
// game resets it with the engine's, stage by stage, so that one reset and one look at the leftovers
// cover both.
using engine::ProcessState;
// Two entries rather than one, because EngineFixture::endCase resets up to Managers, then reads
// the leftovers, then resets the rest. The SDK's managers must be gone by the time its leftovers
// are read, and its registries must still be there. The constant exists only so that the
// registration runs during static initialization.
[[maybe_unused]] const bool kSdkState =
    ProcessState::add("the SDK's managers", ProcessState::Stage::Managers,
                      [] {
                          nimbo::ProcessState::reset(nimbo::ProcessState::Stage::Managers,
                                                     nimbo::ProcessState::Stage::Managers);
                      }) &&
    ProcessState::add(
        "the SDK", ProcessState::Stage::Registries,
        [] {
            nimbo::ProcessState::reset(nimbo::ProcessState::Stage::Registries,
                                       nimbo::ProcessState::Stage::Records);
        },
        [](std::vector<std::string>& lines) {
            for (std::string& line : nimbo::ProcessState::leftovers()) {
                lines.push_back(std::move(line));
            }
        });

// Lives outside the fixture object so that the captureless lambda given to Sta can read it. It
// outlasts a case, and gameStartUp sets it afresh for the next one.
std::int64_t& clockMicros() {
    static std::int64_t micros = 0;
    return micros;
}

}  // namespace

GameDataService* GameFixture::data() {
    return GameDataService::getGameInstance();
}

GameModel* GameFixture::model() {
    return GameModel::getInstance();
}

engine::KeyValueStore* GameFixture::store() {
    return engine::KeyValueStore::getInstance();
}

engine::AudioPlayer* GameFixture::audio() {
    return engine::AudioPlayer::getInstance();
}

// Keeps whole microseconds and drops any smaller fraction: 1.5 becomes 1500000.
void GameFixture::setClock(double seconds) {
    clockMicros() = static_cast<std::int64_t>(seconds * 1e6);
}

// Starts from what Sta reports, so it moves the test's clock only while the source set by
// gameStartUp is installed.
void GameFixture::advanceClock(double seconds) {
    setClock(nimbo::Sta::getTimeSinceEpoch() + seconds);
}

// timegm reads the fields as UTC whatever TZ says, so the result doesn't depend on timeZone().
// Years count from 1900 and months from 0: 14 February 2024 is stored as 124, 1, 14.
double GameFixture::utc(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    return static_cast<double>(timegm(&tm));
}

uint32_t GameFixture::randomSeed() const {
    return engine::Random::kDefaultSeed;
}

// The returned vector is a snapshot, but the nodes in it are not kept alive by it. While a
// transition runs, these are the children of the transition, not of the scene coming in.
std::vector<engine::Node*> GameFixture::runningSceneChildren() {
    return engine::Director::getInstance()->getRunningScene()->getChildren();
}

void GameFixture::SetUp() {
    const char* zone = std::getenv("TZ");
    // An unset TZ and an empty one mean different things to the C library, so TearDown needs to
    // know which it was. The text is copied because the setenv in setTimeZone may invalidate the
    // pointer from getenv.
    hadZone_ = zone != nullptr;
    zoneBefore_ = zone ? zone : "";
    setTimeZone(timeZone());
    EngineFixture::SetUp();
    gameStartUp();
}

// Runs after startUp, whose asset root it may replace. As restart comes through here too, a
// restarted game begins again at kValentine with fresh seeds, and a case that had moved the clock
// must move it again.
void GameFixture::gameStartUp() {
    engine::Random::getInstance()->seed(randomSeed());
    std::srand(randomSeed());
    // The test's own folder is searched first, then the generated asset root.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Without the generated assets, the case's own folder becomes the asset root itself and no
    // search path is left, so the game finds only what the case wrote.
    if (generatedAssets()) {
        files->replaceSearchPaths({assets_.path()});
    } else {
        files->setAssetRoot(assets_.path());
        files->replaceSearchPaths({});
    }
    setClock(kValentine);
    nimbo::Sta::setClockSource([] { return clockMicros(); });
    // The languages and fonts as start-up sets them.
    LocalizedMgr::setLanguages(LocalizedMgr::kGameLanguages, LocalizedMgr::kStringsFolder);
    for (const LocalizedMgr::FontEntry& font : LocalizedMgr::kGameFonts) {
        LocalizedMgr::setFont(font.code, font.file);
    }
    // Analytics reads the player's data as in the app.
    TAPlayerSource::install();
}

void GameFixture::restart() {
    // A clean exit writes the player's data out; the new process reads it again from the same folder.
    store()->shutdown();
    // Must follow the shutdown above, since startUp reloads the store from its folder. Nodes
    // obtained before this point, board_ included, must not be used afterwards; call showBoard or
    // openGame again.
    engine::ProcessState::reset();
    startUp();
    gameStartUp();
}

void GameFixture::TearDown() {
    nimbo::Sta::setClockSource(nullptr);
    EngineFixture::TearDown();
    // The zone is put back only after the engine has ended, so whatever runs during the ending
    // still sees the case's zone.
    if (hadZone_) {
        setenv("TZ", zoneBefore_.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

void GameFixture::setTimeZone(const std::string& zone) {
    setenv("TZ", zone.c_str(), 1);
    // localtime_r need not look at TZ by itself; tzset makes the change take effect.
    tzset();
}

void GameFixture::setLanguage(const std::string& code) {
    LocalizedMgr::setPreferredLanguage(code);
}

std::string GameFixture::writeAsset(const std::string& name, const std::string& text) {
    return assets_.write(name, text);
}

std::string GameFixture::writeScrambledAsset(const std::string& name, const std::string& plain) {
    return writeAsset(name, nimbo::StringUtil::xorstr(plain, buildsettings::kS3EncryptedResKey));
}

bool GameFixture::screenShows(const std::string& text) {
    return engine::ScreenText::findByText(text, nullptr, engine::ScreenText::Match::Contains) != nullptr;
}

bool GameFixture::tap(const std::string& text) {
    using engine::ScreenText;
    // An exact match wins over a partial one: with "Play" and "Play again" both showing,
    // tap("Play") goes to the first. The partial match is the fallback, and the check below
    // catches the case where that finds nothing either.
    const ScreenText::Match match =
        ScreenText::findByText(text) ? ScreenText::Match::Exact : ScreenText::Match::Contains;
    if (!ScreenText::findByText(text, nullptr, match)) {
        ADD_FAILURE() << "no visible node shows \"" << text << "\"; the screen:\n" << screen();
        return false;
    }
    ScreenText::tapText(text, match);
    return true;
}

bool GameFixture::tapPicture(const std::string& name) {
    if (!engine::ScreenText::findByPicture(name)) {
        ADD_FAILURE() << "no visible node shows the picture \"" << name << "\"; the screen:\n" << screen();
        return false;
    }
    engine::ScreenText::tapPicture(name);
    return true;
}

std::string GameFixture::screen() {
    return engine::ScreenText::describeScreen();
}

// Splits the time into ordinary frames instead of making one long one: step(1.05) runs about 63
// frames of 1/60 s, so timers and actions advance as they would in play.
void GameFixture::step(double seconds) {
    stepFor(seconds);
}

size_t GameFixture::sounds(const std::string& file) {
    return audio()->playCount(file);
}

void GameFixture::sendAnalytics() {
    store()->setInt("TASendData", 1);
}

std::vector<std::string> GameFixture::sentEvents(const std::string& name) {
    std::vector<std::string> texts;
    // The trailing space keeps "level" from also matching "level_end". What follows it is
    // returned, in log order, from the log that startUp cleared.
    const std::string prefix = "zrlog SendEvent " + name + " ";
    for (const engine::LogRecord& record : engine::Log::records()) {
        if (record.text.compare(0, prefix.size(), prefix) == 0) {
            texts.push_back(record.text.substr(prefix.size()));
        }
    }
    return texts;
}

// Without the JVM build the list is empty, so an empty result there says nothing about what the
// game tried to call.
std::vector<std::string> GameFixture::javaCalls() {
    std::vector<std::string> calls;
#if PUZZLE_FIXTURE_JVM
    for (const jvm::JavaCall& call : jvm::peek()) {
        calls.push_back(call.cls + "." + call.method);
    }
#endif
    return calls;
}

void GameFixture::setGameSettings(const std::string& gameSettings) {
    auto item = std::make_shared<nimbo::AppConfigItem>();
    // The text is spliced in as a JSON value, so it must be a complete object. Empty text skips
    // the parsing and installs a blank item, which takes back earlier settings.
    if (!gameSettings.empty() && !item->deserialize("{\"game_function_setting\":" + gameSettings + "}")) {
        ADD_FAILURE() << "not a JSON object of settings: " << gameSettings;
    }
    nimbo::AppConfigManagerAux::getInstance().install(item);
}

void GameFixture::storeSavedGame(const std::string& members) {
    std::string text = R"({"cubeMap":[[{"cubeNum":4,"cubeEnabled":true},{"cubeNum":4,"cubeEnabled":true}]])";
    if (!members.empty()) {
        // The members go in without outer braces or a leading comma: "score":5 gives
        // {"cubeMap":[...],"score":5}.
        text += "," + members;
    }
    store()->setString("GAME_DATA", text + "}");
}

void GameFixture::startNormalGame() {
    data()->SetGuided(true);
    model()->initGameData();
}

void GameFixture::startChallenge(int year, int month, int day) {
    nextChallenge(year, month, day);
    model()->initGameData();
}

// Only records the choice and builds no game, so a case can go on to openGame. startChallenge is
// the variant that initializes the model at once.
void GameFixture::nextChallenge(int year, int month, int day) {
    data()->SetGuided(true);
    GameDelegate::challengeYear = year;
    GameDelegate::challengeMonth = month;
    GameDelegate::challengeDay = day;
}

void GameFixture::startCollectGame(int entry) {
    nextCollectGame(entry);
    model()->initGameData();
}

void GameFixture::runActivity(const std::string& members) {
    // Written as the calendar's authors write it: local time, read back as standard time.
    const time_t base = static_cast<time_t>(nimbo::Sta::getTimeSinceEpoch()) - 9 * 3600;
    // The start lies nine hours before the test's clock, so the activity has already begun even if
    // the reading shifts it by an hour. At 12:00 local time the text says 03:00:00. Set the clock
    // before calling this.
    std::tm tm{};
    localtime_r(&base, &tm);
    char startTime[40];
    std::strftime(startTime, sizeof startTime, "%Y-%m-%d %H:%M:%S", &tm);
    // The stored current activity of a fresh install is 0.
    writeScrambledAsset("jsons/activity.txt", std::string("{\"0\": {\"startTime\": \"") + startTime +
                                                  "\", \"day\": 7, " + members + "}}");
    // The calendar file has to be written before loadCalendar runs, and the calendar loaded before
    // openActivity.
    data()->setActiveGameOpen(true);
    ActivityManager::instance()->loadCalendar();
    ActivityManager::instance()->openActivity();
}

void GameFixture::nextCollectGame(int entry) {
    std::string levels;
    for (int board = 1; board <= 75; ++board) {
        levels += (board > 1 ? "," : "") + std::to_string(board);
    }
    runActivity("\"type\": 0, \"levels\": [" + levels + "]");
    data()->SetGuided(true);
    GameDelegate::isActivityGameMode = true;
    // Entries count from 0 and level ids from 1: entry 0 plays id 1, and entry 74 plays id 75, the
    // last in the list.
    GameDelegate::activityLevelId = entry + 1;
}

GameMapLayer* GameFixture::showBoard() {
    board_ = GameMapLayer::create();
    if (!board_) {
        ADD_FAILURE() << "GameMapLayer::create() gave nothing";
        return nullptr;
    }
    scene()->addChild(board_);
    step();
    return board_;
}

// Each string is a row. A digit places that number, a to i place 1 to 9 as collect cubes, and x
// places a disabled cube. Any other character leaves its cell as it was, so this adds to a board
// and doesn't clear it. "3.bx" puts a 3 in column 0, nothing in column 1, a collect cube of 2 in
// column 2 and a disabled cube in column 3.
void GameFixture::fill(const std::vector<std::string>& text) {
    for (size_t r = 0; r < text.size(); ++r) {
        for (size_t c = 0; c < text[r].size(); ++c) {
            const char ch = text[r][c];
            const int row = static_cast<int>(r);
            const int column = static_cast<int>(c);
            if (ch >= '1' && ch <= '9') {
                board_->addCube(row, column, ch - '0', true);
            } else if (ch >= 'a' && ch <= 'i') {
                board_->addCube(row, column, ch - 'a' + 1, true)->setCubeType(kCubeCollectItem);
            } else if (ch == 'x') {
                board_->addCube(row, column, 1, true)->setEnabled(false, false);
            }
        }
    }
    // Done once after the last cube, so the height is worked out from the full board.
    board_->updateMapInnerHeight(false);
    step();
}

// Not an exact inverse of fill: a collect cube reads back as its plain digit, and a disabled cube
// as x whatever its number.
std::vector<std::string> GameFixture::rows() const {
    std::vector<std::string> text;
    for (int r = 0; r < board_->getRowCount(); ++r) {
        std::string line;
        for (int c = 0; c < board_->getColumnCount(); ++c) {
            const NumberCube* cube = board_->getCube(r, c);
            line += !cube ? '.' : !cube->isEnabled() ? 'x' : static_cast<char>('0' + cube->getNumber());
        }
        // Cuts trailing gaps, so "3..x.." becomes "3..x". For a row of gaps only, find_last_not_of
        // gives npos, and adding 1 wraps to 0, which leaves an empty string. Empty rows at the
        // bottom are dropped below; those between filled rows stay, so indices still match the
        // board.
        text.push_back(line.substr(0, line.find_last_not_of('.') + 1));
    }
    while (!text.empty() && text.back().empty()) {
        text.pop_back();
    }
    return text;
}

std::string GameFixture::grid() const {
    return board_->describeText();
}

bool GameFixture::tapCell(int row, int column) {
    const hands::PlayerHands::CellTap tap = hands::PlayerHands::tapCell(board_, row, column);
    // True means the board was among the nodes that claimed the touch, not that the tap selected
    // or matched anything.
    return std::find(tap.report.claimerNodes.begin(), tap.report.claimerNodes.end(), board_) !=
           tap.report.claimerNodes.end();
}

engine::Input::Report GameFixture::drag(const engine::Vec2& from, const engine::Vec2& to) {
    hands::DragHands hands(from, to);
    // One step between moves lets the game handle each before the next. The report returned is
    // that of the touch's beginning.
    while (hands.advance()) {
        step();
    }
    return hands.began();
}

std::vector<std::string> GameFixture::playPair(int moves) {
    std::vector<std::string> said;
    hands::PairPlayer player(moves);
    while (true) {
        const hands::PairPlayer::State state = player.advance();
        // Read before the finished check, so the player's closing line is in the list as well. A
        // failed run fails the test but still returns what was said up to then.
        if (!player.said().empty()) {
            said.push_back(player.said());
        }
        if (player.finished()) {
            if (state == hands::PairPlayer::State::Failed) {
                ADD_FAILURE() << player.said() << "; the screen:\n" << screen();
            }
            return said;
        }
        step();
    }
}

GameScene* GameFixture::openGame() {
    GameInterface::GetInstance()->GotoGame();
    step();
    // After one step the running scene is still the fade, and the game scene is taken from inside
    // it. The fade goes on after this returns, so a case may have to step further before it
    // touches the board.
    auto* fade = dynamic_cast<engine::FadeTransition*>(engine::Director::getInstance()->getRunningScene());
    auto* game = fade ? dynamic_cast<GameScene*>(fade->getIncomingScene()) : nullptr;
    if (!game) {
        ADD_FAILURE() << "no game scene came in";
        return nullptr;
    }
    board_ = game->getMapLayer();
    return game;
}

// Returns the number of steps taken, 0 if the board already accepts touches. A result equal to
// limit doesn't tell whether it settled on the last step or not at all; canTouch does.
int GameFixture::settle(int limit) {
    int frames = 0;
    while (!board_->canTouch() && frames < limit) {
        step();
        ++frames;
    }
    return frames;
}

}  // namespace testsupport
