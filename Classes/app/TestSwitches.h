#pragma once

#include <string>

// The developer switches of "test.json" (each reader's rules say what it changes).
namespace testswitch {

constexpr const char* kGiftGems = "GiftGems";
constexpr const char* kChangeMapSize = "ChangeMapSize";
constexpr const char* kVideoTest = "VideoTest";
constexpr const char* kPublicity = "Publicity";
constexpr const char* kFaceShop = "FaceShop";
constexpr const char* kPlayDaily5Sec = "PlayDaily5Sec";
constexpr const char* kGameTest = "GameTest";
constexpr const char* kSpecialVideo = "SpecialVideo";
constexpr const char* kServerTimeUseLocalTime = "ServerTimeUseLoacalTime";
constexpr const char* kTestButton = "testButton";
constexpr const char* kTestAchieve = "TestAchieve";
constexpr const char* kServerTime2MinForOneDay = "ServerTime2MinForOneDay";

// Whether the developer switch of that name is on: "test.json" is found through the engine's file
// search, and a switch is on only when its member is the boolean true. Only builds whose settings
// allow test switches read the file, once per process. Engine thread only.
bool IsTestMode(const std::string& name);

}  // namespace testswitch
