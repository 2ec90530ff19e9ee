#pragma once

// The notifications through which the board reports to the game scene.
namespace boardnotifications {

// A pair was accepted; no object.
inline constexpr const char* kMergeStart = "NOTICE_GAME_MAP_MERGE_START";
// The move is scored; the object is a MapMergeEndData, valid only during the delivery.
inline constexpr const char* kMergeEnd = "NOTICE_GAME_MAP_MERGE_END";
// The first board of a game is dealt; no object.
inline constexpr const char* kInitMap = "NOTICE_GAME_INIT_MAP";
// The object points to a bool: true to shake the hint button, false to stop.
inline constexpr const char* kShakeTips = "NOTICE_GAME_SHAKE_TIPS";
// The object points to a bool false: shake the add button once.
inline constexpr const char* kShakeAdd = "NOTICE_GAME_SHAKE_ADD";

}  // namespace boardnotifications
