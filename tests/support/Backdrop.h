#pragma once

#include "engine/events/Input.h"
#include "engine/scene/Layer.h"

namespace testsupport {

// A window-sized layer behind everything that claims any touch reaching it: what a cover or a modal
// layer lets through lands here.
class Backdrop : public engine::Layer {
public:
    // Added to the parent at z-order -1.
    static Backdrop* addTo(engine::Node* parent) {
        auto* backdrop = new Backdrop();
        backdrop->init();
        backdrop->autorelease();
        backdrop->setTouchEnabled(true);
        parent->addChild(backdrop, -1);
        return backdrop;
    }
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    // Whether the first claimer of the touch was that node.
    static bool claimedBy(const engine::Input::Report& report, const engine::Node* node) {
        return !report.claimerNodes.empty() && report.claimerNodes.front() == node;
    }
};

}  // namespace testsupport
