/*
 * Runs a cross-fade as a scene that holds both of its scenes by reference rather than as children,
 * so visit has to draw them itself.
 */
#include "engine/scene/FadeTransition.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

FadeTransition* FadeTransition::create(float duration, Scene* incoming, Scene* outgoing) {
    auto* transition = new (std::nothrow) FadeTransition();
    if (!transition || !transition->Scene::init()) {
        delete transition;
        return nullptr;
    }
    transition->duration_ = duration;
    transition->incoming_ = incoming;
    transition->outgoing_ = outgoing;
    transition->autorelease();
    return transition;
}

bool FadeTransition::isFinished() const {
    // The clock sums many float steps and may stop a hair short of the duration, so the tolerance
    // lets it count as finished.
    return clock_ >= static_cast<double>(duration_) - Scheduler::kTimeEpsilon;
}

void FadeTransition::visit() {
    if (outgoing_) {
        outgoing_->visit();
    }
    if (incoming_) {
        incoming_->visit();
    }
    Node::visit();
}

void FadeTransition::childAdded(Node* child) {
    Log::warning("a %s was added to the running scene during a cross-fade; it goes when the fade ends",
                 child->kindName());
}

}  // namespace engine
