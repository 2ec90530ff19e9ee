#pragma once

namespace nimbo {

// The SDK's singleton base: `T::getInstance()` gives the one T, a function-local static created on
// first use from any thread and destroyed at process exit. Objects that background threads still
// use at exit (the scheduler, the worker, the HTTP client) do not use this base: they are never
// destroyed.
template <typename T>
class Singleton {
public:
    static T* getInstance() {
        static T instance;
        return &instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace nimbo
