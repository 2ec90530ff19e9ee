/*
 * Checks the console's two outputs: log passes its formatted line to a listener, if one is set,
 * and writes nothing to the system log, while _log writes there one whole line at a time.
 * AndroidLogSink stands in for the system log; its records and write delay are shared by the
 * tests, so they are cleared or put back.
 */
#include "sdk/core/Console.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "androidshim/AndroidLogSink.h"

namespace {

using androidshim::AndroidLogSink;

TEST(Console, TheRoutineLogWritesNothingAndTheDebugLogWritesWholeLines) {
    AndroidLogSink::clear();
    nimbo::Console::log("%s %d", "routine", 1);
    EXPECT_TRUE(AndroidLogSink::records().empty());

    // Each write to the system log takes a while: without the console's lock the two writers would
    // be inside it at once.
    AndroidLogSink::setWriteDelay(std::chrono::microseconds(200));
    const std::string body(300, 'x');
    auto writer = [&body](char id) {
        for (int i = 0; i < 200; ++i) {
            // For writer a the first line is "a000 ", then 300 x, a blank and a closing a, 306
            // characters in all. The same letter at both ends shows that a line was neither cut
            // nor mixed with the other writer's.
            nimbo::Console::_log("%c%03d %s %c", id, i, body.c_str(), id);
        }
    };
    std::thread a(writer, 'a');
    std::thread b(writer, 'b');
    a.join();
    b.join();
    AndroidLogSink::setWriteDelay(std::chrono::microseconds(0));
    EXPECT_EQ(AndroidLogSink::mostWritesAtOnce(), 1) << "one line at a time";
    const auto records = AndroidLogSink::take();
    ASSERT_EQ(records.size(), 400u);
    for (const auto& record : records) {
        EXPECT_EQ(record.tag, "NimboShow");
        EXPECT_EQ(record.priority, 3) << "debug priority";
        ASSERT_EQ(record.text.size(), 1 + 3 + 1 + body.size() + 2);
        EXPECT_EQ(record.text.front(), record.text.back()) << "one writer's whole line";
    }
}

TEST(Console, AListenerHearsTheRoutineLinesUntilRemoved) {
    std::vector<std::string> heard;
    nimbo::Console::setListener([&heard](const std::string& line) { heard.push_back(line); });
    nimbo::Console::log("%s %d", "routine", 1);
    // Far longer than a usual fixed line buffer, to show that the listener gets the text uncut.
    nimbo::Console::log("%s", std::string(5000, 'y').c_str());
    nimbo::Console::setListener(nullptr);
    nimbo::Console::log("after");
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], "routine 1");
    EXPECT_EQ(heard[1], std::string(5000, 'y'));
    EXPECT_TRUE(AndroidLogSink::records().empty()) << "still nothing in the system log";
}

}  // namespace
