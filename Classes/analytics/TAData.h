#pragma once

#include <string>
#include <utility>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

// The game's analytics layer: events sent at once, super properties pushed at once, and user
// properties marked when they change and uploaded later in batches. Engine thread only.
class TAData {
public:
    // A local date and time written as "%04d-%02d-%02d %02d:%02d:%02d".
    class Time {
    public:
        Time() = default;
        explicit Time(long seconds);
        const std::string& text() const { return text_; }

    private:
        std::string text_;
    };

    // One named property value; `isPending` says whether the next formatting writes it.
    template <typename T>
    class Model {
    public:
        explicit Model(std::string key, bool pending = true) : key_(std::move(key)), isPending(pending) {}
        virtual ~Model() = default;
        virtual std::string getKey() const { return key_; }
        virtual T getValue() const { return value_; }
        virtual void setValue(T value) { value_ = std::move(value); }

    private:
        std::string key_;
        T value_{};

    public:
        bool isPending;
    };

    // The super properties: every change is pushed at once.
    class Common {
    public:
        template <typename T>
        class ModelC : public Model<T> {
        public:
            explicit ModelC(std::string key) : Model<T>(std::move(key), true) {}
            void setValue(T value) override;
        };

        ModelC<int> play_days{"play_days"};
        ModelC<int> stage{"stage"};
        ModelC<float> best_point{"best_point"};
        ModelC<int> coin{"coin"};
        ModelC<int> earned_coins{"earned_coins"};
    };

    // The user properties: a change marks the property and the user data for the next upload.
    class User {
    public:
        template <typename T>
        class ModelU : public Model<T> {
        public:
            explicit ModelU(std::string key) : Model<T>(std::move(key), false) {}
            void setValue(T value) override;
        };

        class SetGroup {
        public:
            ModelU<int> current_level{"current_level"};
            ModelU<int> total_login{"total_login"};
            ModelU<int> total_num{"total_num"};
            ModelU<int> total_time{"total_time"};
            ModelU<float> best_point{"best_point"};
            ModelU<int> difficulty{"difficulty"};
            ModelU<int> last_coin{"last_coin"};
            ModelU<int> earned_coin{"earned_coin"};
            ModelU<int> used_coin{"used_coin"};
            ModelU<int> total_common{"total_common"};
            ModelU<int> total_activity{"total_activity"};
            ModelU<int> round_history_max{"round_history_max"};
            ModelU<float> start_round_1{"start_round_1"};
        };

        virtual ~User() = default;
        virtual bool getIsDirty() const { return isDirty; }
        virtual void setIsDirty(bool dirty) { isDirty = dirty; }

        bool isDirty = false;
        SetGroup setGroup;
    };

    class Event {
    public:
        // The root of the events: a name, and the player's level when the event is built (given by
        // the caller, so that analytics never reads the player data).
        class BaseEvent {
        public:
            BaseEvent(std::string name, int playerLevel);
            virtual ~BaseEvent() = default;
            // The JSON text of the event's members.
            virtual std::string Format_E() { return std::string(); }
            const std::string& getName() const { return name_; }

        private:
            std::string name_;

        public:
            Model<int> level{"level"};
        };

        class money_flow : public BaseEvent {
        public:
            explicit money_flow(int playerLevel) : BaseEvent("money_flow", playerLevel) {}
            std::string Format_E() override {
                return FormatModels(false, level, coin_type, action, change_num, after_num, reason,
                                    sub_reason);
            }
            Model<int> coin_type{"coin_type"};
            Model<int> action{"action"};
            Model<int> change_num{"change_num"};
            Model<int> after_num{"after_num"};
            Model<int> reason{"reason"};
            Model<int> sub_reason{"sub_reason"};
        };

        class levelup : public BaseEvent {
        public:
            explicit levelup(int playerLevel) : BaseEvent("levelup", playerLevel) {}
            std::string Format_E() override { return FormatModels(false, level, after_level); }
            Model<int> after_level{"after_level"};
        };

        class daily_task : public BaseEvent {
        public:
            explicit daily_task(int playerLevel) : BaseEvent("daily_task", playerLevel) {}
            std::string Format_E() override { return FormatModels(false, level, task_id, task_day); }
            Model<std::string> task_id{"task_id"};
            Model<Time> task_day{"task_day"};
        };

        // Sends the event while this install's send switch is on.
        static void Send(BaseEvent* event);
    };

    static TAData* getInstance();
    virtual ~TAData();
    TAData(const TAData&) = delete;
    TAData& operator=(const TAData&) = delete;

    static std::string FormatTime(long seconds) { return Time(seconds).text(); }

    // The JSON object of the pending models in the order given; the empty text when none is pending.
    template <typename... Models>
    static std::string FormatModels(bool clear, Models&... models) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        writer.StartObject();
        int written = 0;
        ((written += DocAddModel(clear, writer, models)), ...);
        writer.EndObject();
        return written > 0 ? std::string(buffer.GetString(), buffer.GetSize()) : std::string();
    }

    // Each event carries the player's level, given first by the caller; a level-up is sent with the
    // level just reached.
    static void SendEventMoneyFlow(int playerLevel, int coinType, int action, int changeNum, int afterNum,
                                   int reason, int subReason);
    static void SendEventLevelUp(int level);
    static void SendEventDailyTask(int playerLevel, int taskId, long seconds);

    static TAData* instance;

    User user;
    Common common;

private:
    TAData() = default;

    using Writer = rapidjson::Writer<rapidjson::StringBuffer>;
    template <typename T>
    static int DocAddModel(bool clear, Writer& writer, Model<T>& model) {
        if (!model.isPending) {
            return 0;
        }
        std::string key = model.getKey();
        writer.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
        writeValue(writer, model.getValue());
        if (clear) {
            model.isPending = false;
        }
        return 1;
    }
    static void writeValue(Writer& writer, int value) { writer.Int(value); }
    static void writeValue(Writer& writer, float value) { writer.Double(static_cast<double>(value)); }
    static void writeValue(Writer& writer, bool value) { writer.Bool(value); }
    static void writeValue(Writer& writer, const std::string& value) {
        writer.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
    }
    static void writeValue(Writer& writer, const Time& value) { writeValue(writer, value.text()); }

    static void pushSuperProperty(const std::string& text);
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
