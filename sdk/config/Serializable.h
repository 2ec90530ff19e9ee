#pragma once

#include <string>

namespace nimbo {

// The root of every SDK record (configuration, request bodies, responses, promoted apps, statistics).
// Records are plain values: copied and moved member by member, never deleted through this base.
class Serializable {
public:
    Serializable() = default;
    Serializable(const Serializable&) = default;
    Serializable(Serializable&&) = default;
    Serializable& operator=(const Serializable&) = default;
    Serializable& operator=(Serializable&&) = default;
    virtual ~Serializable() = default;

    // The record's compact JSON text, or "" (a record that is never written, or a failed write).
    virtual std::string serialize() const;
    // Reads the record from JSON text. False once an error has been reported; the fields read before
    // the failure keep their new values. A record that reads nothing accepts any text.
    virtual bool deserialize(const std::string& text);
};

}  // namespace nimbo
