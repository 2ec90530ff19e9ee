/*
 * Turns typed members into the JSON text of one analytics event. An event is constructed with the
 * player's level, its members are assigned one by one, an in-play event also takes the game
 * model's data through setGameBaseData, and Format_E then hands the members to FormatModels.
 * Events outside play list their members for that call themselves, while in-play events go through
 * FormatGame, which puts the shared ones in front. A member missing from its class's Format_E list
 * never reaches the text, so a new one needs both a declaration and a place in that list.
 */
#pragma once

#include <string>
#include <utility>

#include "analytics/TAData.h"

// The analytics events, one class each, named like the event. Every member starts pending, and
// formatting does not clear it, so an event's text always holds all its members in declaration order:
// "level" first, then (for in-play events) the nine game members, then the event's own.

class TAData::Event::BaseEvent {
public:
    // Each event class below passes its own name as a literal and asks its creator just for the
    // level, so a wrong name cannot be given where an event is made.
    BaseEvent(std::string name, int playerLevel);
    // Virtual, so that an event deleted through a BaseEvent pointer also destroys the models of
    // its real class.
    virtual ~BaseEvent() = default;
    // The JSON text of the event's members.
    virtual std::string Format_E() { return std::string(); }
    // The reference points into the event and is valid only while the event lives. There is no
    // setter, so the name stays as constructed.
    const std::string& getName() const { return name_; }

private:
    std::string name_;

public:
    // The literal is the key handed to Model, so renaming the C++ member alone leaves the key as
    // it is. Nothing but care keeps the two alike.
    Model<int> level{"level"};
};

// The root of the in-play events: what the game model says about the running game.
class TAData::Event::GameBaseEvent : public BaseEvent {
public:
    // The name is a by-value parameter that is not used again here, so it is moved on to BaseEvent
    // rather than copied.
    GameBaseEvent(std::string name, int playerLevel) : BaseEvent(std::move(name), playerLevel) {}
    // Belongs to the in-play branch only: an event deriving straight from BaseEvent has no such
    // call. It is virtual, but the events below all inherit it as it stands.
    virtual void setGameBaseData(const GameEventBaseData& base);

    // The order of these nine declarations is repeated by hand in FormatGame. A shared member
    // added here has to be added there too, and then appears in every in-play event.
    Model<std::string> stage_id{"stage_id"};
    Model<int> common_id{"common_id"};
    Model<int> challenge_id{"challenge_id"};
    Model<int> activity_id{"activity_id"};
    Model<std::string> game_mode{"game_mode"};
    Model<bool> activity_is_open{"activity_is_open"};
    Model<int> activity_order_id{"activity_order_id"};
    Model<std::string> activity_order_type{"activity_order_type"};
    Model<int> play_type{"play_type"};

protected:
    // "level", the game members, then the event's own members.
    template <typename... Own>
    std::string FormatGame(Own&... own) {
        // Ten models stand before the pack. For round_start the call therefore passes twelve,
        // ending in round_id and gameplay_id, and with an empty pack it passes just the ten. Own&
        // binds to named members, so a temporary cannot be passed.
        return FormatModels(false, level, stage_id, common_id, challenge_id, activity_id, game_mode,
                            activity_is_open, activity_order_id, activity_order_type, play_type, own...);
    }
};

// Events of the app and its screens.

class TAData::Event::app_launch : public BaseEvent {
public:
    explicit app_launch(int playerLevel) : BaseEvent("app_launch", playerLevel) {}
    std::string Format_E() override { return FormatModels(false, level, is_first_launch); }
    Model<bool> is_first_launch{"is_first_launch"};
};

// Each button has an integer member of its own instead of one member telling which button was
// meant, so a further button needs a new member and a new place in Format_E.
class TAData::Event::button : public BaseEvent {
public:
    explicit button(int playerLevel) : BaseEvent("button", playerLevel) {}
    std::string Format_E() override {
        return FormatModels(false, level, button_guide_skip, button_guide_continue, button_guide_replay,
                            button_challenge, button_newgame, button_challenge_close, button_challenge_paly);
    }
    Model<int> button_guide_skip{"button_guide_skip"};
    Model<int> button_guide_continue{"button_guide_continue"};
    Model<int> button_guide_replay{"button_guide_replay"};
    Model<int> button_challenge{"button_challenge"};
    Model<int> button_newgame{"button_newgame"};
    Model<int> button_challenge_close{"button_challenge_close"};
    Model<int> button_challenge_paly{"button_challenge_paly"};
};

class TAData::Event::achieve_complete : public BaseEvent {
public:
    explicit achieve_complete(int playerLevel) : BaseEvent("achieve_complete", playerLevel) {}
    std::string Format_E() override { return FormatModels(false, level, achive_id); }
    Model<std::string> achive_id{"achive_id"};
};

// Declares its own achive_id instead of deriving from achieve_complete, so a change of that key
// has to be made in both classes to keep the two events comparable.
class TAData::Event::achieve_collect : public BaseEvent {
public:
    explicit achieve_collect(int playerLevel) : BaseEvent("achieve_collect", playerLevel) {}
    std::string Format_E() override { return FormatModels(false, level, achive_id, collected_coins); }
    Model<std::string> achive_id{"achive_id"};
    Model<int> collected_coins{"collected_coins"};
};

// Carries two levels that are independent here: the inherited one comes from the constructor, and
// after_level has to be assigned. Neither is worked out from the other.
class TAData::Event::levelup : public BaseEvent {
public:
    explicit levelup(int playerLevel) : BaseEvent("levelup", playerLevel) {}
    std::string Format_E() override { return FormatModels(false, level, after_level); }
    Model<int> after_level{"after_level"};
};

// Both members are text, whereas the coin super property in TADataProperties.h is an integer; the
// shared key does not mean a shared type.
class TAData::Event::treasure_unlock : public BaseEvent {
public:
    explicit treasure_unlock(int playerLevel) : BaseEvent("treasure_unlock", playerLevel) {}
    std::string Format_E() override { return FormatModels(false, level, coin, tool); }
    Model<std::string> coin{"coin"};
    Model<std::string> tool{"tool"};
};

class TAData::Event::theme_change : public BaseEvent {
public:
    explicit theme_change(int playerLevel) : BaseEvent("theme_change", playerLevel) {}
    std::string Format_E() override { return FormatModels(false, level, theme_type, change_type, theme_id); }
    Model<std::string> theme_type{"theme_type"};
    Model<std::string> change_type{"change_type"};
    Model<std::string> theme_id{"theme_id"};
};

class TAData::Event::sign : public BaseEvent {
public:
    explicit sign(int playerLevel) : BaseEvent("sign", playerLevel) {}
    std::string Format_E() override { return FormatModels(false, level, sign_day); }
    Model<int> sign_day{"sign_day"};
};

class TAData::Event::daily_task : public BaseEvent {
public:
    explicit daily_task(int playerLevel) : BaseEvent("daily_task", playerLevel) {}
    std::string Format_E() override { return FormatModels(false, level, task_id, task_day); }
    Model<std::string> task_id{"task_id"};
    Model<Time> task_day{"task_day"};
};

// Has the same members, keys and order as daily_task, so the event name alone tells the two texts
// apart. Keep both classes in step when one of them changes.
class TAData::Event::daily_task_collect : public BaseEvent {
public:
    explicit daily_task_collect(int playerLevel) : BaseEvent("daily_task_collect", playerLevel) {}
    std::string Format_E() override { return FormatModels(false, level, task_id, task_day); }
    Model<std::string> task_id{"task_id"};
    Model<Time> task_day{"task_day"};
};

// is_today is not computed from challenge_date. The two are assigned separately, and whoever fills
// the event has to keep them consistent.
class TAData::Event::daily_challenge : public BaseEvent {
public:
    explicit daily_challenge(int playerLevel) : BaseEvent("daily_challenge", playerLevel) {}
    std::string Format_E() override { return FormatModels(false, level, challenge_date, is_today); }
    Model<Time> challenge_date{"challenge_date"};
    Model<bool> is_today{"is_today"};
};

// Reports a game mode and a stage but is no in-play event: both are members of its own, so there
// is no setGameBaseData to fill them. Their order differs too, with game_mode before stage_id here
// and stage_id first in GameBaseEvent.
class TAData::Event::objective_open : public BaseEvent {
public:
    explicit objective_open(int playerLevel) : BaseEvent("objective_open", playerLevel) {}
    std::string Format_E() override { return FormatModels(false, level, open_dialog, game_mode, stage_id); }
    Model<bool> open_dialog{"open_dialog"};
    Model<std::string> game_mode{"game_mode"};
    Model<std::string> stage_id{"stage_id"};
};

// Every value is a plain integer and none is checked against another: after_num is not derived
// from change_num, and action is not compared with the sign of the change.
class TAData::Event::money_flow : public BaseEvent {
public:
    explicit money_flow(int playerLevel) : BaseEvent("money_flow", playerLevel) {}
    std::string Format_E() override {
        return FormatModels(false, level, coin_type, action, change_num, after_num, reason, sub_reason);
    }
    Model<int> coin_type{"coin_type"};
    Model<int> action{"action"};
    Model<int> change_num{"change_num"};
    Model<int> after_num{"after_num"};
    Model<int> reason{"reason"};
    Model<int> sub_reason{"sub_reason"};
};

// The step is identified by text but its state by a number, so the two take values of different
// types.
class TAData::Event::game_guide : public BaseEvent {
public:
    explicit game_guide(int playerLevel) : BaseEvent("game_guide", playerLevel) {}
    std::string Format_E() override { return FormatModels(false, level, step_id, guide_state); }
    Model<std::string> step_id{"step_id"};
    Model<int> guide_state{"guide_state"};
};

// In-play events.

class TAData::Event::game_start : public GameBaseEvent {
public:
    // The constructor sets nothing but the name and level; the game members and the two below are
    // filled afterwards, before Format_E is called.
    explicit game_start(int playerLevel) : GameBaseEvent("game_start", playerLevel) {}
    std::string Format_E() override { return FormatGame(game_target_number, start_type); }
    Model<int> game_target_number{"game_target_number"};
    Model<std::string> start_type{"start_type"};
};

// Its own members are the same two, in the same order, that open round_finish, so the start and
// the end of a round can be matched by them.
class TAData::Event::round_start : public GameBaseEvent {
public:
    explicit round_start(int playerLevel) : GameBaseEvent("round_start", playerLevel) {}
    std::string Format_E() override { return FormatGame(round_id, gameplay_id); }
    Model<int> round_id{"round_id"};
    Model<int> gameplay_id{"gameplay_id"};
};

// Formats nineteen members: level, the nine game members and the nine below.
class TAData::Event::round_finish : public GameBaseEvent {
public:
    explicit round_finish(int playerLevel) : GameBaseEvent("round_finish", playerLevel) {}
    std::string Format_E() override {
        return FormatGame(round_id, gameplay_id, is_round_clear, last_add, last_tool, use_tool,
                          round_operation_times, round_time_cost, round_reborn_times);
    }
    Model<int> round_id{"round_id"};
    Model<int> gameplay_id{"gameplay_id"};
    Model<bool> is_round_clear{"is_round_clear"};
    Model<int> last_add{"last_add"};
    Model<int> last_tool{"last_tool"};
    Model<int> use_tool{"use_tool"};
    Model<int> round_operation_times{"round_operation_times"};
    // A float, unlike the integer time_cost of game_finish, so a round can report fractions that
    // the whole game's value does not.
    Model<float> round_time_cost{"round_time_cost"};
    Model<int> round_reborn_times{"round_reborn_times"};
};

// reborn_type is an ordinary string member. Nothing here fills it from RebornType, so the text has
// to be fetched and assigned by whoever builds the event.
class TAData::Event::game_reborn : public GameBaseEvent {
public:
    explicit game_reborn(int playerLevel) : GameBaseEvent("game_reborn", playerLevel) {}
    std::string Format_E() override { return FormatGame(reborn_type, reborn_times); }
    // Kind 1 "free", 2 "video", 3 "coin", any other "none".
    static const char* RebornType(int kind);
    Model<std::string> reborn_type{"reborn_type"};
    Model<int> reborn_times{"reborn_times"};
};

class TAData::Event::game_prop_use : public GameBaseEvent {
public:
    explicit game_prop_use(int playerLevel) : GameBaseEvent("game_prop_use", playerLevel) {}
    std::string Format_E() override { return FormatGame(prop_id, prop_times); }
    Model<int> prop_id{"prop_id"};
    Model<int> prop_times{"prop_times"};
};

// The kinds of PropBuy and RebornType agree on 2 and 3 but not on the rest: kind 0 is "free" here
// and "none" there, so neither helper can stand in for the other.
class TAData::Event::game_prop_get : public GameBaseEvent {
public:
    explicit game_prop_get(int playerLevel) : GameBaseEvent("game_prop_get", playerLevel) {}
    std::string Format_E() override { return FormatGame(prop_id, prop_buy); }
    // Kind 2 "video", 3 "coin", any other "free".
    static const char* PropBuy(int kind);
    Model<int> prop_id{"prop_id"};
    Model<std::string> prop_buy{"prop_buy"};
};

class TAData::Event::game_back : public GameBaseEvent {
public:
    explicit game_back(int playerLevel) : GameBaseEvent("game_back", playerLevel) {}
    // With no members of its own the pack is empty, and the text ends with play_type. The override
    // is still needed, because BaseEvent's version returns an empty string.
    std::string Format_E() override { return FormatGame(); }
};

class TAData::Event::game_pause : public GameBaseEvent {
public:
    explicit game_pause(int playerLevel) : GameBaseEvent("game_pause", playerLevel) {}
    std::string Format_E() override { return FormatGame(pause_type); }
    Model<std::string> pause_type{"pause_type"};
};

// The numbering of TipsClaimType is its own: kind 2 is "inter" and 3 is "video", while for
// RebornType and PropBuy 2 is "video" and 3 is "coin". A kind meant for one helper gives a wrong
// text in another.
class TAData::Event::game_number_tips : public GameBaseEvent {
public:
    explicit game_number_tips(int playerLevel) : GameBaseEvent("game_number_tips", playerLevel) {}
    std::string Format_E() override { return FormatGame(tips_type, tips_claim_type, tips_times); }
    // The dialog kind: TaGamePopDialogBig "big", any other "factors".
    static const char* TipsType(int type);
    // Kind 2 "inter", 3 "video", any other "free".
    static const char* TipsClaimType(int kind);
    Model<std::string> tips_type{"tips_type"};
    Model<std::string> tips_claim_type{"tips_claim_type"};
    Model<int> tips_times{"tips_times"};
};

// AdType has no text for an unknown type: everything but 1 counts as "rewardedvideo", so a further
// kind of advert needs a case of its own there.
class TAData::Event::game_ad : public GameBaseEvent {
public:
    explicit game_ad(int playerLevel) : GameBaseEvent("game_ad", playerLevel) {}
    std::string Format_E() override { return FormatGame(ad_type, ad_position, ad_platform); }
    // Type 1 "fullscreen", any other "rewardedvideo".
    static const char* AdType(int adType);
    Model<std::string> ad_type{"ad_type"};
    Model<std::string> ad_position{"ad_position"};
    Model<std::string> ad_platform{"ad_platform"};
};

// The largest event: 27 members of its own after the ten shared ones, 37 in all. The list in
// Format_E and the declarations below are kept in the same order by hand, so insert a new member
// at the same place in both.
class TAData::Event::game_finish : public GameBaseEvent {
public:
    explicit game_finish(int playerLevel) : GameBaseEvent("game_finish", playerLevel) {}
    std::string Format_E() override {
        return FormatGame(game_difficulty, game_target_number, is_clear, reborn_times, operation_times,
                          time_cost, point, best_point, best_point_today, game_reborn_free, game_reborn_video,
                          game_reborn_coin, buy_prop_video, buy_prop_coin, end_type, round_history, combo,
                          last_num, best_point_mode, best_history_times, best_month_times, best_week_times,
                          best_today_times, best_point_month, best_point_week, tool_add_times,
                          tool_tip_times);
    }
    Model<int> game_difficulty{"game_difficulty"};
    Model<int> game_target_number{"game_target_number"};
    Model<bool> is_clear{"is_clear"};
    // Not derived from the three game_reborn_ counts below; each of the four is assigned on its
    // own.
    Model<int> reborn_times{"reborn_times"};
    Model<int> operation_times{"operation_times"};
    Model<int> time_cost{"time_cost"};
    Model<float> point{"point"};
    Model<float> best_point{"best_point"};
    Model<float> best_point_today{"best_point_today"};
    Model<int> game_reborn_free{"game_reborn_free"};
    Model<int> game_reborn_video{"game_reborn_video"};
    Model<int> game_reborn_coin{"game_reborn_coin"};
    Model<int> buy_prop_video{"buy_prop_video"};
    Model<int> buy_prop_coin{"buy_prop_coin"};
    Model<std::string> end_type{"end_type"};
    Model<int> round_history{"round_history"};
    Model<int> combo{"combo"};
    Model<int> last_num{"last_num"};
    // Text, although its neighbours best_point and best_point_today are floats.
    Model<std::string> best_point_mode{"best_point_mode"};
    Model<int> best_history_times{"best_history_times"};
    Model<int> best_month_times{"best_month_times"};
    Model<int> best_week_times{"best_week_times"};
    Model<int> best_today_times{"best_today_times"};
    // The month and week values are integers, unlike the float best_point, so fractions of a score
    // have no place in them.
    Model<int> best_point_month{"best_point_month"};
    Model<int> best_point_week{"best_point_week"};
    Model<int> tool_add_times{"tool_add_times"};
    Model<int> tool_tip_times{"tool_tip_times"};
};
