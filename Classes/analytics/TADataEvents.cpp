/*
 * Turns each analytics call into one named event and hands it to the tracking bridge. An operation
 * builds its event on the stack with the player's level, fills the members from its arguments and
 * passes it to the local send(), which ends in Event::Send, where the event is either formatted,
 * logged and tracked or dropped. In-play events also take a block of shared game fields through
 * setGameBaseData. Where an event writes text for a numeric code, a small table and a fallback
 * word supply it. Nothing is queued here, so an event that is dropped is gone.
 */
#include "analytics/TADataEvents.h"

#include <array>
#include <cstddef>

#include "bridge/QXTA.h"

namespace {

// A game code and the text an event writes for it.
struct Mapping {
    int code;
    const char* text;
};

// Scans the table in order and returns the text of the first row with this code, or `otherwise`
// when there is none. N is deduced from the array, so a table can gain rows without a count to
// update. The pointers returned here are string literals, which stay valid for the whole run.
template <size_t N>
const char* mapped(const Mapping (&table)[N], int code, const char* otherwise) {
    for (const Mapping& row : table) {
        if (row.code == code) {
            return row.text;
        }
    }
    return otherwise;
}

// Each table has its own numbering, so they can't be merged: 3 is "coin" in the first two but
// "video" in kTipsClaimTypes, and 2 is "video" there but "inter" for tips. A code without a row
// gets the fallback word of the function that reads the table.
constexpr Mapping kRebornTypes[] = {{1, "free"}, {2, "video"}, {3, "coin"}};
constexpr Mapping kPropBuys[] = {{2, "video"}, {3, "coin"}};
// Only the big dialog needs a row, because TaGamePopDialogFactors reaches "factors" through the
// fallback in TipsType.
constexpr Mapping kTipsTypes[] = {{TaGamePopDialogBig, "big"}};
constexpr Mapping kTipsClaimTypes[] = {{2, "inter"}, {3, "video"}};
constexpr Mapping kAdTypes[] = {{1, "fullscreen"}};

// Every event operation ends here: the singleton exists (so the send switch is decided) before the
// event is sent.
void send(TAData::Event::BaseEvent& event) {
    TAData::getInstance();
    TAData::Event::Send(&event);
}

}  // namespace

void TAData::Event::Send(BaseEvent* event) {
    // Any value other than 1, an undecided switch included, drops the event before the cost of
    // formatting it.
    if (sendSwitch() != 1) {
        return;
    }
    // Formatting keeps the members pending, so one text serves the log and the call.
    const std::string text = event->Format_E();
    // The log line reads "zrlog SendEvent", the event's name, then the same JSON text that is
    // tracked.
    zrlog({"SendEvent", event->getName(), text});
    QXTA::track(event->getName(), text);
}

// The level comes in as an argument and is set here, so an event has it before its operation fills
// anything else, and the player's data need not be asked for it.
TAData::Event::BaseEvent::BaseEvent(std::string name, int playerLevel) : name_(std::move(name)) {
    level.setValue(playerLevel);
}

// Copies the game's shared fields into an in-play event; `base` is not kept. Of the counts, only
// playCount is turned into text, for stage_id, while the other three are passed on as they are.
void TAData::Event::GameBaseEvent::setGameBaseData(const GameEventBaseData& base) {
    stage_id.setValue(std::to_string(base.playCount));
    common_id.setValue(base.commonCount);
    challenge_id.setValue(base.challengeCount);
    activity_id.setValue(base.activityCount);
    game_mode.setValue(base.gameMode);
    activity_is_open.setValue(base.activityOpen);
    activity_order_id.setValue(base.activityId);
    activity_order_type.setValue(base.activityOrderType);
    play_type.setValue(base.playType);
}

// Kinds 1, 2 and 3 give "free", "video" and "coin"; 0 or an unlisted kind gives "none".
const char* TAData::Event::game_reborn::RebornType(int kind) {
    return mapped(kRebornTypes, kind, "none");
}

// Unlike RebornType, the fallback here is "free": kind 1 has no row and gets it, as does any
// unlisted kind.
const char* TAData::Event::game_prop_get::PropBuy(int kind) {
    return mapped(kPropBuys, kind, "free");
}

const char* TAData::Event::game_number_tips::TipsType(int type) {
    return mapped(kTipsTypes, type, "factors");
}

// Kind 2 gives "inter" and 3 gives "video"; the rest, 0 and 1 among them, count as "free".
const char* TAData::Event::game_number_tips::TipsClaimType(int kind) {
    return mapped(kTipsClaimTypes, kind, "free");
}

// Only 1 is "fullscreen". Every other code is reported as "rewardedvideo", so a new ad type needs
// its own row to be told apart.
const char* TAData::Event::game_ad::AdType(int adType) {
    return mapped(kAdTypes, adType, "rewardedvideo");
}

// Events of the app and its screens.

void TAData::_SendEventAppLaunch(int playerLevel, bool isFirstLaunch) {
    Event::app_launch event(playerLevel);
    event.is_first_launch.setValue(isFirstLaunch);
    send(event);
}

// Carries all seven counters, not just the pressed one, as they stand after this press. If NewGame
// had 4 presses, this call sends 5 for it and the other six unchanged. Without a player source all
// seven are zero.
void TAData::SendEventButton(int playerLevel, TaEventBtnType type) {
    Event::button event(playerLevel);
    // Counted even while the send switch is off.
    const std::array<int, 7> clicks = source_ ? source_->countButton(type) : std::array<int, 7>{};
    // The indexes are the TaEventBtnType values, for example 4 for NewGame, so a change to the
    // enum's order must be matched here and in countButton.
    event.button_guide_skip.setValue(clicks[0]);
    event.button_guide_continue.setValue(clicks[1]);
    event.button_guide_replay.setValue(clicks[2]);
    event.button_challenge.setValue(clicks[3]);
    event.button_newgame.setValue(clicks[4]);
    event.button_challenge_close.setValue(clicks[5]);
    event.button_challenge_paly.setValue(clicks[6]);
    send(event);
}

void TAData::SendEventAchieveComplete(int playerLevel, int id) {
    Event::achieve_complete event(playerLevel);
    // Ids go out as text, so 12 is written as the JSON string "12" and not as a number.
    event.achive_id.setValue(std::to_string(id));
    send(event);
}

void TAData::SendEventAchieveCollect(int playerLevel, int id, int coins) {
    Event::achieve_collect event(playerLevel);
    event.achive_id.setValue(std::to_string(id));
    event.collected_coins.setValue(coins);
    send(event);
}

// The level reached fills both fields: going from 4 to 5 is called with 5 and sends level 5 and
// after_level 5.
void TAData::SendEventLevelUp(int level) {
    Event::levelup event(level);
    event.after_level.setValue(level);
    send(event);
}

// Both amounts are sent as text here, whereas achieve_collect passes its coins as a number.
void TAData::SendEventTreasureUnlock(int playerLevel, int coins, int tools) {
    Event::treasure_unlock event(playerLevel);
    event.coin.setValue(std::to_string(coins));
    event.tool.setValue(std::to_string(tools));
    send(event);
}

void TAData::SendEventThemeChange(int playerLevel, const std::string& themeType,
                                  const std::string& changeType, int themeId) {
    Event::theme_change event(playerLevel);
    event.theme_type.setValue(themeType);
    event.change_type.setValue(changeType);
    event.theme_id.setValue(std::to_string(themeId));
    send(event);
}

void TAData::SendEventSign(int playerLevel, int day) {
    Event::sign event(playerLevel);
    event.sign_day.setValue(day);
    send(event);
}

void TAData::SendEventDailyTask(int playerLevel, int taskId, long seconds) {
    Event::daily_task event(playerLevel);
    event.task_id.setValue(std::to_string(taskId));
    // Time formats the seconds as a full date and time, so task_day holds more than the day.
    event.task_day.setValue(Time(seconds));
    send(event);
}

void TAData::SendEventDailyTaskCollect(int playerLevel, int taskId, long seconds) {
    Event::daily_task_collect event(playerLevel);
    event.task_id.setValue(std::to_string(taskId));
    event.task_day.setValue(Time(seconds));
    send(event);
}

void TAData::SendEventDailyChallenge(int playerLevel, long seconds, bool isToday) {
    Event::daily_challenge event(playerLevel);
    event.challenge_date.setValue(Time(seconds));
    // The caller decides this flag; it is not checked against `seconds`.
    event.is_today.setValue(isToday);
    send(event);
}

void TAData::SendEventObjectiveOpen(int playerLevel, bool openDialog, const std::string& gameMode,
                                    int stageId) {
    Event::objective_open event(playerLevel);
    event.open_dialog.setValue(openDialog);
    // This event takes no GameEventBaseData, so the mode and stage come straight from the
    // arguments.
    event.game_mode.setValue(gameMode);
    event.stage_id.setValue(std::to_string(stageId));
    send(event);
}

// The codes and amounts are passed on as plain numbers, with no table lookup and no check that
// changeNum and afterNum agree.
void TAData::SendEventMoneyFlow(int playerLevel, int coinType, int action, int changeNum, int afterNum,
                                int reason, int subReason) {
    Event::money_flow event(playerLevel);
    event.coin_type.setValue(coinType);
    event.action.setValue(action);
    event.change_num.setValue(changeNum);
    event.after_num.setValue(afterNum);
    event.reason.setValue(reason);
    event.sub_reason.setValue(subReason);
    send(event);
}

void TAData::SendEventGuide(int playerLevel, int step, int state) {
    // Tested before the event is built: with 0 finished games the step goes on to send(), from 1
    // on the call does nothing.
    if (playerFinishedGames() > 0) {
        return;
    }
    Event::game_guide event(playerLevel);
    event.step_id.setValue(std::to_string(step));
    event.guide_state.setValue(state);
    send(event);
}

// In-play events.

void TAData::SendEventGameStart(int playerLevel, const GameEventBaseData& base, int target,
                                const std::string& startType) {
    Event::game_start event(playerLevel);
    event.setGameBaseData(base);
    event.game_target_number.setValue(target);
    event.start_type.setValue(startType);
    send(event);
}

// round_finish carries the same round_id and gameplay_id fields, so a caller should give both
// calls of one round the same values.
void TAData::SendEventRoundStart(int playerLevel, const GameEventBaseData& base, int roundId,
                                 int gameplayId) {
    Event::round_start event(playerLevel);
    event.setGameBaseData(base);
    event.round_id.setValue(roundId);
    event.gameplay_id.setValue(gameplayId);
    send(event);
}

void TAData::SendEventRoundFinish(int playerLevel, const GameEventBaseData& base, int roundId, int gameplayId,
                                  bool clear, int lastAdd, int lastTool, int useTool, int operations,
                                  float seconds, int reborns) {
    Event::round_finish event(playerLevel);
    event.setGameBaseData(base);
    event.round_id.setValue(roundId);
    event.gameplay_id.setValue(gameplayId);
    event.is_round_clear.setValue(clear);
    event.last_add.setValue(lastAdd);
    event.last_tool.setValue(lastTool);
    event.use_tool.setValue(useTool);
    event.round_operation_times.setValue(operations);
    // A float, so fractions of a second are kept; time_cost in game_finish takes a whole number.
    event.round_time_cost.setValue(seconds);
    event.round_reborn_times.setValue(reborns);
    send(event);
}

void TAData::SendEventGameReborn(int playerLevel, const GameEventBaseData& base, int kind, int times) {
    Event::game_reborn event(playerLevel);
    event.setGameBaseData(base);
    // The event gets the word for the kind, not its number: kind 2 is sent as "video".
    event.reborn_type.setValue(Event::game_reborn::RebornType(kind));
    event.reborn_times.setValue(times);
    send(event);
}

void TAData::SendEventPropUsed(int playerLevel, const GameEventBaseData& base, int propId, int times) {
    Event::game_prop_use event(playerLevel);
    event.setGameBaseData(base);
    event.prop_id.setValue(propId);
    event.prop_times.setValue(times);
    send(event);
}

void TAData::SendEventPropBuy(int playerLevel, const GameEventBaseData& base, int propId, int kind) {
    Event::game_prop_get event(playerLevel);
    event.setGameBaseData(base);
    event.prop_id.setValue(propId);
    event.prop_buy.setValue(Event::game_prop_get::PropBuy(kind));
    send(event);
}

void TAData::SendEventGameBack(int playerLevel, const GameEventBaseData& base) {
    Event::game_back event(playerLevel);
    event.setGameBaseData(base);
    send(event);
}

void TAData::SendEventGamePause(int playerLevel, const GameEventBaseData& base,
                                const std::string& pauseType) {
    Event::game_pause event(playerLevel);
    event.setGameBaseData(base);
    // Written as passed, with no check against the GamePause_ constants.
    event.pause_type.setValue(pauseType);
    send(event);
}

void TAData::SendEventGameTips(int playerLevel, const GameEventBaseData& base, TaGamePopDialogType type,
                               int kind, int times) {
    Event::game_number_tips event(playerLevel);
    event.setGameBaseData(base);
    // The unscoped enum converts to the int that TipsType takes; TaGamePopDialogBig gives "big".
    event.tips_type.setValue(Event::game_number_tips::TipsType(type));
    event.tips_claim_type.setValue(Event::game_number_tips::TipsClaimType(kind));
    event.tips_times.setValue(times);
    send(event);
}

void TAData::SendEventGameAd(int playerLevel, const GameEventBaseData& base, int adType, int position,
                             const std::string& platform) {
    Event::game_ad event(playerLevel);
    event.setGameBaseData(base);
    event.ad_type.setValue(Event::game_ad::AdType(adType));
    event.ad_position.setValue(std::to_string(position));
    event.ad_platform.setValue(platform);
    send(event);
}

// Long runs of parameters share a type, so two swapped arguments still compile. The setters below
// follow the parameter order exactly; keep it that way, so the two lists can be compared line by
// line. Extra members may take the text past ModelWriter's starting capacity, which makes the
// buffer grow but loses nothing.
void TAData::SendEventGameFinish(int playerLevel, const GameEventBaseData& base, int gameDifficulty,
                                 int gameTargetNumber, bool isClear, int rebornTimes, int operationTimes,
                                 int timeCost, float point, float bestPoint, float bestPointToday,
                                 int gameRebornFree, int gameRebornVideo, int gameRebornCoin,
                                 int buyPropVideo, int buyPropCoin, const std::string& endType,
                                 int roundHistory, int combo, int lastNum, const std::string& bestPointMode,
                                 int bestHistoryTimes, int bestMonthTimes, int bestWeekTimes,
                                 int bestTodayTimes, int bestPointMonth, int bestPointWeek, int toolAddTimes,
                                 int toolTipTimes) {
    Event::game_finish event(playerLevel);
    event.setGameBaseData(base);
    event.game_difficulty.setValue(gameDifficulty);
    event.game_target_number.setValue(gameTargetNumber);
    event.is_clear.setValue(isClear);
    // Taken as given, not added up from the free, video and coin counts set further down.
    event.reborn_times.setValue(rebornTimes);
    event.operation_times.setValue(operationTimes);
    event.time_cost.setValue(timeCost);
    event.point.setValue(point);
    event.best_point.setValue(bestPoint);
    event.best_point_today.setValue(bestPointToday);
    event.game_reborn_free.setValue(gameRebornFree);
    event.game_reborn_video.setValue(gameRebornVideo);
    event.game_reborn_coin.setValue(gameRebornCoin);
    event.buy_prop_video.setValue(buyPropVideo);
    event.buy_prop_coin.setValue(buyPropCoin);
    event.end_type.setValue(endType);
    event.round_history.setValue(roundHistory);
    event.combo.setValue(combo);
    event.last_num.setValue(lastNum);
    event.best_point_mode.setValue(bestPointMode);
    event.best_history_times.setValue(bestHistoryTimes);
    event.best_month_times.setValue(bestMonthTimes);
    event.best_week_times.setValue(bestWeekTimes);
    event.best_today_times.setValue(bestTodayTimes);
    event.best_point_month.setValue(bestPointMonth);
    event.best_point_week.setValue(bestPointWeek);
    event.tool_add_times.setValue(toolAddTimes);
    event.tool_tip_times.setValue(toolTipTimes);
    send(event);
}
