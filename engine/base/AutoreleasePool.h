#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Objects handed over with autorelease(); the director drains the pool at the end of every frame, and
// the pool drains itself once more when the process exits, so nothing it holds is lost.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void add(Ref* ref);
    void drain();
    bool contains(const Ref* ref) const;
    size_t size() const { return objects_.size(); }

private:
    AutoreleasePool() = default;
    ~AutoreleasePool() { drain(); }
    std::vector<Ref*> objects_;
};

}  // namespace engine
