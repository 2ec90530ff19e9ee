#include "sdk/core/JsonUtil.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <stdexcept>

#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/pointer.h>
#include <rapidjson/reader.h>

namespace nimbo {
namespace {

const nbjson::Value* find(const std::string& pointer, const nbjson::Value& value) {
    nbjson::Pointer parsed(pointer.c_str(), pointer.size());
    if (!parsed.IsValid()) {
        return nullptr;
    }
    return parsed.Get(value);
}

[[noreturn]] void raise(const std::string& pointer, const char* ending) {
    throw std::runtime_error("Deserialize Error: \"" + pointer + "\"" + ending);
}

const nbjson::Value& require(const std::string& pointer, const nbjson::Value& value) {
    const nbjson::Value* found = find(pointer, value);
    if (!found) {
        raise(pointer, " is not found");
    }
    return *found;
}

// Passes every event on to the document, refusing a level past the limit and a number too large for
// a double (the reader gives those an infinity, which no writer can write back).
class DepthLimit {
public:
    explicit DepthLimit(nbjson::Document& document) : document_(document) {}

    bool Null() { return document_.Null(); }
    bool Bool(bool b) { return document_.Bool(b); }
    bool Int(int i) { return document_.Int(i); }
    bool Uint(unsigned u) { return document_.Uint(u); }
    bool Int64(int64_t i) { return document_.Int64(i); }
    bool Uint64(uint64_t u) { return document_.Uint64(u); }
    bool Double(double d) {
        tooBig_ = !std::isfinite(d);
        return !tooBig_ && document_.Double(d);
    }
    bool RawNumber(const char* s, nbjson::SizeType length, bool copy) {
        return document_.RawNumber(s, length, copy);
    }
    bool String(const char* s, nbjson::SizeType length, bool copy) {
        return document_.String(s, length, copy);
    }
    bool Key(const char* s, nbjson::SizeType length, bool copy) { return document_.Key(s, length, copy); }
    bool StartObject() { return enter() && document_.StartObject(); }
    bool EndObject(nbjson::SizeType members) {
        --depth_;
        return document_.EndObject(members);
    }
    bool StartArray() { return enter() && document_.StartArray(); }
    bool EndArray(nbjson::SizeType elements) {
        --depth_;
        return document_.EndArray(elements);
    }

    bool tooDeep() const { return tooDeep_; }
    bool tooBig() const { return tooBig_; }

private:
    bool enter() {
        tooDeep_ = ++depth_ > JsonUtil::kMaxDepth;
        return !tooDeep_;
    }

    nbjson::Document& document_;
    unsigned depth_ = 0;
    bool tooDeep_ = false;
    bool tooBig_ = false;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

bool JsonUtil::contains(const std::string& pointer, const nbjson::Value& value) {
    return find(pointer, value) != nullptr;
}

std::string JsonUtil::stringValue(const std::string& pointer, const nbjson::Value& value) {
    const nbjson::Value& found = require(pointer, value);
    if (!found.IsString()) {
        raise(pointer, " value is not string");
    }
    return std::string(found.GetString());
}

bool JsonUtil::booleanValue(const std::string& pointer, const nbjson::Value& value) {
    const nbjson::Value& found = require(pointer, value);
    if (!found.IsBool()) {
        raise(pointer, " value is not boolean");
    }
    return found.GetBool();
}

int JsonUtil::intValue(const std::string& pointer, const nbjson::Value& value) {
    const nbjson::Value& found = require(pointer, value);
    if (found.IsInt()) {
        return found.GetInt();
    }
    if (found.IsDouble()) {
        const double real = found.GetDouble();
        // Through single precision as the readers always did, unless the real is beyond it.
        const double narrowed =
            std::fabs(real) <= FLT_MAX ? static_cast<double>(static_cast<float>(real)) : real;
        const double truncated = std::trunc(narrowed);
        if (truncated >= static_cast<double>(INT_MIN) && truncated <= static_cast<double>(INT_MAX)) {
            return static_cast<int>(truncated);
        }
    }
    raise(pointer, " value is not int");
}

std::int64_t JsonUtil::int64Value(const std::string& pointer, const nbjson::Value& value) {
    const nbjson::Value& found = require(pointer, value);
    if (!found.IsInt64()) {
        raise(pointer, " value is not int64");
    }
    return found.GetInt64();
}

double JsonUtil::doubleValue(const std::string& pointer, const nbjson::Value& value) {
    const nbjson::Value& found = require(pointer, value);
    if (found.IsDouble()) {
        return found.GetDouble();
    }
    if (found.IsInt()) {
        return static_cast<double>(found.GetInt());
    }
    raise(pointer, " value is not double");
}

bool JsonUtil::roughValidation(const std::string& text) {
    if (text.size() < 2) {
        return false;
    }
    size_t first = 0;
    while (first < text.size() && isBlank(text[first])) {
        ++first;
    }
    if (first == text.size()) {
        return false;
    }
    size_t last = text.size() - 1;
    while (isBlank(text[last])) {
        --last;
    }
    if (last == first) {
        return false;
    }
    return (text[first] == '[' && text[last] == ']') || (text[first] == '{' && text[last] == '}');
}

bool JsonUtil::validation(const std::string& text) {
    nbjson::Document document;
    return parse(document, text);
}

bool JsonUtil::parse(nbjson::Document& document, const std::string& text, std::string* error) {
    nbjson::ParseResult result;
    bool tooDeep = false;
    bool tooBig = false;
    auto generate = [&](nbjson::Document& into) {
        nbjson::MemoryStream bytes(text.data(), text.size());
        nbjson::EncodedInputStream<nbjson::UTF8<>, nbjson::MemoryStream> stream(bytes);
        nbjson::Reader reader;
        DepthLimit limited(into);
        result = reader.Parse<nbjson::kParseDefaultFlags>(stream, limited);
        tooDeep = limited.tooDeep();
        tooBig = limited.tooBig();
        return !result.IsError();
    };
    document.Populate(generate);
    if (!result.IsError()) {
        return true;
    }
    // The document reports the parse error itself, as after a plain Parse: parsing again up to where
    // the first pass stopped (the level past the limit, the start of the number) fails at that byte.
    const bool stopped = tooDeep || tooBig;
    document.Parse(text.data(), stopped ? result.Offset() : text.size());
    document.SetNull();
    if (error) {
        const nbjson::ParseErrorCode code = tooBig ? nbjson::kParseErrorNumberTooBig : result.Code();
        *error = (tooDeep ? "nested deeper than " + std::to_string(kMaxDepth) + " levels"
                          : std::string(nbjson::GetParseError_En(code))) +
                 " at byte " + std::to_string(result.Offset());
    }
    return false;
}

}  // namespace nimbo
