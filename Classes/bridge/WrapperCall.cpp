/*
 * Carries one static Java call through lookup, arguments, invocation and exception handling. The
 * constructor fills info_, text() turns C strings into Java strings held in texts_, and the call
 * methods refuse to run once badArgument_ is set. None of the call methods tests found_ itself, so
 * the caller must test the object before using text() or a call. What Java throws never reaches
 * the caller as an exception, only as the fallback.
 */
#include "bridge/WrapperCall.h"

#include "engine/base/Log.h"

namespace bridge {

WrapperCall::WrapperCall(const java::StaticMethod& method, const char* failureLog) {
    found_ = engine::JniUtil::getStaticMethodInfo(info_, method.className, method.name, method.signature);
    if (!found_ && failureLog != nullptr) {
        engine::Log::print("%s", failureLog);
    }
}

jstring WrapperCall::text(const char* utf8) {
    if (utf8 == nullptr) {
        return nullptr;
    }
    // A text beyond the room marks the whole call bad, so the method is skipped instead of being
    // run with a null in that place.
    if (textCount_ == kMaxTexts) {
        badArgument_ = true;
        return nullptr;
    }
    // The slot owns the reference, so the returned jstring stays valid until this object is
    // destroyed and must not be deleted by the caller.
    engine::JniLocalRef<jstring>& slot = texts_[textCount_++];
    slot = engine::JniUtil::newString(info_.env, utf8);
    if (!slot) {
        badArgument_ = true;
    }
    return slot.get();
}

bool WrapperCall::argumentsReady() {
    if (badArgument_) {
        // A failed string creation can leave a Java exception pending, and JNI forbids most
        // further calls until it is cleared.
        engine::JniUtil::clearException(info_.env);
        return false;
    }
    return true;
}

bool WrapperCall::threw() {
    return engine::JniUtil::clearException(info_.env);
}

void WrapperCall::callVoid(const jvalue* args) {
    if (argumentsReady()) {
        info_.env->CallStaticVoidMethodA(info_.classRef.get(), info_.methodID, args);
        threw();
    }
}

bool WrapperCall::callBoolean(const jvalue* args, bool fallback) {
    if (!argumentsReady()) {
        return fallback;
    }
    jboolean result = info_.env->CallStaticBooleanMethodA(info_.classRef.get(), info_.methodID, args);
    // After an exception the returned value means nothing, so threw() is asked before the result
    // is looked at.
    return threw() ? fallback : result != JNI_FALSE;
}

int WrapperCall::callInt(const jvalue* args, int fallback) {
    if (!argumentsReady()) {
        return fallback;
    }
    jint result = info_.env->CallStaticIntMethodA(info_.classRef.get(), info_.methodID, args);
    return threw() ? fallback : result;
}

std::int64_t WrapperCall::callLong(const jvalue* args, std::int64_t fallback) {
    if (!argumentsReady()) {
        return fallback;
    }
    jlong result = info_.env->CallStaticLongMethodA(info_.classRef.get(), info_.methodID, args);
    return threw() ? fallback : result;
}

float WrapperCall::callFloat(const jvalue* args, float fallback) {
    if (!argumentsReady()) {
        return fallback;
    }
    jfloat result = info_.env->CallStaticFloatMethodA(info_.classRef.get(), info_.methodID, args);
    return threw() ? fallback : result;
}

double WrapperCall::callDouble(const jvalue* args, double fallback) {
    if (!argumentsReady()) {
        return fallback;
    }
    jdouble result = info_.env->CallStaticDoubleMethodA(info_.classRef.get(), info_.methodID, args);
    return threw() ? fallback : result;
}

std::string WrapperCall::callString(const jvalue* args, const char* fallback) {
    if (!argumentsReady()) {
        // The fallback becomes a std::string here, so unlike a text argument it must not be null.
        return fallback;
    }
    engine::JniLocalRef<jstring> result(info_.env, static_cast<jstring>(info_.env->CallStaticObjectMethodA(
                                                       info_.classRef.get(), info_.methodID, args)));
    if (threw()) {
        return fallback;
    }
    return engine::JniUtil::toUtf8(info_.env, result.get());
}

}  // namespace bridge
