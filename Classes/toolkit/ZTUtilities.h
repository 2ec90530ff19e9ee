#pragma once

#include <string>

#include <rapidjson/document.h>

// The shared helper singleton of the game.
class ZTUtilities {
public:
    static ZTUtilities* getInstance();

    // Whether the developer switch of that name is on: "test.json" is found through the engine's file
    // search, and a switch is on only when its member is the boolean true. Only builds whose settings
    // allow test switches read the file.
    static bool IsTestMode(const std::string& name);

    // Plays a sound effect once; silent, returning 0, while "PLAY_SOUND" is off.
    static int playEffect(const std::string& file);
    static void stopEffect(int id);

    // Whether the second time lies on a later local calendar day than the first.
    static bool bPastDays(double first, double second);

    // How many of a tile material's 15 blocks are unlocked (material 0 counts as complete).
    static int getMaterUnlockBlocksNum(int material);

    ZTUtilities(const ZTUtilities&) = delete;
    ZTUtilities& operator=(const ZTUtilities&) = delete;

private:
    ZTUtilities() = default;

    rapidjson::Document testSwitches_;
};
