/*
 * Holds one Java argument or result as a tagged value and carries it to and from JSON without
 * losing bits. Numbers share a single 64-bit integer field, in which floats and doubles are kept
 * as their raw bits; strings are kept as UTF-16 units. Plain JSON covers what it can express, and
 * small tagged objects such as {"f": bits} carry the rest. writeJson() and fromJson() must agree
 * on those tags, and so must the Java side that exchanges this text. Equality and printing work on
 * the same fields.
 */
#include "tests/support/jvm/JavaValue.h"

#include <cstdio>
#include <cstring>

#include "engine/platform/JniUtil.h"

namespace jvm {
namespace {

// True when some surrogate has no partner: D800 followed by "b" is one, D83D followed by DE00 is
// not.
bool hasLoneSurrogate(const std::u16string& s) {
    for (size_t i = 0; i < s.size(); ++i) {
        char16_t u = s[i];
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
                // Steps over the low half, which would otherwise be taken for a lone one on the
                // next turn.
                ++i;
                continue;
            }
            return true;
        }
        if (u >= 0xDC00 && u <= 0xDFFF) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Stores the bits, zero-extended to 64, rather than the number: 1.0f is kept as 1065353216.
// Reading back is exact, NaN included.
JavaValue::JavaValue(float f) : kind_(Kind::Float) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    int_ = bits;
}

JavaValue::JavaValue(double d) : kind_(Kind::Double) {
    std::memcpy(&int_, &d, sizeof int_);
}

// A null pointer leaves the value as default construction made it, so it stays distinct from an
// empty string.
JavaValue::JavaValue(const char* utf8) {
    if (utf8 != nullptr) {
        kind_ = Kind::String;
        units_ = engine::JniUtil::toUtf16(utf8);
    }
}

JavaValue::JavaValue(const std::string& utf8) : kind_(Kind::String), units_(engine::JniUtil::toUtf16(utf8)) {}

JavaValue JavaValue::units(std::u16string units) {
    JavaValue v;
    v.kind_ = Kind::String;
    v.units_ = std::move(units);
    return v;
}

JavaValue JavaValue::array(std::vector<JavaValue> items) {
    JavaValue v;
    v.kind_ = Kind::Array;
    v.items_ = std::move(items);
    return v;
}

JavaValue JavaValue::object(std::string className) {
    JavaValue v;
    v.kind_ = Kind::Object;
    v.className_ = std::move(className);
    return v;
}

// Takes the low 32 bits back as a float. This has meaning only for a value of kind Float; other
// kinds are not converted.
float JavaValue::asFloat() const {
    auto bits = static_cast<std::uint32_t>(int_);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

double JavaValue::asDouble() const {
    double d;
    std::memcpy(&d, &int_, sizeof d);
    return d;
}

std::string JavaValue::text() const {
    return engine::JniUtil::encodeUtf8(units_);
}

// The order of the tests matters: whole numbers are tried before the general number case, so 7
// becomes an integer and 1.5 a double. An object with no known tag falls through to the default
// value at the end.
JavaValue JavaValue::fromJson(const rapidjson::Value& v) {
    if (v.IsNull()) {
        return JavaValue();
    }
    if (v.IsBool()) {
        return JavaValue(v.GetBool());
    }
    if (v.IsInt64()) {
        return JavaValue(static_cast<long long>(v.GetInt64()));
    }
    if (v.IsString()) {
        // The length is passed so that a nul inside the text does not cut it short.
        return JavaValue(std::string(v.GetString(), v.GetStringLength()));
    }
    if (v.IsArray()) {
        std::vector<JavaValue> items;
        for (const auto& item : v.GetArray()) {
            items.push_back(fromJson(item));
        }
        return array(std::move(items));
    }
    if (v.IsObject()) {
        if (v.HasMember("f") && v["f"].IsInt64()) {
            JavaValue out;
            out.kind_ = Kind::Float;
            // Narrowing to 32 unsigned bits matches the float constructor. Bits sent as a signed
            // int, such as -1082130432 for -1.0f, become 3212836864, and the two values then
            // compare equal.
            out.int_ = static_cast<std::uint32_t>(v["f"].GetInt64());
            return out;
        }
        if (v.HasMember("d") && v["d"].IsInt64()) {
            JavaValue out;
            out.kind_ = Kind::Double;
            out.int_ = v["d"].GetInt64();
            return out;
        }
        if (v.HasMember("u16") && v["u16"].IsArray()) {
            std::u16string u;
            for (const auto& unit : v["u16"].GetArray()) {
                u.push_back(static_cast<char16_t>(unit.GetInt()));
            }
            return units(std::move(u));
        }
        if (v.HasMember("object") && v["object"].IsString()) {
            return object(v["object"].GetString());
        }
    }
    // Reached by fractions and by whole numbers too large for 64 signed bits, which may lose
    // precision as doubles.
    if (v.IsNumber()) {
        return JavaValue(v.GetDouble());
    }
    return JavaValue();
}

// Appends to out, so nested arrays build one text. An object is written as null: its class name
// does not survive a round trip.
void JavaValue::writeJson(std::string& out) const {
    char buf[64];
    switch (kind_) {
        case Kind::Null:
        case Kind::Object:
            out += "null";
            return;
        case Kind::Bool:
            out += int_ ? "true" : "false";
            return;
        case Kind::Int:
            std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(int_));
            out += buf;
            return;
        case Kind::Float:
            std::snprintf(buf, sizeof buf, "{\"f\":%lld}", static_cast<long long>(int_));
            out += buf;
            return;
        case Kind::Double:
            std::snprintf(buf, sizeof buf, "{\"d\":%lld}", static_cast<long long>(int_));
            out += buf;
            return;
        case Kind::String:
            // An escaped lone surrogate is refused by strict JSON parsers, RapidJSON among them,
            // so the whole string goes as numbers: D800 and "b" give {"u16":[55296,98]}.
            if (hasLoneSurrogate(units_)) {
                out += "{\"u16\":[";
                for (size_t i = 0; i < units_.size(); ++i) {
                    std::snprintf(buf, sizeof buf, "%s%u", i ? "," : "", static_cast<unsigned>(units_[i]));
                    out += buf;
                }
                out += "]}";
                return;
            }
            out += '"';
            for (char16_t u : units_) {
                if (u == '"' || u == '\\') {
                    out += '\\';
                    out += static_cast<char>(u);
                } else if (u < 0x20 || u > 0x7E) {
                    // Keeps the output plain ASCII. A surrogate pair becomes two escapes, which a
                    // JSON parser joins again.
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(u));
                    out += buf;
                } else {
                    out += static_cast<char>(u);
                }
            }
            out += '"';
            return;
        case Kind::Array:
            out += '[';
            for (size_t i = 0; i < items_.size(); ++i) {
                if (i) {
                    out += ',';
                }
                items_[i].writeJson(out);
            }
            out += ']';
            return;
    }
}

std::string JavaValue::toJson() const {
    std::string out;
    writeJson(out);
    return out;
}

// Kinds must match, so the integer 1 is not equal to true. Floats and doubles compare by bits: a
// NaN equals one with the same bits, while 0.0 and -0.0 differ.
bool JavaValue::operator==(const JavaValue& other) const {
    return kind_ == other.kind_ && int_ == other.int_ && units_ == other.units_ && items_ == other.items_ &&
           className_ == other.className_;
}

// GoogleTest finds this by its name and uses it to show values in failure messages.
void PrintTo(const JavaValue& v, std::ostream* os) {
    *os << v;
}

// Floats and doubles print as numbers here, as their JSON would show only bits; inside an array
// they still appear in that form. Objects get a mark of their own so they are not mistaken for
// null.
std::ostream& operator<<(std::ostream& os, const JavaValue& v) {
    switch (v.kind()) {
        case JavaValue::Kind::Float:
            return os << v.asFloat() << "f";
        case JavaValue::Kind::Double:
            return os << v.asDouble();
        case JavaValue::Kind::Object:
            return os << "<object>";
        default:
            return os << v.toJson();
    }
}

}  // namespace jvm
