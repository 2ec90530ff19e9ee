#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "analytics/TADataProperties.h"
#include "board/GameEventBaseData.h"

// The seven analytics button counters.
enum class TaEventBtnType : int {
    GuideSkip = 0,
    GuideContinue = 1,
    GuideReplay = 2,
    Challenge = 3,
    NewGame = 4,
    ChallengeClose = 5,
    ChallengePlay = 6,
};

// The kind of number-tips dialog: Big is written "big", any other value "factors".
enum TaGamePopDialogType : int {
    TaGamePopDialogFactors = 0,
    TaGamePopDialogBig = 1,
};

// The game's analytics layer, over the Java side's analytics SDK (QXTA): events sent at once, super
// properties pushed with every change, and user properties marked when they change and uploaded in
// batches on a tick schedule. One switch, decided once per install, says whether this install sends
// events and user properties at all. Engine thread only.
//
// The game sets a property through the singleton's member of that key (`common.coin`,
// `user.setGroup.earned_coin`) and sends an event through the static operation of its kind. What the
// layer reads of the player's own data comes through the PlayerSource the game installs, so that the
// player data, which calls analytics on every change, is never called back from here.
class TAData {
public:
    // A local date and time of the game clock, written "%04d-%02d-%02d %02d:%02d:%02d".
    class Time {
    public:
        Time() = default;
        explicit Time(long seconds);
        const std::string& text() const { return text_; }

    private:
        std::string text_;
    };

    // One named property value; `isPending` says whether the next formatting writes it. The key is a
    // literal of the property tables (letters, digits and underscores), so an event copies no key and
    // a key needs no escaping.
    template <typename T>
    class Model {
    public:
        explicit Model(std::string_view key, bool pending = true) : key_(key), isPending(pending) {}
        virtual ~Model() = default;
        virtual std::string getKey() const { return std::string(key_); }
        virtual T getValue() const { return value_; }
        virtual void setValue(T value) { value_ = std::move(value); }

        std::string_view key() const { return key_; }
        const T& value() const { return value_; }

    private:
        std::string_view key_;
        T value_{};

    public:
        bool isPending;
    };

    // The player's numbers that the layer reads for the start values, the send switch and the first
    // start's user properties. A fresh install's values by default.
    struct PlayerFacts {
        int level = 1;
        int finishedGames = 0;
        int loadDays = 0;
        int loadTimes = 0;
        int coins = 0;
        int earnedCoins = 0;
        float bestScore = 0.0f;  // all-time best
        int challengeGames = 0;
        int challengeWins = 0;
        int hintProps = 5;
    };

    // Where the player's data comes from. The game installs its own at start-up; until one is
    // installed the layer reads a fresh install's values, counts no button and leaves the send switch
    // undecided, so that nothing lasting is decided from values it does not know. A source only reads
    // and counts: it never calls back into TAData, which may be constructing itself.
    class PlayerSource {
    public:
        virtual ~PlayerSource() = default;
        virtual int finishedGames() = 0;
        virtual PlayerFacts facts() = 0;
        // The UI language code.
        virtual std::string language() = 0;
        // Counts one press of the button, then returns the seven counters in TaEventBtnType order.
        virtual std::array<int, 7> countButton(TaEventBtnType type) = 0;
    };
    static void setPlayerSource(PlayerSource* source);

    // The super properties: every change is pushed at once, whatever the send switch says.
    class Common {
    public:
        template <typename T>
        class ModelC : public Model<T> {
        public:
            explicit ModelC(std::string_view key) : Model<T>(key, true) {}
            void setValue(T value) override;
        };

#define TADATA_DECLARE_SUPER(type, key, when, value) ModelC<type> key{#key};
        TADATA_SUPER_PROPERTIES(TADATA_DECLARE_SUPER)
#undef TADATA_DECLARE_SUPER
    };

    // The user properties: a change marks the property and the user data; the schedule uploads them.
    class User {
    public:
        template <typename T>
        class ModelU : public Model<T> {
        public:
            explicit ModelU(std::string_view key) : Model<T>(key, false) {}
            void setValue(T value) override;
        };

        class Group {
        public:
            virtual ~Group() = default;
            // Sends the group's pending properties and stops them being pending; nothing when none is.
            virtual void Upload() = 0;
            // The JSON text of the pending properties in declaration order, clearing them.
            virtual std::string Format_G() = 0;
        };

#define TADATA_DECLARE_USER(type, key, when, value) ModelU<type> key{#key};
        class SetOnceGroup : public Group {
        public:
            void Upload() override;
            std::string Format_G() override;
            TADATA_SET_ONCE_PROPERTIES(TADATA_DECLARE_USER)
        };

        class SetGroup : public Group {
        public:
            void Upload() override;
            std::string Format_G() override;
            TADATA_SET_PROPERTIES(TADATA_DECLARE_USER)
        };
#undef TADATA_DECLARE_USER

        // Holds no property, so it never sends anything.
        class AddGroup : public Group {
        public:
            void Upload() override;
            std::string Format_G() override { return std::string(); }
        };

        virtual ~User() = default;
        virtual bool getIsDirty() const {
            return isDirty;
        }
        virtual void setIsDirty(bool dirty) {
            isDirty = dirty;
        }

        // Both groups, now, when the send switch is on and something changed.
        void Upload();

        bool isDirty = false;
        SetOnceGroup setOnceGroup;
        SetGroup setGroup;
        AddGroup addGroup;
    };

    // The events, one class each, named like the event (TADataEvents.h).
    class Event {
    public:
        class BaseEvent;
        class GameBaseEvent;
        class app_launch;
        class button;
        class achieve_complete;
        class achieve_collect;
        class levelup;
        class treasure_unlock;
        class theme_change;
        class sign;
        class daily_task;
        class daily_task_collect;
        class daily_challenge;
        class objective_open;
        class money_flow;
        class game_guide;
        class game_start;
        class round_start;
        class round_finish;
        class game_reborn;
        class game_prop_use;
        class game_prop_get;
        class game_back;
        class game_pause;
        class game_number_tips;
        class game_ad;
        class game_finish;

        // Sends the event while this install's send switch is on.
        static void Send(BaseEvent* event);
    };

    // The property table, for the tests: every row of TADataProperties.h in order.
    enum class PropertyGroup { Super, SetOnce, Set };
    enum class PropertyType { Int, Float, Bool, Text, Time };
    enum class PropertyWhen { Start, FirstStart, EveryStart, Caller, Never };
    struct PropertyInfo {
        const char* key;
        PropertyGroup group;
        PropertyType type;
        PropertyWhen when;
    };
    static const PropertyInfo kProperties[];
    static const size_t kPropertyCount;

    // Values of "game_mode", filled in by the game model.
    static constexpr const char* GameModeGuide = "Guide";
    static constexpr const char* GameModeCommon = "Common";
    static constexpr const char* GameModeChallenge = "Challenge";
    static constexpr const char* GameModeActivity = "Activity";
    // Read by nothing in the game.
    static constexpr const char* ThemeTypeBg = "Bg";
    static constexpr const char* ThemeTypeMat = "Mat";
    static constexpr const char* ThemeTypeAnim = "Anim";
    static constexpr const char* ThemeUnlock = "Unlock";
    static constexpr const char* ThemeFirstUse = "FirstUse";
    static constexpr const char* GameClearTypeNormal = "Normal";
    static constexpr const char* GameClearTypeChallenge = "Challenge";
    static constexpr const char* GamePause_Replay = "replay";
    static constexpr const char* GamePause_Bag = "bag";
    static constexpr const char* GamePause_Language = "language";
    static constexpr const char* GamePause_Email = "email";
    static constexpr const char* GamePause_How = "how";
    static constexpr const char* GamePause_Statistics = "statistics";
    static constexpr const char* GamePause_Close = "close";

    // The singleton, created on first use (the send switch is decided then).
    static TAData* getInstance();
    static TAData* instance;
    virtual ~TAData();
    TAData(const TAData&) = delete;
    TAData& operator=(const TAData&) = delete;

    static std::string FormatTime(long seconds) {
        return Time(seconds).text();
    }

    // The compact writer, and a key of the property tables written as it stands: such a key needs no
    // escaping, and an event goes out after every move.
    class Writer : public rapidjson::Writer<rapidjson::StringBuffer> {
    public:
        using rapidjson::Writer<rapidjson::StringBuffer>::Writer;
        bool PlainKey(std::string_view key) {
            Prefix(rapidjson::kStringType);
            char* out = os_->Push(key.size() + 2);
            out[0] = '"';
            std::memcpy(out + 1, key.data(), key.size());
            out[key.size() + 1] = '"';
            return EndValue(true);
        }
    };

    // Writes pending models into one JSON object, in the order they are added.
    class ModelWriter {
    public:
        explicit ModelWriter(bool clear)
            : clear_(clear), buffer_(nullptr, kCapacity), writer_(buffer_, nullptr, 1) {
            writer_.StartObject();
        }
        template <typename T>
        void add(Model<T>& model) {
            written_ += DocAddModel(clear_, writer_, model);
        }
        // The object, or the empty text when no member was written.
        std::string text();

    private:
        // Room for the longest event ("game_finish") without growing.
        static constexpr size_t kCapacity = 1024;
        bool clear_;
        rapidjson::StringBuffer buffer_;
        Writer writer_;
        int written_ = 0;
    };

    // The JSON object of the pending models in the order given, each appended as it comes (duplicates
    // too); the empty text when none is pending. With `clear`, the written ones stop being pending.
    template <typename... Models>
    static std::string FormatModels(bool clear, Models&... models) {
        ModelWriter out(clear);
        (out.add(models), ...);
        return out.text();
    }

    // Appends one pending model to the object being written; 1 when a member was written. A float
    // that is not finite has no JSON form: its member is left out (and, with `clear`, it stops being
    // pending), so the text stays valid JSON.
    template <typename T>
    static int DocAddModel(bool clear, Writer& writer, Model<T>& model) {
        if (!model.isPending) {
            return 0;
        }
        if (clear) {
            model.isPending = false;
        }
        if (!hasJsonForm(model.value())) {
            return 0;
        }
        writer.PlainKey(model.key());
        writeValue(writer, model.value());
        return 1;
    }

    // Events (TADataEvents.cpp). Each builds its event with the player's level, given first by the
    // caller (a level-up carries the level just reached), fills it from the other arguments, makes
    // sure the singleton exists and sends it.
    static void _SendEventAppLaunch(int playerLevel, bool isFirstLaunch);
    static void SendEventButton(int playerLevel, TaEventBtnType type);
    static void SendEventAchieveComplete(int playerLevel, int id);
    static void SendEventAchieveCollect(int playerLevel, int id, int coins);
    static void SendEventLevelUp(int level);
    static void SendEventTreasureUnlock(int playerLevel, int coins, int tools);
    static void SendEventThemeChange(int playerLevel, const std::string& themeType,
                                     const std::string& changeType, int themeId);
    static void SendEventSign(int playerLevel, int day);
    static void SendEventDailyTask(int playerLevel, int taskId, long seconds);
    static void SendEventDailyTaskCollect(int playerLevel, int taskId, long seconds);
    static void SendEventDailyChallenge(int playerLevel, long seconds, bool isToday);
    static void SendEventObjectiveOpen(int playerLevel, bool openDialog, const std::string& gameMode,
                                       int stageId);
    static void SendEventMoneyFlow(int playerLevel, int coinType, int action, int changeNum, int afterNum,
                                   int reason, int subReason);
    // Only before the first finished game.
    static void SendEventGuide(int playerLevel, int step, int state);
    static void SendEventGameStart(int playerLevel, const GameEventBaseData& base, int target,
                                   const std::string& startType);
    static void SendEventRoundStart(int playerLevel, const GameEventBaseData& base, int roundId,
                                    int gameplayId);
    static void SendEventRoundFinish(int playerLevel, const GameEventBaseData& base, int roundId,
                                     int gameplayId, bool clear, int lastAdd, int lastTool, int useTool,
                                     int operations, float seconds, int reborns);
    static void SendEventGameReborn(int playerLevel, const GameEventBaseData& base, int kind, int times);
    static void SendEventPropUsed(int playerLevel, const GameEventBaseData& base, int propId, int times);
    static void SendEventPropBuy(int playerLevel, const GameEventBaseData& base, int propId, int kind);
    static void SendEventGameBack(int playerLevel, const GameEventBaseData& base);
    static void SendEventGamePause(int playerLevel, const GameEventBaseData& base,
                                   const std::string& pauseType);
    static void SendEventGameTips(int playerLevel, const GameEventBaseData& base, TaGamePopDialogType type,
                                  int kind, int times);
    static void SendEventGameAd(int playerLevel, const GameEventBaseData& base, int adType, int position,
                                const std::string& platform);
    static void SendEventGameFinish(
        int playerLevel, const GameEventBaseData& base, int gameDifficulty, int gameTargetNumber,
        bool isClear, int rebornTimes, int operationTimes, int timeCost, float point, float bestPoint,
        float bestPointToday, int gameRebornFree, int gameRebornVideo, int gameRebornCoin, int buyPropVideo,
        int buyPropCoin, const std::string& endType, int roundHistory, int combo, int lastNum,
        const std::string& bestPointMode, int bestHistoryTimes, int bestMonthTimes, int bestWeekTimes,
        int bestTodayTimes, int bestPointMonth, int bestPointWeek, int toolAddTimes, int toolTipTimes);

    // "app_launch": with coldStart 2.0 s later (on the engine's scheduler), else at once.
    static void SendEventAppLaunch(int playerLevel, bool coldStart);

    // One tick (a second) of the upload schedule.
    void OnUpdateTime();
    // The start's launch work: the schedule's day reset, the first start's login and properties, and
    // the properties of every start.
    void Launch();
    // The first start's attribution listener: logs in once an attribution with an ad id arrives.
    static void dataCallback(const std::string& key, const std::string& value);

    User user;
    Common common;
    int updateTicks = 0;
    int uploadStep = 0;
    int uploadIntervals[4] = {3, 120, 180, 300};

private:
    TAData();

    static PlayerSource* source_;
    // Its reset with the process state.
    static const bool kProcessState;
    static PlayerFacts playerFacts();
    static int playerFinishedGames();
    static std::string playerLanguage();
    static bool playSound();
    static int sendSwitch();
    static void pushSuperProperty(const std::string& text);
    // Writes "zrlog " and the parts, joined by spaces, to the engine's log.
    static void zrlog(std::initializer_list<std::string_view> parts);
    // Logs a group's text as "zrlog <what> <text>", then sends it; an empty text does neither.
    static void uploadGroup(const std::string& text, const char* what, void (*send)(const std::string&));
    static void logIn(const std::string& adid, long seconds);
    static std::string packageName();
    static float challengeWinRate(const PlayerFacts& facts);
    void decideSendSwitch();
    // Gives the user properties that this moment of the launch sets their values.
    template <PropertyWhen moment>
    void setLaunchValues(const PlayerFacts& facts, const Time& launchTime);

    static bool hasJsonForm(float value);
    template <typename T>
    static bool hasJsonForm(const T&) {
        return true;
    }
    static void writeValue(Writer& writer, int value) {
        writer.Int(value);
    }
    static void writeValue(Writer& writer, float value) {
        writer.Double(static_cast<double>(value));
    }
    static void writeValue(Writer& writer, bool value) {
        writer.Bool(value);
    }
    static void writeValue(Writer& writer, const std::string& value) {
        writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
    }
    static void writeValue(Writer& writer, const Time& value) {
        writeValue(writer, value.text());
    }
};

template <typename T>
void TAData::Common::ModelC<T>::setValue(T value) {
    Model<T>::setValue(std::move(value));
    pushSuperProperty(FormatModels(false, *this));
}

template <typename T>
void TAData::User::ModelU<T>::setValue(T value) {
    Model<T>::setValue(std::move(value));
    this->isPending = true;
    TAData::getInstance()->user.setIsDirty(true);
}
