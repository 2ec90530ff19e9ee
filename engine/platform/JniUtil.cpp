#include "engine/platform/JniUtil.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<JavaVM*> gJavaVM{nullptr};
}

void JniUtil::setJavaVM(JavaVM* vm) {
    gJavaVM.store(vm);
}

JavaVM* JniUtil::getJavaVM() {
    return gJavaVM.load();
}

}  // namespace engine
