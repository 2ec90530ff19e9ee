#pragma once

#include <jni.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "bridge/JavaBoundary.h"
#include "engine/platform/JniUtil.h"

namespace bridge {

// One call of a wrapper into a Java static method, from lookup to clean-up. The generated wrappers
// (tools/gen_java_boundary.py) are written on it: construct it (the lookup), test it, make the text
// arguments with text(), then call with the result kind of the method. A failed lookup writes the
// wrapper's line to the engine log; a Java exception is cleared and turned into the fallback; every
// local reference made for the call is deleted when it ends. Engine thread, nothing kept between calls.
class WrapperCall {
public:
    // Room for the texts of the wrapper with the most, from the boundary table.
    static constexpr size_t kMaxTexts = java::kMostTextArguments;

    // failureLog: the line for a failed lookup, or nullptr for a silent wrapper.
    WrapperCall(const java::StaticMethod& method, const char* failureLog);
    WrapperCall(const WrapperCall&) = delete;
    WrapperCall& operator=(const WrapperCall&) = delete;

    explicit operator bool() const { return found_; }

    // A new Java string of the UTF-8 text, deleted with the call; a null text passes a Java null.
    jstring text(const char* utf8);

    void callVoid(const jvalue* args);
    bool callBoolean(const jvalue* args, bool fallback);
    int callInt(const jvalue* args, int fallback);
    std::int64_t callLong(const jvalue* args, std::int64_t fallback);
    float callFloat(const jvalue* args, float fallback);
    double callDouble(const jvalue* args, double fallback);
    std::string callString(const jvalue* args, const char* fallback);

private:
    // False when an argument could not be made (the JVM is out of memory): the call is then skipped.
    bool argumentsReady();
    // Clears a Java exception the call raised; true when there was one.
    bool threw();

    engine::JniMethodInfo info_;
    bool found_ = false;
    bool badArgument_ = false;
    std::array<engine::JniLocalRef<jstring>, kMaxTexts> texts_;
    size_t textCount_ = 0;
};

}  // namespace bridge
