#pragma once

#include <string>
#include <type_traits>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "sdk/core/JsonUtil.h"

namespace nimbo {

static_assert(std::is_same_v<JsonWriter, nbjson::Writer<nbjson::StringBuffer>>,
              "JsonWriter (sdk/core/JsonFwd.h) is the library's default writer of a text buffer");

// The wrong-shape rules every record shares, in one place: what a text that gives no document, a
// server's refusal and a failed write become, and how each is reported (under the record's class
// name, which is the event of every report).
class RecordText {
public:
    // Parses the text as one JSON document with the library's default flags. A null root (also every
    // text that does not parse) reports "Deserialize Error: json result is null."; a parser error on a
    // root that is not null reports "Deserialize Error: " and the parser's message. Both give false.
    static bool parse(const std::string& text, const char* event, nbjson::Document& document);

    // The server's refusal of a request: "/err" present, whatever its type (null included). Reports
    // a ServerReturnError with its text, or "Undefine" when it is not a text; true when refused.
    static bool refusedByServer(const nbjson::Value& root, const char* event);

    // A JsonError report under the record's event.
    static void report(const char* event, const std::string& reason);

    // The compact JSON text that `writeValue(writer)` writes whole (false when a write failed); ""
    // after a "Serialize Error" report when any write failed or the value is not complete.
    template <typename WriteValue>
    static std::string value(const char* event, WriteValue writeValue) {
        nbjson::StringBuffer buffer;
        JsonWriter writer(buffer);
        const bool ok = writeValue(writer);
        if (!ok || !writer.IsComplete()) {
            report(event, "Serialize Error");
            return "";
        }
        return std::string(buffer.GetString(), buffer.GetSize());
    }

    // The compact JSON object whose members `writeMembers(writer)` writes, as `value` reports it.
    template <typename WriteMembers>
    static std::string object(const char* event, WriteMembers writeMembers) {
        return value(event, [&writeMembers](JsonWriter& writer) {
            bool ok = writer.StartObject();
            ok = writeMembers(writer) && ok;
            return ok && writer.EndObject();
        });
    }

    // Whether the text parses to a JSON object (a configuration of any other shape is refused).
    static bool isObject(const std::string& text);

    // A value written back as compact JSON text (the elements of a list read one by one).
    static std::string compact(const nbjson::Value& value);
};

}  // namespace nimbo
