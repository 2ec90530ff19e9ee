/*
 * Implements a variant value: null, boolean, integer, real, text, or a list or map held through a
 * pointer it owns. Conversions do not report failure: a value that does not fit the request reads
 * as zero, false, empty text or a shared empty container. Copies are deep, and a move leaves its
 * source null. Destruction unpacks nested containers into a loop, so deep nesting does not deepen
 * the call stack.
 */
#include "engine/base/Value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace engine {
namespace {

const ValueVector& emptyVector() {
    // Allocated once and not destroyed, so references handed out by vector() stay usable during
    // process exit.
    static const ValueVector* empty = new ValueVector();
    return *empty;
}

const ValueMap& emptyMap() {
    static const ValueMap* empty = new ValueMap();
    return *empty;
}

// Casting a double that is out of range or NaN to an integer is undefined, so those cases are
// settled first. Anything else is cut towards zero: -2.9 gives -2.
int64_t saturate(double d) {
    if (std::isnan(d)) {
        return 0;
    }
    // This literal rounds to 2^63, one more than int64_t can hold, hence >= and not >.
    if (d >= 9223372036854775807.0) {
        return std::numeric_limits<int64_t>::max();
    }
    if (d <= -9223372036854775808.0) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(d);
}

// A text reads as a number only when it holds one whole (surrounding blanks allowed).
double parseNumber(const std::string& s) {
    size_t begin = s.find_first_not_of(" \t\r\n");
    size_t end = s.find_last_not_of(" \t\r\n");
    if (begin == std::string::npos) {
        return 0.0;
    }
    double d = 0.0;
    const char* first = s.data() + begin;
    const char* last = s.data() + end + 1;
    // from_chars does not accept a leading plus sign.
    if (*first == '+') {
        ++first;
    }
    auto [ptr, ec] = std::from_chars(first, last, d);
    // Parsing must reach the last non-blank character: " 12.5 " gives 12.5, while "12px" gives 0.
    // A number too large for a double, such as "1e999", also gives 0.
    return (ec == std::errc() && ptr == last) ? d : 0.0;
}

}  // namespace

Value::Value(ValueVector v) : data_(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap m) : data_(std::make_unique<ValueMap>(std::move(m))) {}

// A plain variant move would leave the source still typed as a list or map but with a null
// pointer, which vector() and map() would then dereference. The exchange makes it null instead.
Value::Value(Value&& other) noexcept : data_(std::exchange(other.data_, std::monostate())) {}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        // The order matters when the source sits inside this value, as in assigning a list its own
        // element: the source is emptied first, and the old contents are destroyed only at the end
        // of the block.
        auto taken = std::exchange(other.data_, std::monostate());
        Value old(std::move(*this));
        data_ = std::move(taken);
    }
    return *this;
}

// Uses a vector as an explicit stack. For [[1], [2, [3]]] it first collects [1] and [2, [3]];
// popping the second adds [3]. By the time a popped value is destroyed its nested containers have
// been moved out, so its own destructor finds nothing more to unpack.
Value::~Value() {
    std::vector<Value> nested;
    takeNested(nested);
    while (!nested.empty()) {
        Value next = std::move(nested.back());
        nested.pop_back();
        next.takeNested(nested);
    }
}

// Moves out only the direct children that are containers. Their slots stay behind as null, so the
// list or map keeps its size while it is being walked.
void Value::takeNested(std::vector<Value>& out) {
    auto take = [&out](Value& child) {
        if (child.type() == Type::Vector || child.type() == Type::Map) {
            out.push_back(std::move(child));
        }
    };
    if (auto* list = std::get_if<std::unique_ptr<ValueVector>>(&data_); list && *list) {
        for (Value& child : **list) {
            take(child);
        }
    } else if (auto* map = std::get_if<std::unique_ptr<ValueMap>>(&data_); map && *map) {
        for (auto& entry : **map) {
            take(entry.second);
        }
    }
}

Value::Value(const Value& other) {
    *this = other;
}

Value& Value::operator=(const Value& other) {
    if (this == &other) {
        return *this;
    }
    switch (other.type()) {
        case Type::Vector:
            // Elements are copied through this same operator, so nested containers are duplicated
            // at each depth. The copy is complete before the old contents are replaced; if it
            // throws, this value keeps what it had.
            data_ = std::make_unique<ValueVector>(other.vector());
            break;
        case Type::Map:
            data_ = std::make_unique<ValueMap>(other.map());
            break;
        case Type::Null:
            data_ = std::monostate();
            break;
        case Type::Boolean:
            data_ = std::get<bool>(other.data_);
            break;
        case Type::Integer:
            data_ = std::get<int64_t>(other.data_);
            break;
        case Type::Real:
            data_ = std::get<double>(other.data_);
            break;
        case Type::String:
            data_ = std::get<std::string>(other.data_);
            break;
    }
    return *this;
}

bool Value::toBool() const {
    switch (type()) {
        case Type::Boolean:
            return std::get<bool>(data_);
        case Type::Integer:
            return std::get<int64_t>(data_) != 0;
        case Type::Real:
            return std::get<double>(data_) != 0.0;
        case Type::String: {
            const std::string& s = std::get<std::string>(data_);
            // The word must match exactly: "True" reads as false. Numeric text counts when it is
            // not zero, so "2" is true and "0.0" false.
            return s == "true" || parseNumber(s) != 0.0;
        }
        default:
            return false;
    }
}

int64_t Value::toInt64() const {
    switch (type()) {
        case Type::Boolean:
            return std::get<bool>(data_) ? 1 : 0;
        case Type::Integer:
            return std::get<int64_t>(data_);
        case Type::Real:
            return saturate(std::get<double>(data_));
        case Type::String:
            // Text passes through a double, so "12.9" gives 12, and whole numbers beyond 2^53 may
            // be rounded.
            return saturate(parseNumber(std::get<std::string>(data_)));
        default:
            return 0;
    }
}

// Clamps where a bare cast would lose the high bits: with a 32-bit int, 3000000000 gives
// 2147483647.
int Value::toInt() const {
    int64_t i = toInt64();
    if (i > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (i < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(i);
}

double Value::toDouble() const {
    switch (type()) {
        case Type::Boolean:
            return std::get<bool>(data_) ? 1.0 : 0.0;
        case Type::Integer:
            return static_cast<double>(std::get<int64_t>(data_));
        case Type::Real:
            return std::get<double>(data_);
        case Type::String:
            return parseNumber(std::get<std::string>(data_));
        default:
            return 0.0;
    }
}

float Value::toFloat() const {
    return static_cast<float>(toDouble());
}

std::string Value::toString() const {
    switch (type()) {
        case Type::Boolean:
            return std::get<bool>(data_) ? "true" : "false";
        case Type::Integer:
            return std::to_string(std::get<int64_t>(data_));
        case Type::Real: {
            char buffer[32];
            // Seventeen significant digits are enough to read the same double back, at the price
            // of 0.1 printing as 0.10000000000000001. The longest result has 24 characters, so the
            // buffer does not cut it short.
            std::snprintf(buffer, sizeof buffer, "%.17g", std::get<double>(data_));
            return buffer;
        }
        case Type::String:
            return std::get<std::string>(data_);
        default:
            return std::string();
    }
}

// The reference points into this value and lasts until it is changed or destroyed. Any other type
// gives the shared empty list, so callers can loop without checking the type.
const ValueVector& Value::vector() const {
    return type() == Type::Vector ? *std::get<std::unique_ptr<ValueVector>>(data_) : emptyVector();
}

const ValueMap& Value::map() const {
    return type() == Type::Map ? *std::get<std::unique_ptr<ValueMap>>(data_) : emptyMap();
}

// Types are compared first and not converted: integer 1 differs from real 1.0. Lists and maps
// compare their elements through this same operator, and a NaN is unequal even to itself.
bool Value::operator==(const Value& other) const {
    if (type() != other.type()) {
        return false;
    }
    switch (type()) {
        case Type::Null:
            return true;
        case Type::Boolean:
            return std::get<bool>(data_) == std::get<bool>(other.data_);
        case Type::Integer:
            return std::get<int64_t>(data_) == std::get<int64_t>(other.data_);
        case Type::Real:
            return std::get<double>(data_) == std::get<double>(other.data_);
        case Type::String:
            return std::get<std::string>(data_) == std::get<std::string>(other.data_);
        case Type::Vector:
            return vector() == other.vector();
        case Type::Map:
            return map() == other.map();
    }
    return false;
}

}  // namespace engine
