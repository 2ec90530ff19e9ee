#pragma once

#include "engine/scene/Node.h"

namespace engine {
class MenuItem;
class Ref;
}  // namespace engine

// The more-games button: pulsing every 2 s, shown exactly while the promotion has apps to offer (asked
// every 0.5 s); a tap opens the more-games view and hides it.
class ZTMoreAppsSprite : public engine::Node {
public:
    ZTMoreAppsSprite() = default;

    static ZTMoreAppsSprite* create();
    bool init() override;
    const char* kindName() const override { return "ZTMoreAppsSprite"; }
    // The button's size.
    const engine::Size& getContentSize() const override;

    void toMore(engine::Ref* sender);

private:
    engine::MenuItem* item_ = nullptr;
};
