#pragma once

#include <string>

// Level and game events for the Java side (class UnityGame) and its test switches. Engine thread.
class QXUnityGame {
public:
    // Whenever the player level is set.
    static void onUserLevel(int level);
    static void onPlayLevel(int first, int second, const std::string& text);
    static void onExitLevel(int first, int second, const std::string& text);
    static void onLevelEnd(int first, bool flag, int second, const std::string& text);
    static bool isTestOn(const std::string& key);
};
