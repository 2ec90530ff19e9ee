#pragma once

#include <functional>
#include <string>
#include <vector>

namespace nimbo {

// The SDK's owner of process-wide state: every singleton, cache and recorder of the SDK registers
// here, beside its own definition, how to put itself back as a fresh process would meet it. The SDK
// sees nothing of the engine, so it keeps a registry of its own; whoever runs the SDK inside a bigger
// process (the game's tests) resets it with the rest. The product never calls reset(): on a device a
// fresh start is a fresh process.
//
// A reset runs while no SDK thread is at work for the case before (its requests answered, its worker
// drained); the objects that threads reach at any time (the loop, the worker, the HTTP client) keep
// themselves and forget only what the case gave them.
class ProcessState {
public:
    // Resets run stage by stage; within a stage, the latest registered first.
    enum class Stage {
        // Managers and caches.
        Managers,
        // Where others hand in callbacks (the loop's timers and posted work, listeners), after the
        // managers, so that what is still there was left by a test case (`leftovers()`).
        Registries,
        // Recorders, last.
        Records,
    };
    using Inspect = std::function<void(std::vector<std::string>& lines)>;

    // Returns true, so that a namespace-scope constant can hold the registration.
    static bool add(const char* name, Stage stage, std::function<void()> reset, Inspect live = nullptr);
    static void reset(Stage first = Stage::Managers, Stage last = Stage::Records);
    // What the registries hold now, a line each, prefixed with the registry's name.
    static std::vector<std::string> leftovers();
};

}  // namespace nimbo
