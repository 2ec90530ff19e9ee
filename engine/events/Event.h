#pragma once

namespace engine {

// What a listener receives beside its own arguments; subclasses carry the event's data.
class Event {
public:
    enum class Type { Touch, Keyboard, Custom, Acceleration };

    explicit Event(Type type) : type_(type) {}
    virtual ~Event() = default;
    Type getType() const { return type_; }

private:
    Type type_;
};

}  // namespace engine
