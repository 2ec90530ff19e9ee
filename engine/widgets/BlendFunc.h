#pragma once

namespace engine {

// A blend function as two GL constants (source, destination). Headless: stored so tests can read it.
struct BlendFunc {
    unsigned src = 1;    // one
    unsigned dst = 771;  // one minus source alpha

    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }
};

}  // namespace engine
