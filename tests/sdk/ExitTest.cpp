#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <string>

#include "tests/sdk/SdkTestSupport.h"

extern char** environ;

namespace {

TEST(ProcessExit, EndsCleanlyWhileTheWorkerAndARequestAreBusy) {
    loopback::Answer slow;
    slow.delayBeforeStatus = std::chrono::milliseconds(500);
    sdktest::server().script("GET", "/slow", {slow});
    const std::string url = sdktest::server().plainUrl("/slow");
    for (int run = 0; run < 50; ++run) {
        char* argv[] = {const_cast<char*>(SDK_EXIT_CHILD), const_cast<char*>(url.c_str()), nullptr};
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, SDK_EXIT_CHILD, nullptr, nullptr, argv, environ), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "run " << run << " ended by signal " << WTERMSIG(status);
        ASSERT_EQ(WEXITSTATUS(status), 0) << "run " << run;
    }
}

}  // namespace
