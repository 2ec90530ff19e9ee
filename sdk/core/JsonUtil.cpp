#include "sdk/core/JsonUtil.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <stdexcept>

#include <rapidjson/pointer.h>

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
    document.Parse(text.c_str(), text.size());
    return !document.HasParseError();
}

}  // namespace nimbo
