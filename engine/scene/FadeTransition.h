#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

namespace engine {

// The running scene during a cross-fade: it draws the outgoing scene, then the incoming one, whose
// actions and timers run from the start of the fade. The director finishes it when its clock reaches
// the duration.
class FadeTransition : public Scene {
public:
    FadeTransition() = default;
    static FadeTransition* create(float duration, Scene* incoming, Scene* outgoing);
    const char* kindName() const override { return "FadeTransition"; }

    Scene* getIncomingScene() const { return incoming_.get(); }
    Scene* getOutgoingScene() const { return outgoing_.get(); }
    float getDuration() const { return duration_; }
    double getClock() const { return clock_; }
    void advance(float dt) { clock_ += dt; }
    bool isFinished() const;
    void visit() override;

protected:
    void childAdded(Node* child) override;

private:
    RefPtr<Scene> incoming_;
    RefPtr<Scene> outgoing_;
    float duration_ = 0.0f;
    double clock_ = 0.0;
};

}  // namespace engine
