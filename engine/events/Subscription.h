#pragma once

#include <functional>
#include <utility>

namespace engine {

// One registered listener (a notification observer, an event listener of the game), removed when
// the subscription goes: destroyed, reset or assigned over. A screen keeps it as a member, or hands it
// to Node::keepUntilExit to end it when the screen leaves the scene, so a callback that captured the
// screen is never called after the screen has gone.
class Subscription {
public:
    Subscription() = default;
    // `cancel` removes the listener; it runs once at most.
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset() {
        if (std::function<void()> cancel = std::exchange(cancel_, nullptr)) {
            cancel();
        }
    }
    bool isActive() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

}  // namespace engine
