/*
 * Hands each call straight to its boundary wrapper on the caller's thread; the texts go as c_str()
 * pointers borrowed from the caller's string, good only for the duration of that wrapper call.
 */
#include "bridge/QXUnityGame.h"

#include "bridge/JavaBoundary.h"

void QXUnityGame::onUserLevel(int level) {
    onUserLevelJni(level);
}

void QXUnityGame::onPlayLevel(int first, int second, const std::string& text) {
    onPlayLevelJni(first, second, text.c_str());
}

void QXUnityGame::onExitLevel(int first, int second, const std::string& text) {
    onExitLevelJni(first, second, text.c_str());
}

void QXUnityGame::onLevelEnd(int first, bool flag, int second, const std::string& text) {
    onLevelEndJni(first, flag, second, text.c_str());
}

bool QXUnityGame::isTestOn(const std::string& key) {
    return isTestOnJni(key.c_str());
}
