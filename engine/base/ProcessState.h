#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// The one owner of process-wide state. Every singleton, cached document, live-instance pointer,
// callback registry and recorder registers here, beside its own definition, how to put itself back
// as a fresh process would meet it:
//
//     namespace {
//     const bool kRegistered = engine::ProcessState::add("GameModel", engine::ProcessState::Stage::Managers,
//                                                        [] { delete std::exchange(GameModel::instance,
//                                                        nullptr); });
//     }
//
// A test program runs many cases in one process; its fixtures call reset() so that each case meets
// the process as a process of its own would. The product never calls it: on a device a fresh start
// is a fresh process. Engine thread only, like the state it resets.
class ProcessState {
public:
    // Resets run stage by stage; within a stage, the latest registered first.
    enum class Stage {
        // The director's scenes and the nodes on them: they leave while every manager their exit
        // hooks and destructors reach is still there.
        Scenes,
        // Managers, caches and live-instance pointers; a manager that goes ends what it subscribed.
        Managers,
        // Where others hand in callbacks (listeners, observers, timers, events). They are reset after
        // the managers, so that what is still registered when the managers have gone was left there
        // by a test case, which `leftovers()` names.
        Registries,
        // The engine's services and caches (files, textures, sounds, the store, chance), which the
        // resets before may still use.
        Services,
        // Logs and recorders, last, so that what the other resets wrote goes too.
        Records,
    };
    // Appends a line per callback still registered, naming it.
    using Inspect = std::function<void(std::vector<std::string>& lines)>;

    // Returns true, so that a namespace-scope constant can hold the registration.
    static bool add(const char* name, Stage stage, std::function<void()> reset, Inspect live = nullptr);

    // Runs the resets of the stages from `first` to `last`, draining the autorelease pool after each.
    static void reset(Stage first = Stage::Scenes, Stage last = Stage::Records);
    // What the registries hold now, a line each, prefixed with the registry's name.
    static std::vector<std::string> leftovers();
    // The names registered, in the order reset() runs them.
    static std::vector<std::string> names();
};

// Ends the engine timers and per-frame update of a target.
void unscheduleEverythingOf(const void* target);

// The usual shape of a singleton: one T for the process, made on first use and deleted (an engine
// object: released) by the reset of its stage, with the timers it scheduled on itself. Only for objects of
// static storage duration, whose pointer is null before any constructor runs, so that a use from another
// static initialiser is safe:
//
//     namespace {
//     engine::ProcessInstance<AudioPlayer> gInstance("engine::AudioPlayer",
//     engine::ProcessState::Stage::Services);
//     }
//     AudioPlayer* AudioPlayer::getInstance() { return gInstance.get([] { return new AudioPlayer(); }); }
template <typename T>
class ProcessInstance {
public:
    explicit ProcessInstance(const char* name, ProcessState::Stage stage = ProcessState::Stage::Managers) {
        ProcessState::add(name, stage, [this] {
            if (T* instance = std::exchange(instance_, nullptr)) {
                // What it scheduled on itself goes with it.
                unscheduleEverythingOf(instance);
                if constexpr (std::is_base_of_v<Ref, T>) {
                    instance->release();
                } else {
                    delete instance;
                }
            }
        });
    }
    ProcessInstance(const ProcessInstance&) = delete;
    ProcessInstance& operator=(const ProcessInstance&) = delete;

    // `make` is called inside the class's own getInstance, which may reach its private constructor.
    template <typename Make>
    T* get(Make make) {
        if (!instance_) {
            instance_ = make();
        }
        return instance_;
    }
    // The instance, or null while none is made.
    T* peek() const { return instance_; }

private:
    T* instance_;  // no initialiser: see above
};

// The readable name of a callable's or an object's type (a lambda's names the function it was
// written in), for the lines of leftovers().
std::string typeName(const std::type_info& type);

template <typename Signature>
std::string callableName(const std::function<Signature>& function) {
    return function ? typeName(function.target_type()) : "(empty)";
}

}  // namespace engine
