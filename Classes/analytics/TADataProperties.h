#pragma once

// Every analytics property, one row each: X(type, key, when, value), in the order of its group. The
// members of TAData::Common and of the user groups are declared from these rows, every group text is
// written in this order, and TAData::kProperties lists them for the tests.
//
// `when` says which moment of TAData sets the property itself:
//   Start       the singleton's construction (super properties only): `value` is pushed at once;
//   FirstStart  the first Launch of the install;
//   EveryStart  every Launch;
//   Caller      only the game elsewhere (player data, game model, screens) sets it;
//   Never       nothing sets it, so it is never written.
// `value` is the expression TAData uses at that moment: over `facts` (TAData::PlayerFacts, the
// player's numbers), `launchTime` (the launch's TAData::Time) and TAData's own readers of the store,
// the device and the player source. Rows that TAData does not set write {}.

// Super properties (TAData::Common), pushed with every change.
#define TADATA_SUPER_PROPERTIES(X)                               \
    X(int, play_days, Start, facts.loadDays)                     \
    X(std::string, ab_test, Never, {})                           \
    X(int, stage, Start, facts.finishedGames)                    \
    X(bool, sound, Start, playSound())                           \
    X(float, best_point, Start, facts.bestScore)                 \
    X(int, coin, Start, facts.coins)                             \
    X(int, earned_coins, Start, facts.earnedCoins)               \
    X(int, challenge_stage, Start, facts.challengeGames)         \
    X(float, challenge_win_rate, Start, challengeWinRate(facts)) \
    X(int, last_add, Start, 0)                                   \
    X(int, last_numbers, Start, 0)                               \
    X(std::string, last_formation, Start, "0")

// Set-once user properties (TAData::User::SetOnceGroup): the SDK keeps the first value it gets.
#define TADATA_SET_ONCE_PROPERTIES(X)                      \
    X(std::string, bundle_id, EveryStart, packageName())   \
    X(std::string, bg_dynamic, Never, {})                  \
    X(std::string, ab_version, Never, {})                  \
    X(Time, first_game_start_time, FirstStart, launchTime) \
    X(Time, first_pay_time, Caller, {})                    \
    X(std::string, channel, FirstStart, "google play")

// Set user properties (TAData::User::SetGroup): the SDK keeps the last value.
#define TADATA_SET_PROPERTIES(X)                                           \
    X(std::string, country_code, EveryStart, nimbo::Sta::getCountryCode()) \
    X(int, current_level, FirstStart, facts.level)                         \
    X(std::string, language, FirstStart, playerLanguage())                 \
    X(int, total_login, FirstStart, facts.loadTimes)                       \
    X(int, total_fs_ad_time, FirstStart, 0)                                \
    X(int, total_rv_ad_time, FirstStart, 0)                                \
    X(Time, last_login_time, EveryStart, launchTime)                       \
    X(Time, last_pay_time, Caller, {})                                     \
    X(std::string, device_id, FirstStart, QXTA::getDeviceId())             \
    X(int, total_treasure, FirstStart, 0)                                  \
    X(int, total_num, FirstStart, facts.finishedGames)                     \
    X(int, total_time, FirstStart, 0)                                      \
    X(float, best_point, FirstStart, facts.bestScore)                      \
    X(int, difficulty, FirstStart, 0)                                      \
    X(int, last_coin, FirstStart, facts.coins)                             \
    X(int, earned_coin, FirstStart, 0)                                     \
    X(int, used_coin, FirstStart, 0)                                       \
    X(int, used_tool, FirstStart, 0)                                       \
    X(int, last_tool, FirstStart, facts.hintProps)                         \
    X(int, total_common, FirstStart, 0)                                    \
    X(int, total_challenge, FirstStart, 0)                                 \
    X(int, total_activity, FirstStart, 0)                                  \
    X(int, total_start_round, FirstStart, 0)                               \
    X(int, total_end_round, FirstStart, 0)                                 \
    X(float, round_winnum, FirstStart, 0.0f)                               \
    X(int, round_history_max, FirstStart, 0)                               \
    X(float, start_round_1, FirstStart, 0.0f)                              \
    X(int, awards_challenge, FirstStart, 0)                                \
    X(int, awards_activity, FirstStart, 0)                                 \
    X(int, rank_best_total, FirstStart, 0)                                 \
    X(int, rank_best_high, FirstStart, 0)
