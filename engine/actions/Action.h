#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Base of every action. The action manager binds an action to its target at once
// (startWithTarget), steps it every frame and calls stop exactly once when it ends or is stopped.
class Action : public Ref {
public:
    Action() = default;
    static constexpr int kInvalidTag = -1;

    // An unbound copy (autoreleased). Custom actions override it; the engine clones through it.
    virtual Action* clone() const = 0;
    // The reversed action (autoreleased), or nothing for kinds that have no reverse.
    virtual Action* reverse() const;
    virtual bool isDone() const;
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt);
    // t runs from 0 to 1.
    virtual void update(float t);
    // A short kind name for tests and the text view ("MoveTo", "Sequence" ...).
    virtual const char* kind() const { return "Action"; }

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // Set by stop(); composites check it so that the rest of a stopped action does not run.
    bool isStopped() const { return stopped_; }

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;

private:
    int tag_ = kInvalidTag;
    bool stopped_ = false;
};

}  // namespace engine
