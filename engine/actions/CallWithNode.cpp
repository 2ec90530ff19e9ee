/*
 * Hands the bound target to a stored function when the instant-action base fires; an empty
 * function is skipped.
 */
#include "engine/actions/CallWithNode.h"

#include "engine/base/Create.h"

namespace engine {

CallWithNode* CallWithNode::create(std::function<void(Node*)> function) {
    return createObject<CallWithNode>(std::move(function));
}

bool CallWithNode::init(std::function<void(Node*)> function) {
    function_ = std::move(function);
    return true;
}

CallWithNode* CallWithNode::clone() const {
    return create(function_);
}

void CallWithNode::update(float /*t*/) {
    if (function_) {
        // The local copy stays valid even if the call destroys this action.
        auto function = function_;
        function(target_);
    }
}

}  // namespace engine
