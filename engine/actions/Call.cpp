#include "engine/actions/Call.h"

#include "engine/base/Create.h"

namespace engine {

Call* Call::create(std::function<void()> function) {
    return createObject<Call>(std::move(function));
}

bool Call::init(std::function<void()> function) {
    function_ = std::move(function);
    return true;
}

Call* Call::clone() const {
    return create(function_);
}

void Call::update(float /*t*/) {
    if (function_) {
        // Copy: the call may destroy this action's owner.
        auto function = function_;
        function();
    }
}

}  // namespace engine
