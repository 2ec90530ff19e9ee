#pragma once

#include <jni.h>

#include <utility>

namespace engine {

// A JNI local reference owned for one scope: deleted when the holder goes, so a call that makes
// references in a loop (or on the engine thread, which never returns to Java) leaves none behind.
template <typename T>
class JniLocalRef {
public:
    JniLocalRef() = default;
    JniLocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
    JniLocalRef(const JniLocalRef&) = delete;
    JniLocalRef& operator=(const JniLocalRef&) = delete;
    JniLocalRef(JniLocalRef&& other) noexcept : env_(other.env_), ref_(other.release()) {}
    JniLocalRef& operator=(JniLocalRef&& other) noexcept {
        if (this != &other) {
            reset();
            env_ = other.env_;
            ref_ = other.release();
        }
        return *this;
    }
    ~JniLocalRef() { reset(); }

    T get() const { return ref_; }
    explicit operator bool() const { return ref_ != nullptr; }

    T release() {
        T ref = ref_;
        ref_ = nullptr;
        return ref;
    }

    void reset() {
        if (ref_ != nullptr && env_ != nullptr) {
            env_->DeleteLocalRef(ref_);
        }
        ref_ = nullptr;
    }

private:
    JNIEnv* env_ = nullptr;
    T ref_ = nullptr;
};

// A JNI global reference owned by the holder; it may be used and released on any attached thread.
template <typename T>
class JniGlobalRef {
public:
    JniGlobalRef() = default;
    JniGlobalRef(JNIEnv* env, T ref)
        : vm_(vmOf(env)), ref_(ref ? static_cast<T>(env->NewGlobalRef(ref)) : nullptr) {}
    JniGlobalRef(const JniGlobalRef&) = delete;
    JniGlobalRef& operator=(const JniGlobalRef&) = delete;
    JniGlobalRef(JniGlobalRef&& other) noexcept : vm_(other.vm_), ref_(std::exchange(other.ref_, nullptr)) {}
    JniGlobalRef& operator=(JniGlobalRef&& other) noexcept {
        if (this != &other) {
            reset();
            vm_ = other.vm_;
            ref_ = std::exchange(other.ref_, nullptr);
        }
        return *this;
    }
    ~JniGlobalRef() { reset(); }

    T get() const { return ref_; }
    explicit operator bool() const { return ref_ != nullptr; }

    void reset() {
        if (ref_ != nullptr && vm_ != nullptr) {
            JNIEnv* env = nullptr;
            if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK && env != nullptr) {
                env->DeleteGlobalRef(ref_);
            }
        }
        ref_ = nullptr;
    }

private:
    static JavaVM* vmOf(JNIEnv* env) {
        JavaVM* vm = nullptr;
        if (env != nullptr && env->GetJavaVM(&vm) != JNI_OK) {
            vm = nullptr;
        }
        return vm;
    }

    JavaVM* vm_ = nullptr;
    T ref_ = nullptr;
};

}  // namespace engine
