#pragma once

namespace nimbo {

class Schedule;

// Base of a named timer of the SDK loop. Its fields are read and written only under the
// scheduler's timer lock; -1 elapsed means that no tick has started the timer yet.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void trigger(float step) = 0;
    virtual void cancel() = 0;

protected:
    friend class Schedule;

    Schedule* schedule_ = nullptr;
    float elapsed_ = -1.0f;
    float interval_ = 0.0f;
    // Set when the timer leaves the list: a removed timer never fires again, not even later in the
    // tick whose snapshot still holds it.
    bool cancelled_ = false;
};

}  // namespace nimbo
