#pragma once

#include <functional>
#include <string>

#include "eventEx.h"

// The system share sheet of the Java side (class UnityShare) and its result event.
class QXShare {
public:
    // True when the share was completed.
    static eventEx<std::function<void(bool)>> sEventShare;

    static void onShareResult(bool completed);
    // The rectangle and the flag have no use on this platform.
    static void viaOS(const std::string& text, const std::string& link, const std::string& third, float x,
                      float y, float width, float height, bool flag);
};
