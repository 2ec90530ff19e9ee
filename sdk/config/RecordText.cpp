/*
 * Turns text into JSON documents and values back into text, and sends failures to the shared error
 * handler. Parsing and the refusal check report under the event they are given, while the object
 * test answers silently.
 */
#include "sdk/config/RecordText.h"

#include <rapidjson/error/en.h>

#include "sdk/core/Error.h"
#include "sdk/core/JsonUtil.h"

namespace nimbo {

bool RecordText::parse(const std::string& text, const char* event, nbjson::Document& document) {
    // A reply that does not parse (or nests too deep) leaves the document null.
    JsonUtil::parse(document, text);
    // The null test comes before the parser error, so the text "null", which is valid JSON, is
    // refused here too.
    if (document.IsNull()) {
        report(event, "Deserialize Error: json result is null.");
        return false;
    }
    if (document.HasParseError()) {
        report(event,
               std::string("Deserialize Error: ") + nbjson::GetParseError_En(document.GetParseError()));
        return false;
    }
    return true;
}

bool RecordText::refusedByServer(const nbjson::Value& root, const char* event) {
    // FindMember may be called only on an object, so an array or a plain value must leave here; it
    // counts as not refused.
    if (!root.IsObject()) {
        return false;
    }
    const auto err = root.FindMember("err");
    if (err == root.MemberEnd()) {
        return false;
    }
    const std::string reason = err->value.IsString() ? std::string(err->value.GetString()) : "Undefine";
    Error::handleError(Error::ServerReturnError, event, reason);
    return true;
}

void RecordText::report(const char* event, const std::string& reason) {
    Error::handleError(Error::JsonError, event, reason);
}

bool RecordText::isObject(const std::string& text) {
    nbjson::Document document;
    // The root's type is looked at only after a successful parse; "[1]" parses but gives false.
    return JsonUtil::parse(document, text) && document.IsObject();
}

// The value replays itself into the writer as a series of events, which yields text without added
// whitespace; the value itself is not changed.
std::string RecordText::compact(const nbjson::Value& value) {
    nbjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace nimbo
