#pragma once

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "sdk/android/Localization.h"
#include "sdk/config/Enumerations.h"
#include "sdk/config/RecordText.h"
#include "sdk/config/TypeConvert.h"
#include "sdk/core/CheckedNumbers.h"
#include "sdk/core/JsonUtil.h"
#include "sdk/core/SdkSettings.h"

namespace nimbo {

// What a reading does with a member that is missing or of another type. Every failure is reported
// (JsonError, the table's event, the typed reader's message).
enum class ReadRule : unsigned char {
    Mandatory,        // the reading ends with false
    Reported,         // the member keeps its value and the reading goes on
    IfPresent,        // read only when present; a mistyped value is reported and the reading goes on
    IfPresentOrFail,  // read only when present; a mistyped value ends the reading with false
    DefaultIfAbsent,  // absent: the member's default; a mistyped value ends the reading with false
    IfPresentOrStop,  // read only when present; a mistyped value ends the reading with true
};

// How a member's JSON value is converted, where it is not the member's own type.
enum class As : unsigned char {
    Value,    // bool, integer, number (a float only within the float range), text, integer of an enumeration
    NonZero,  // integer → bool: true when not 0
    Minutes,  // integer of minutes → int seconds; a product outside int32 keeps the member
    Millis,   // number of milliseconds → float seconds, written as whole milliseconds
    WholeMillis,       // integer of milliseconds → float seconds, written as whole milliseconds
    WireName,          // enumeration ↔ its wire name (`TypeConvert`)
    HttpsFix,          // text; one longer than 2 that begins with "//" gets `kHttp` in front
    LocalizedIfEmpty,  // text; the empty text becomes the localized text of the row's key
};

enum class WriteRule : unsigned char { Always, IfNotEmpty };

// The result of one step of a reading.
enum class ReadStep : unsigned char { Next, Failed, Stopped };

// One record's members as JSON: the reading steps and the written members, each in the order the
// record reads and writes them, with the member, its conversion and its rule. Defaults are the
// members' initial values (a default record, for DefaultIfAbsent). Reports carry the table's event.
// What does not fit a row (maps, lists of records) is a custom step among the reading steps.
template <typename R>
class FieldTable {
public:
    using Member =
        std::variant<bool R::*, int R::*, std::uint32_t R::*, std::uint64_t R::*, float R::*, double R::*,
                     std::string R::*, std::vector<std::string> R::*, FrameType R::*, StoreJumpAction R::*,
                     StoreMode R::*, DownloadMode R::*, StartFullShowMode R::*, DeviceType R::*,
                     Platform R::*, DeviceDirection R::*, Mode R::*, UserMode R::*>;
    // A reading step of its own: the root, the record and the table's event.
    using Step = ReadStep (*)(R& record, const nbjson::Value& root, const char* event);
    // A written member computed from the record.
    using Computed = std::string (*)(const R& record);
    // The list a text member holds (it may change the text).
    using ListFromText = std::vector<std::string> (*)(std::string& text);

    struct Read {
        // `key`: the localization key of LocalizedIfEmpty; `reason`: the report of a failure where the
        // record names its own.
        template <typename T, typename C>
        Read(const char* pointer_, T C::*member_, ReadRule rule_ = ReadRule::Mandatory, As as_ = As::Value,
             const char* key_ = nullptr, const char* reason_ = nullptr)
            : pointer(pointer_),
              member(static_cast<T R::*>(member_)),
              rule(rule_),
              as(as_),
              key(key_),
              reason(reason_) {}
        template <typename C>
        Read(const char* pointer_, std::vector<std::string> C::*member_, ReadRule rule_, ListFromText toList_)
            : pointer(pointer_),
              member(static_cast<std::vector<std::string> R::*>(member_)),
              rule(rule_),
              toList(toList_) {}
        Read(Step step_) : step(step_) {}  // NOLINT(google-explicit-constructor)

        const char* pointer = nullptr;
        Member member{};
        ReadRule rule = ReadRule::Mandatory;
        As as = As::Value;
        const char* key = nullptr;
        const char* reason = nullptr;
        ListFromText toList = nullptr;
        Step step = nullptr;
    };

    struct Write {
        template <typename T, typename C>
        Write(const char* name_, T C::*member_, As as_ = As::Value, WriteRule rule_ = WriteRule::Always)
            : name(name_), member(static_cast<T R::*>(member_)), as(as_), rule(rule_) {}
        Write(const char* name_, const char* constant_) : name(name_), constant(constant_) {}
        Write(const char* name_, Computed computed_) : name(name_), computed(computed_) {}

        const char* name;
        Member member{};
        As as = As::Value;
        WriteRule rule = WriteRule::Always;
        const char* constant = nullptr;
        Computed computed = nullptr;
    };

    FieldTable(const char* event, std::initializer_list<Read> reads, std::initializer_list<Write> writes = {})
        : event_(event), reads_(reads), writes_(writes) {}

    const char* event() const { return event_; }
    const std::vector<Read>& reads() const { return reads_; }
    const std::vector<Write>& writes() const { return writes_; }

    // Runs the reading steps in order: false when one ended the reading with a failure; true otherwise,
    // also when a step stopped it early.
    bool read(R& record, const nbjson::Value& root) const {
        for (const Read& row : reads_) {
            const ReadStep step = row.step ? row.step(record, root, event_) : readRow(record, row, root);
            if (step == ReadStep::Failed) {
                return false;
            }
            if (step == ReadStep::Stopped) {
                return true;
            }
        }
        return true;
    }

    // Appends the members to an open JSON object; every member is attempted, false when any failed.
    bool write(const R& record, JsonWriter& writer) const {
        bool ok = true;
        for (const Write& row : writes_) {
            ok = writeRow(record, row, writer) && ok;
        }
        return ok;
    }

    // The record as a compact JSON object of the written members; "" after a "Serialize Error".
    std::string serialize(const R& record) const {
        return RecordText::object(event_, [&](JsonWriter& writer) { return write(record, writer); });
    }

    // The record as one object of the written members, into an open writer (an element of a list).
    bool writeObject(const R& record, JsonWriter& writer) const {
        bool ok = writer.StartObject();
        ok = ok && write(record, writer);
        return ok && writer.EndObject();
    }

    // Parses the text as one document (reporting a null root or a parser error) and runs the
    // reading steps on it.
    bool parseAndRead(R& record, const std::string& text) const {
        nbjson::Document document;
        return RecordText::parse(text, event_, document) && read(record, document);
    }

private:
    static const R& defaults() {
        static const R record{};
        return record;
    }

    [[noreturn]] static void refuse(const std::string& pointer, const char* ending) {
        throw std::runtime_error("Deserialize Error: \"" + pointer + "\"" + ending);
    }

    ReadStep readRow(R& record, const Read& row, const nbjson::Value& root) const {
        const std::string pointer = row.pointer;
        if (!JsonUtil::contains(pointer, root)) {
            switch (row.rule) {
                case ReadRule::IfPresent:
                case ReadRule::IfPresentOrFail:
                case ReadRule::IfPresentOrStop:
                    return ReadStep::Next;
                case ReadRule::DefaultIfAbsent:
                    std::visit([&](auto member) { record.*member = defaults().*member; }, row.member);
                    return ReadStep::Next;
                case ReadRule::Mandatory:
                case ReadRule::Reported:
                    break;
            }
        }
        try {
            std::visit([&](auto member) { readValue(record.*member, row, pointer, root); }, row.member);
            return ReadStep::Next;
        } catch (const std::runtime_error& e) {
            RecordText::report(event_, row.reason ? row.reason : e.what());
        }
        switch (row.rule) {
            case ReadRule::Reported:
            case ReadRule::IfPresent:
                return ReadStep::Next;
            case ReadRule::IfPresentOrStop:
                return ReadStep::Stopped;
            default:
                return ReadStep::Failed;
        }
    }

    // Reads the value at the pointer into the member, or raises the typed reader's error.
    template <typename T>
    static void readValue(T& target, const Read& row, const std::string& pointer, const nbjson::Value& root) {
        if constexpr (std::is_same_v<T, bool>) {
            target = row.as == As::NonZero ? JsonUtil::intValue(pointer, root) != 0
                                           : JsonUtil::booleanValue(pointer, root);
        } else if constexpr (std::is_same_v<T, int>) {
            const int value = JsonUtil::intValue(pointer, root);
            if (row.as != As::Minutes) {
                target = value;
            } else if (const std::int64_t seconds = std::int64_t{value} * 60;
                       seconds >= INT_MIN && seconds <= INT_MAX) {
                target = static_cast<int>(seconds);
            }
        } else if constexpr (std::is_same_v<T, std::uint32_t> || std::is_same_v<T, std::uint64_t>) {
            // A negative integer wraps, as the unsigned fields always took it.
            target = static_cast<T>(JsonUtil::intValue(pointer, root));
        } else if constexpr (std::is_same_v<T, float>) {
            if (row.as == As::WholeMillis) {
                target = static_cast<float>(JsonUtil::intValue(pointer, root) / 1000.0);
                return;
            }
            double value = JsonUtil::doubleValue(pointer, root);
            if (row.as == As::Millis) {
                value /= 1000.0;
            }
            if (!(std::fabs(value) <= FLT_MAX)) {
                refuse(pointer, " value is not float");
            }
            target = static_cast<float>(value);
        } else if constexpr (std::is_same_v<T, double>) {
            target = JsonUtil::doubleValue(pointer, root);
        } else if constexpr (std::is_same_v<T, std::string>) {
            std::string text = JsonUtil::stringValue(pointer, root);
            if (row.as == As::HttpsFix && text.size() > 2 && text.compare(0, 2, "//") == 0) {
                text = SdkSettings::get().kHttp + text;
            } else if (row.as == As::LocalizedIfEmpty && text.empty() && row.key) {
                text = Localization::getLocalizedString(row.key);
            }
            target = std::move(text);
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            std::string text = JsonUtil::stringValue(pointer, root);
            if (row.toList) {
                target = row.toList(text);
            }
        } else if constexpr (std::is_same_v<T, StartFullShowMode>) {
            target = TypeConvert::toStartFullShowMode(JsonUtil::stringValue(pointer, root).c_str());
        } else if constexpr (std::is_same_v<T, DeviceType> || std::is_same_v<T, Platform> ||
                             std::is_same_v<T, Mode> || std::is_same_v<T, UserMode>) {
            if (row.as == As::WireName) {
                target = fromWireName<T>(JsonUtil::stringValue(pointer, root).c_str());
            } else {
                target = static_cast<T>(JsonUtil::intValue(pointer, root));
            }
        } else {
            static_assert(std::is_enum_v<T>);
            target = static_cast<T>(JsonUtil::intValue(pointer, root));
        }
    }

    template <typename T>
    static T fromWireName(const char* text) {
        if constexpr (std::is_same_v<T, DeviceType>) {
            return TypeConvert::toDeviceType(text);
        } else if constexpr (std::is_same_v<T, Platform>) {
            return TypeConvert::toPlatform(text);
        } else if constexpr (std::is_same_v<T, Mode>) {
            return TypeConvert::toMode(text);
        } else {
            return TypeConvert::toUserMode(text);
        }
    }

    template <typename T>
    static bool writeValue(const T& value, const Write& row, JsonWriter& writer) {
        if constexpr (std::is_same_v<T, bool>) {
            return writer.Bool(value);
        } else if constexpr (std::is_same_v<T, int>) {
            return writer.Int(value);
        } else if constexpr (std::is_same_v<T, std::uint32_t> || std::is_same_v<T, std::uint64_t>) {
            return writer.Int(value > static_cast<T>(INT_MAX) ? INT_MAX : static_cast<int>(value));
        } else if constexpr (std::is_same_v<T, float>) {
            if (row.as == As::Millis || row.as == As::WholeMillis) {
                return writer.Int(checked::truncate<int>(static_cast<double>(value) * 1000.0));
            }
            return writer.Double(static_cast<double>(value));
        } else if constexpr (std::is_same_v<T, double>) {
            return writer.Double(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return writer.String(value.c_str(), static_cast<nbjson::SizeType>(value.size()));
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            bool ok = writer.StartArray();
            for (const std::string& text : value) {
                ok = writer.String(text.c_str(), static_cast<nbjson::SizeType>(text.size())) && ok;
            }
            return writer.EndArray() && ok;
        } else {
            static_assert(std::is_enum_v<T>);
            if constexpr (std::is_same_v<T, DeviceType> || std::is_same_v<T, Platform> ||
                          std::is_same_v<T, DeviceDirection> || std::is_same_v<T, StartFullShowMode> ||
                          std::is_same_v<T, Mode> || std::is_same_v<T, UserMode>) {
                if (row.as == As::WireName) {
                    return writer.String(TypeConvert::toString(value));
                }
            }
            return writer.Int(static_cast<int>(value));
        }
    }

    static bool writeRow(const R& record, const Write& row, JsonWriter& writer) {
        if (row.constant || row.computed) {
            const std::string text = row.constant ? std::string(row.constant) : row.computed(record);
            bool ok = writer.Key(row.name);
            return writer.String(text.c_str(), static_cast<nbjson::SizeType>(text.size())) && ok;
        }
        return std::visit(
            [&](auto member) {
                const auto& value = record.*member;
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                    if (row.rule == WriteRule::IfNotEmpty && value.empty()) {
                        return true;
                    }
                }
                bool ok = writer.Key(row.name);
                return writeValue(value, row, writer) && ok;
            },
            row.member);
    }

    const char* event_;
    std::vector<Read> reads_;
    std::vector<Write> writes_;
};

}  // namespace nimbo
