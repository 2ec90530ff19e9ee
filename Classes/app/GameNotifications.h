#pragma once

// Names of the notifications that the player data and the prop inventory post on the engine's
// notification centre, and of the custom event the achievement counters dispatch.
namespace gamenotifications {

inline constexpr const char* kCoinsChanged = "NOTIFICATION_COINS_NUM_CHANGE";
inline constexpr const char* kToolsChanged = "NOTIFICATION_TOOL_NUM_CHANGE";
inline constexpr const char* kAchievementComplete = "NOTIFICATION_ACHIEVEMENTCOMPLETE";
inline constexpr const char* kShopBgPurchased = "NOTIFICATION_SHOPBGPURCHASED";
// Custom event; its user data points to three ints: the counter index, the old and the new value.
inline constexpr const char* kAchieveValueChanged = "EVENT_ACHIEVE_VALUE_CHANGED";

}  // namespace gamenotifications
