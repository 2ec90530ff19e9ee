#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

// Every test of the game includes this header: it names the game's classes without including them, so
// that a change in one rebuilds only the tests that include it themselves.
class GameDataService;
class GameMapLayer;
class GameModel;
class GameScene;

namespace engine {
class AudioPlayer;
class KeyValueStore;
class Node;
}  // namespace engine

namespace testsupport {

// The node, which the test cannot go on without: a failure, and the test ends, when it is missing.
template <typename T>
T* must(T* node) {
    if (!node) {
        ADD_FAILURE() << "a node the test needs is missing";
        std::abort();
    }
    return node;
}

// The fixture of every test of the game (Classes/), from the plain rules to the screens: the engine
// fixture's running scene, generated assets, fresh writable folder and quiet log, plus a fixed game
// clock in a fixed time zone, a seeded random generator, a test's own assets over the generated ones,
// and the player's hands and eyes on the screen through the text view. Screen tests open a screen
// with show<T>(…), read it with screenShows, tap it with tap("text"), step time, and check what it
// caused through the public API and the recorders; they never reach into a screen's private nodes.
class GameFixture : public EngineFixture {
public:
    // 14 February 2024, 12:00 UTC: a Wednesday, day 44 of a year whose 1 January was a Monday.
    static constexpr double kValentine = 1707912000.0;
    // Where ordinary dialogs go on the running scene.
    static constexpr int kDialogZ = 198;

    static GameDataService* data();
    static GameModel* model();
    static engine::KeyValueStore* store();
    static engine::AudioPlayer* audio();

    // The game clock (whole seconds since the epoch): fixed at kValentine until the test moves it.
    // Engine frames do not move it.
    static void setClock(double seconds);
    static void advanceClock(double seconds);
    // Epoch seconds of a UTC date and time.
    static double utc(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);

protected:
    void SetUp() override;
    void TearDown() override;

    // The time zone local dates are read in (a TZ value). A test class overrides it to choose another;
    // setTimeZone changes it within a test.
    virtual std::string timeZone() const { return "UTC"; }
    static void setTimeZone(const std::string& zone);
    // A restart of the app on the same folders: the store is shut down cleanly, the process state
    // starts afresh (scenes, managers, documents read once) and this fixture's start-up runs again.
    // The test then opens the first screen, as the app's start does.
    void restart();
    // The seed of the engine's random generator and of rand(): engine::Random::kDefaultSeed unless a test
    // class chooses another.
    virtual uint32_t randomSeed() const;

    // Whether the generated assets are there under the test's own. A test of a reader that must see a
    // file missing turns them off: then only what the test writes exists.
    virtual bool generatedAssets() const { return true; }
    // The interface language (a code of the game's list, "en" by default), as the player would choose it.
    static void setLanguage(const std::string& code);
    // Writes an asset of the test's own, found before the generated ones; its full path.
    std::string writeAsset(const std::string& name, const std::string& text);
    // The same for a table the game reads scrambled: the plain text is scrambled with the build's key.
    std::string writeScrambledAsset(const std::string& name, const std::string& plain);

    // --- The screen ---------------------------------------------------------------------------------
    // Opens a screen as the code that opens it would: T::create(args…) added to the running scene at
    // the dialog z-order. Null (and a failed test) when create fails.
    template <typename T, typename... Args>
    T* show(Args&&... args) {
        T* screen = T::create(std::forward<Args>(args)...);
        if (!screen) {
            ADD_FAILURE() << "the screen's create() gave nothing";
            return nullptr;
        }
        scene()->addChild(screen, kDialogZ);
        return screen;
    }
    // The first node of that kind added directly to the running scene (a dialog, a layer), or null.
    template <typename T>
    static T* onRunningScene() {
        for (engine::Node* child : runningSceneChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) {
                return found;
            }
        }
        return nullptr;
    }
    // The nodes added directly to the running scene, in its order.
    static std::vector<engine::Node*> runningSceneChildren();
    // Whether a visible node on screen shows a text that contains this one.
    static bool screenShows(const std::string& text);
    // Taps the topmost visible node showing this text (exactly, else containing it) through the
    // engine's input. False, failing the test with the text view of the screen, when none shows it.
    using EngineFixture::tap;
    bool tap(const std::string& text);
    // Taps by the picture a node shows (its full name, or its file name in any folder): the topmost
    // visible button or menu item showing it, else the topmost node; fails like tap(text).
    bool tapPicture(const std::string& name);
    // Drags a finger from one design point to another as a player swipes, as the desktop host's "drag"
    // does: the touch begins, moves a step in each of the following frames and lifts in the next one.
    // The report of the touch's beginning (who claimed it).
    engine::Input::Report drag(const engine::Vec2& from, const engine::Vec2& to);
    // The text view of the running screen: its node tree, then its picture.
    static std::string screen();
    // Steps frames of 1/60 s until `seconds` of frame time have passed (one frame by default).
    void step(double seconds = kFrame);

    // --- Recorders (beside the engine fixture's sounds, notifications and store writes) --------------
    // Times a sound file was played since the test began.
    static size_t sounds(const std::string& file);
    // Analytics events go out only while the install's send switch is on; the JSON texts of the events
    // of that name sent so far.
    static void sendAnalytics();
    static std::vector<std::string> sentEvents(const std::string& name);
    // "Class.method" of each call the Java side received so far, with a JVM attached; none without.
    static std::vector<std::string> javaCalls();

    // --- The app configuration ----------------------------------------------------------------------
    // Replaces the app configuration as a completed fetch does. `gameSettings` is the JSON object of its
    // game-function settings; an empty text gives a configuration that carries none.
    static void setGameSettings(const std::string& gameSettings);

    // --- The board ----------------------------------------------------------------------------------
    // A player past the tutorial starting a normal game.
    static void startNormalGame();
    // A saved game to continue under "GAME_DATA": a normal game's board of one live pair of 4s, then
    // these members of the model (`"score":120.0,"stageLevel":3`), none by default.
    static void storeSavedGame(const std::string& members = std::string());
    // A player past the tutorial starting the daily challenge of a date.
    static void startChallenge(int year, int month, int day);
    // A player past the tutorial starting a postcard game on the collect board of a 0-based entry
    // (0–29 leaves, 30–59 bubbles, 60–64 flowers, 65–74 target scores). It installs a test activity
    // calendar whose current activity plays board n at level n + 1.
    void startCollectGame(int entry);
    // A calendar of the test's own whose entry "0", with these members beside its dates
    // (`"type": 0, "levels": [1, 2]`), began an hour ago on the game clock and runs for a week: the
    // timed activities are switched on for the player and the manager chooses that entry as start-up
    // would, with its progress record. The entry's start is open at once; its start tip is due.
    void runActivity(const std::string& members);
    // The same three, left for the game scene to start (openGame): the player and the next game's
    // parameters in GameDelegate's fields, the activity calendar of a postcard game installed.
    static void nextChallenge(int year, int month, int day);
    void nextCollectGame(int entry);
    // A board on the running scene, stepped one frame; board() is it from then on.
    GameMapLayer* showBoard();
    // Starts a game as the game's buttons do (GameInterface::GotoGame, with the next game's parameters
    // in GameDelegate's fields) and steps the first frame of its cross-fade, in which the game scene
    // enters; board() is its board from then on. The fixture's own scene (scene(), show<T>) is gone
    // once the cross-fade has ended: screens of the game go on the game scene.
    GameScene* openGame();
    GameMapLayer* board() const { return board_; }
    // Fills the board from text rows: '.' empty, '1'..'9' a live digit, 'x' a dead cell, 'a'..'i' a
    // live collect item holding 1..9.
    void fill(const std::vector<std::string>& rows);
    // The board as text rows, in the notation of fill(), without trailing empty cells and rows.
    std::vector<std::string> rows() const;
    // The board as the text view shows it (the desktop host's screen): its grid of cells and marks.
    std::string grid() const;
    // Taps the centre of a cell through the engine's input, as the desktop host's "tap-cell" does:
    // its row is scrolled into view first. True when the board claimed the touch.
    bool tapCell(int row, int column);
    // Plays up to `moves` moves as the desktop host's "play-pair" does: as a player following the hint
    // would (the first open pair, else the add button), each once the board takes input, stopping at a
    // game over; frames are stepped meanwhile. A line per move, then the line saying why it stopped.
    std::vector<std::string> playPair(int moves = 1);
    // Steps frames until the board takes taps again (at most `limit` frames); the frames it took.
    int settle(int limit = 600);

private:
    // What SetUp does after the engine fixture's: assets, clock, random seed, languages, analytics.
    void gameStartUp();

    TempDir assets_;
    std::string zoneBefore_;
    bool hadZone_ = false;
    GameMapLayer* board_ = nullptr;
};

}  // namespace testsupport
