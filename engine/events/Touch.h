#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {

// One touch: locations in world (design) units, origin at the bottom left; the view location has its
// origin at the top left.
class Touch : public Ref {
public:
    Touch(int id, const Vec2& location)
        : id_(id), location_(location), start_(location), previous_(location) {}

    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getDelta() const { return location_ - previous_; }
    Vec2 getLocationInView() const;
    Vec2 getStartLocationInView() const;

    void moveTo(const Vec2& location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_;
    Vec2 location_;
    Vec2 start_;
    Vec2 previous_;
};

}  // namespace engine
