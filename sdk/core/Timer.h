#pragma once

namespace nimbo {

class Schedule;

// Base of a named timer of the SDK loop. Its fields are read and written only under the
// scheduler's timer lock; -1 elapsed means that no tick has started the timer yet. The elapsed time
// is kept in double precision: in single precision, once it held about 2^24 intervals, taking one
// interval away no longer changed it.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void trigger(float step) = 0;
    virtual void cancel() = 0;

protected:
    friend class Schedule;

    Schedule* schedule_ = nullptr;
    double elapsed_ = -1.0;
    float interval_ = 0.0f;
    // Set when the timer leaves the list: a removed timer never fires again, not even later in the
    // tick whose snapshot still holds it.
    bool cancelled_ = false;
};

}  // namespace nimbo
