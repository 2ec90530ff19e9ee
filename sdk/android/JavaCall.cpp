#include "sdk/android/JavaCall.h"

#include "sdk/android/JavaCallHelper.h"

namespace nimbo {

JavaCall::JavaCall(const char* className, const char* method, const char* signature) {
    JniMethodInfo_ info;
    if (JavaCallHelper::getStaticMethodInfo(info, className, method, signature)) {
        env_ = info.env;
        class_ = JniLocalRef<jclass>(info.env, info.classID);
        methodID_ = info.methodID;
    }
}

jstring JavaCall::text(const char* utf8) {
    if (utf8 == nullptr || !*this) {
        return nullptr;
    }
    texts_.emplace_back(env_, JavaCallHelper::string2jstring(env_, utf8));
    if (!texts_.back()) {
        badArgument_ = true;
    }
    return texts_.back().get();
}

jobjectArray JavaCall::textArray(const std::vector<std::string>& texts) {
    if (!*this) {
        return nullptr;
    }
    const auto size = static_cast<jsize>(texts.size());
    JniLocalRef<jclass> stringClass(env_, env_->FindClass("java/lang/String"));
    JniLocalRef<jstring> empty(env_, JavaCallHelper::string2jstring(env_, ""));
    jobjectArray array = nullptr;
    if (stringClass && empty) {
        array = env_->NewObjectArray(size, stringClass.get(), empty.get());
    }
    if (array == nullptr) {
        threw();
        badArgument_ = true;
        return nullptr;
    }
    arrays_.emplace_back(env_, array);
    for (jsize i = 0; i < size; ++i) {
        JniLocalRef<jstring> element(env_,
                                     JavaCallHelper::string2jstring(env_, texts[static_cast<size_t>(i)]));
        if (!element) {
            badArgument_ = true;
            return array;
        }
        env_->SetObjectArrayElement(array, i, element.get());
    }
    return array;
}

jintArray JavaCall::intArray(const std::vector<jint>& values) {
    if (!*this) {
        return nullptr;
    }
    const auto size = static_cast<jsize>(values.size());
    jintArray array = env_->NewIntArray(size);
    if (array == nullptr) {
        threw();
        badArgument_ = true;
        return nullptr;
    }
    arrays_.emplace_back(env_, array);
    if (size > 0) {
        env_->SetIntArrayRegion(array, 0, size, values.data());
    }
    return array;
}

bool JavaCall::ready() {
    return *this && !badArgument_;
}

bool JavaCall::threw() {
    return JavaCallHelper::clearException(env_);
}

void JavaCall::callVoid(const jvalue* args) {
    if (ready()) {
        env_->CallStaticVoidMethodA(class_.get(), methodID_, args);
        threw();
    }
}

bool JavaCall::callBoolean(const jvalue* args, bool fallback) {
    if (!ready()) {
        return fallback;
    }
    const jboolean result = env_->CallStaticBooleanMethodA(class_.get(), methodID_, args);
    // Any non-zero jboolean is true.
    return threw() ? fallback : result != JNI_FALSE;
}

int JavaCall::callInt(const jvalue* args, int fallback) {
    if (!ready()) {
        return fallback;
    }
    const jint result = env_->CallStaticIntMethodA(class_.get(), methodID_, args);
    return threw() ? fallback : result;
}

std::int64_t JavaCall::callLong(const jvalue* args, std::int64_t fallback) {
    if (!ready()) {
        return fallback;
    }
    const jlong result = env_->CallStaticLongMethodA(class_.get(), methodID_, args);
    return threw() ? fallback : result;
}

float JavaCall::callFloat(const jvalue* args, float fallback) {
    if (!ready()) {
        return fallback;
    }
    const jfloat result = env_->CallStaticFloatMethodA(class_.get(), methodID_, args);
    return threw() ? fallback : result;
}

double JavaCall::callDouble(const jvalue* args, double fallback) {
    if (!ready()) {
        return fallback;
    }
    const jdouble result = env_->CallStaticDoubleMethodA(class_.get(), methodID_, args);
    return threw() ? fallback : result;
}

std::string JavaCall::callString(const jvalue* args, const std::string& fallback) {
    if (!ready()) {
        return fallback;
    }
    JniLocalRef<jstring> result(
        env_, static_cast<jstring>(env_->CallStaticObjectMethodA(class_.get(), methodID_, args)));
    if (threw()) {
        return fallback;
    }
    return JavaCallHelper::jstring2string(result.get());
}

}  // namespace nimbo
