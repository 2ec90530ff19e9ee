// main() of every JVM test program: one JVM for the process, and the app's start-up before each case.

#include <gtest/gtest.h>

#include "tests/support/jvm/JvmEnvironment.h"

namespace {

class CaseListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { jvm::JvmEnvironment::startCase(); }
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (!jvm::JvmEnvironment::endCase()) {
            failed = true;
        }
    }
    bool failed = false;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new jvm::JvmEnvironment());
    auto* listener = new CaseListener();
    ::testing::UnitTest::GetInstance()->listeners().Append(listener);
    int result = RUN_ALL_TESTS();
    return result != 0 || listener->failed ? 1 : 0;
}
