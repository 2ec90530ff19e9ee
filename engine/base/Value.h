#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

// A variant value as read from a property-list file: nothing, a boolean, an integer, a real, a text
// (a byte string), a list or a string-keyed map. Numbers, booleans and numeric texts convert into each
// other on reading; lists and maps read as empty from any other kind.
class Value {
public:
    enum class Type { Null, Boolean, Integer, Real, String, Vector, Map };

    Value() = default;
    explicit Value(bool b) : data_(b) {}
    Value(int i) : data_(static_cast<int64_t>(i)) {}
    Value(int64_t i) : data_(i) {}
    Value(double d) : data_(d) {}
    Value(const char* s) : data_(std::string(s)) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(ValueVector v);
    Value(ValueMap m);

    Value(const Value& other);
    Value& operator=(const Value& other);
    // A value moved from reads as null.
    Value(Value&& other) noexcept;
    Value& operator=(Value&& other) noexcept;
    // Frees a list or map of any depth without recursion: a property list nested a few hundred
    // thousand levels deep must not run the stack out when it goes.
    ~Value();

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }

    bool toBool() const;
    // Integers saturate at the int range; reals are truncated toward zero, NaN gives 0.
    int toInt() const;
    int64_t toInt64() const;
    float toFloat() const;
    double toDouble() const;
    std::string toString() const;
    const ValueVector& vector() const;
    const ValueMap& map() const;

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

private:
    // Moves the lists and maps this value holds directly to `out`.
    void takeNested(std::vector<Value>& out);

    std::variant<std::monostate, bool, int64_t, double, std::string, std::unique_ptr<ValueVector>,
                 std::unique_ptr<ValueMap>>
        data_;
};

}  // namespace engine
