#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <string>

namespace jvm {

// One JVM for the test process, created on the main thread (which stays attached and is the engine
// thread) with the stand-in class path, and the product library loaded into it so that natives bind.
// Every case then starts like the app: a fresh writable directory, the context over the asset root,
// the SDK's context, the engine's class loader, the SDK helper's context and the writable path.
class JvmEnvironment : public ::testing::Environment {
public:
    // Benchmarks measure without the JVM's JNI checks; set before SetUp.
    static void setCheckJni(bool check);

    void SetUp() override;
    void TearDown() override;

    static JavaVM* vm();
    static JNIEnv* env();

    // Per case, from the test listener of the JVM test main.
    static void startCase();
    // Drains the Java threads and checks that no Java exception is left; false on a problem.
    static bool endCase();

    static const std::string& writableDir();
    static const std::string& assetRoot();
};

}  // namespace jvm
