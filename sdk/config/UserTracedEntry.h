#pragma once

#include <string>

#include "sdk/config/FieldTable.h"
#include "sdk/config/RecordText.h"
#include "sdk/config/Serializable.h"

namespace nimbo {

// What the two kinds of entry of a user's ad trace share: a time and a count, and the JSON form of
// the entry's field table, written as one object and read with every mandatory member.
template <typename Entry>
class UserTracedEntry : public Serializable {
public:
    std::string serialize() const override { return Entry::fields().serialize(entry()); }
    bool deserialize(const std::string& text) override {
        return Entry::fields().parseAndRead(static_cast<Entry&>(*this), text);
    }

    virtual int getTime() const { return time_; }
    virtual void setTime(int value) { time_ = value; }
    virtual int getCount() const { return count_; }
    virtual void setCount(int value) { count_ = value; }

    // Writes the entry as one object into an open writer; false when a write failed.
    bool write(JsonWriter& writer) const { return Entry::fields().writeObject(entry(), writer); }

protected:
    int time_ = 0;
    int count_ = 1;

private:
    const Entry& entry() const { return static_cast<const Entry&>(*this); }
};

}  // namespace nimbo
