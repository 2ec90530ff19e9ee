// The settings dialog against the Java side: the support mail it hands over, built from the app's and
// the device's facts, and the statistics' end of a game abandoned by its replay.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "engine/base/WeakPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hall/UI_SettingDialog.h"
#include "sdk/stats/OrvaneSta.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/JavaHarness.h"
#include "toolkit/LocalizedMgr.h"

namespace {

using SettingDialogJava = testsupport::GameFixture;

TEST_F(SettingDialogJava, TheMailNamesTheAppInItsSubjectAndTheDeviceInItsBody) {
    jvm::answer("QXJni", "getAppName", "\"Number Puzzle\"");
    jvm::answer("QXJni", "getAppVersion", "\"1.0.0\"");
    jvm::answer("QXJni", "getDeviceModel", "\"Pixel 7\"");
    jvm::answer("QXJni", "getSystemVersion", "\"14\"");
    jvm::answer("QXJni", "getAppPackage", "\"com.puzzle.test\"");
    const std::string body = "&body=Ask%20us%3A%0A%0APixel%207%2014%20%0Acom.puzzle.test";
    // Each title in a language of its own (a language's strings are read when it is chosen).
    const struct {
        const char* language;
        const char* title;
        const char* subject;  // escaped
    } cases[] = {
        {"fr", "Feedback %s %s", "Feedback%20Number%20Puzzle%201.0.0"},
        // Nothing but "%s" is filled in: no number read off the stack, nothing written through "%n".
        {"de", "%d %n %s", "%25d%20%25n%20Number%20Puzzle"},
        {"it", "100%", "100%25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        writeAsset(std::string("xdata/") + c.language + ".json",
                   std::string(R"({"email_title": ")") + c.title + R"(", "email_body": "Ask us:"})");
        setLanguage(c.language);
        engine::WeakPtr<UI_SettingDialog> dialog(show<UI_SettingDialog>(false, 0.0f));
        step(0.3);
        jvm::take();
        ASSERT_TRUE(tapPicture("UI/setting/iconlianxi.png"));
        const std::vector<jvm::JavaCall> opened = jvm::callsOf(jvm::take(), "QXJni", "openURL");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].args[0].text(),
                  std::string("mailto:support@puzzle.test?subject=") + c.subject + body);
        EXPECT_TRUE(dialog.expired() || !dialog.get()->getParent()) << "the dialog goes at once";
        step();
    }
}

TEST_F(SettingDialogJava, ReplayEndsTheAbandonedGameForTheStatisticsOnce) {
    setLanguage("en");
    data()->SetGuided(true);
    openGame();
    step(0.4);
    nimbo::OrvaneSta* sta = nimbo::OrvaneSta::getInstance();
    const int ended = sta->getLevelPlayTimes();
    UI_SettingDialog* dialog = UI_SettingDialog::create(true, 3.0f);
    engine::Director::getInstance()->getRunningScene()->addChild(dialog, kDialogZ);
    step(0.3);
    ASSERT_TRUE(tap("Replay"));
    tap("Replay");
    EXPECT_EQ(sta->getLevelPlayTimes(), ended + 1);
    step(0.6);
}

}  // namespace
