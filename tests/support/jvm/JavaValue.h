#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace jvm {

// A Java value as the stand-ins record it or a test passes it: null, boolean, integer (int or long),
// float or double (compared by their raw bits), string (its exact UTF-16 units), or an array.
class JavaValue {
public:
    enum class Kind { Null, Bool, Int, Float, Double, String, Array, Object };

    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(bool b) : kind_(Kind::Bool), int_(b ? 1 : 0) {}
    JavaValue(int i) : kind_(Kind::Int), int_(i) {}
    JavaValue(long i) : kind_(Kind::Int), int_(i) {}
    JavaValue(long long i) : kind_(Kind::Int), int_(static_cast<std::int64_t>(i)) {}
    JavaValue(float f);
    JavaValue(double d);
    JavaValue(const char* utf8);
    JavaValue(const std::string& utf8);
    static JavaValue units(std::u16string units);
    static JavaValue array(std::vector<JavaValue> items);
    static JavaValue object(std::string className);

    static JavaValue fromJson(const rapidjson::Value& v);
    std::string toJson() const;

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool asBool() const { return int_ != 0; }
    std::int64_t asInt() const { return int_; }
    float asFloat() const;
    double asDouble() const;
    const std::u16string& units() const { return units_; }
    // The text as UTF-8 (unpaired surrogates as U+FFFD).
    std::string text() const;
    const std::vector<JavaValue>& items() const { return items_; }

    bool operator==(const JavaValue& other) const;
    bool operator!=(const JavaValue& other) const { return !(*this == other); }

private:
    void writeJson(std::string& out) const;

    Kind kind_ = Kind::Null;
    std::int64_t int_ = 0;  // also the raw bits of a float or double
    std::u16string units_;
    std::vector<JavaValue> items_;
    std::string className_;
};

using JavaArgs = std::vector<JavaValue>;

void PrintTo(const JavaValue& v, std::ostream* os);
std::ostream& operator<<(std::ostream& os, const JavaValue& v);

}  // namespace jvm
