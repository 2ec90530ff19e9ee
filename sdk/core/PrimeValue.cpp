#include "sdk/core/PrimeValue.h"

#include <climits>
#include <cmath>
#include <cstdio>

namespace nimbo {

PrimeValue::PrimeValue(bool value) {
    setBool(value);
}

PrimeValue::PrimeValue(int value) {
    setInt(value);
}

PrimeValue::PrimeValue(double value) {
    setDouble(value);
}

PrimeValue::PrimeValue(const char* value) {
    setString(value ? value : "");
}

PrimeValue::PrimeValue(const std::string& value) {
    setString(value);
}

PrimeValue::PrimeValue(const PrimeValue& other) {
    setObject(other);
}

PrimeValue& PrimeValue::operator=(bool value) {
    setBool(value);
    return *this;
}

PrimeValue& PrimeValue::operator=(int value) {
    setInt(value);
    return *this;
}

PrimeValue& PrimeValue::operator=(double value) {
    setDouble(value);
    return *this;
}

PrimeValue& PrimeValue::operator=(const char* value) {
    setString(value ? value : "");
    return *this;
}

PrimeValue& PrimeValue::operator=(const std::string& value) {
    setString(value);
    return *this;
}

PrimeValue& PrimeValue::operator=(const PrimeValue& other) {
    setObject(other);
    return *this;
}

void PrimeValue::setBool(bool value) {
    if (type_ == Bool && bool_ == value) {
        return;
    }
    freeMemory();
    type_ = Bool;
    bool_ = value;
}

void PrimeValue::setInt(int value) {
    if (type_ == Int && int_ == value) {
        return;
    }
    freeMemory();
    type_ = Int;
    int_ = value;
}

void PrimeValue::setDouble(double value) {
    if (type_ == Double && double_ == value) {
        return;
    }
    freeMemory();
    type_ = Double;
    double_ = value;
}

void PrimeValue::setString(const std::string& value) {
    if (type_ == String && text_ == value) {
        return;
    }
    freeMemory();
    type_ = String;
    text_ = value;
}

void PrimeValue::setObject(const PrimeValue& other) {
    if (&other == this) {
        return;
    }
    switch (other.type_) {
        case Bool:
            setBool(other.bool_);
            break;
        case Int:
            setInt(other.int_);
            break;
        case Double:
            setDouble(other.double_);
            break;
        case String:
            setString(other.text_);
            break;
        default:
            freeMemory();
            type_ = None;
            break;
    }
}

void PrimeValue::freeMemory() {
    bool_ = false;
    int_ = 0;
    double_ = 0.0;
    std::string().swap(text_);
    std::string().swap(formatted_);
}

bool PrimeValue::getBool() const {
    switch (type_) {
        case Bool:
            return bool_;
        case Int:
            return int_ == 1;
        default:
            return false;
    }
}

int PrimeValue::getInt() const {
    switch (type_) {
        case Int:
            return int_;
        case Double: {
            if (std::isnan(double_)) {
                return 0;
            }
            const double truncated = std::trunc(double_);
            if (truncated <= static_cast<double>(INT_MIN)) {
                return INT_MIN;
            }
            if (truncated >= static_cast<double>(INT_MAX)) {
                return INT_MAX;
            }
            return static_cast<int>(truncated);
        }
        default:
            return 0;
    }
}

double PrimeValue::getDouble() const {
    switch (type_) {
        case Double:
            return double_;
        case Int:
            return static_cast<double>(int_);
        default:
            return 0.0;
    }
}

const char* PrimeValue::getString() const {
    char buffer[16];
    switch (type_) {
        case Bool:
            return bool_ ? "true" : "false";
        case Int:
            std::snprintf(buffer, sizeof buffer, "%d", int_);
            formatted_ = buffer;
            return formatted_.c_str();
        case Double: {
            // "%f" of a large real needs more than any fixed buffer; ask for the length first.
            const int length = std::snprintf(nullptr, 0, "%f", double_);
            formatted_.assign(length > 0 ? static_cast<size_t>(length) : 0, '\0');
            if (length > 0) {
                std::snprintf(formatted_.data(), formatted_.size() + 1, "%f", double_);
            }
            return formatted_.c_str();
        }
        case String:
            return text_.c_str();
        default:
            return "";
    }
}

}  // namespace nimbo
