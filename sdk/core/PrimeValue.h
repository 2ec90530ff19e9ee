#pragma once

#include <string>

namespace nimbo {

// A tagged scalar (boolean, integer, real or text) carried as a statistics parameter. Not shared
// between threads.
class PrimeValue {
public:
    enum Type : int { None = 0, Bool = 1, Int = 2, Double = 3, String = 4 };

    PrimeValue() = default;
    PrimeValue(bool value);                // NOLINT(google-explicit-constructor)
    PrimeValue(int value);                 // NOLINT(google-explicit-constructor)
    PrimeValue(double value);              // NOLINT(google-explicit-constructor)
    PrimeValue(const char* value);         // NOLINT(google-explicit-constructor)
    PrimeValue(const std::string& value);  // NOLINT(google-explicit-constructor)
    PrimeValue(const PrimeValue& other);
    virtual ~PrimeValue() = default;

    PrimeValue& operator=(bool value);
    PrimeValue& operator=(int value);
    PrimeValue& operator=(double value);
    PrimeValue& operator=(const char* value);
    PrimeValue& operator=(const std::string& value);
    PrimeValue& operator=(const PrimeValue& other);

    void setBool(bool value);
    void setInt(int value);
    void setDouble(double value);
    void setString(const std::string& value);
    void setObject(const PrimeValue& other);
    void freeMemory();

    bool isBool() const { return type_ == Bool; }
    bool isInt() const { return type_ == Int; }
    bool isDouble() const { return type_ == Double; }
    bool isString() const { return type_ == String; }
    int getType() const { return type_; }

    bool getBool() const;
    // A real is truncated toward zero and saturates at the int range (NaN gives 0).
    int getInt() const;
    double getDouble() const;
    // Valid until the value changes or is destroyed.
    const char* getString() const;

private:
    int type_ = None;
    bool bool_ = false;
    int int_ = 0;
    double double_ = 0.0;
    std::string text_;
    // The formatted text of a number, kept alongside it for `getString`.
    mutable std::string formatted_;
};

}  // namespace nimbo
