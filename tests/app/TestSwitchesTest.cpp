// The developer switches of "test.json".

#include "app/TestSwitches.h"

#include <gtest/gtest.h>

#include "tests/support/GameFixture.h"

namespace {

using Switches = testsupport::GameFixture;

TEST_F(Switches, SwitchIsOnOnlyForTheBooleanTrue) {
    writeAsset(
        "test.json",
        R"({"GameTest": true, "VideoTest": 1, "FaceShop": "true", "Publicity": false, "TestAchieve": null})");
    EXPECT_TRUE(testswitch::IsTestMode("GameTest"));
    // The number 1, the text "true", null and a name that is not in the file all count as off, as
    // false does.
    for (const char* off : {"VideoTest", "FaceShop", "Publicity", "TestAchieve", "GiftGems"}) {
        EXPECT_FALSE(testswitch::IsTestMode(off)) << off;
    }
}

TEST_F(Switches, WithoutTheFileEverySwitchIsOffAndItIsLookedForOnce) {
    EXPECT_FALSE(testswitch::IsTestMode("GameTest"));
    // The file appears after the first lookup found none. That absence is remembered, so the new
    // content has no effect.
    writeAsset("test.json", R"({"GameTest": true})");
    EXPECT_FALSE(testswitch::IsTestMode("GameTest"));
}

TEST_F(Switches, SwitchFileThatIsNotAnObjectTurnsEverythingOff) {
    writeAsset("test.json", R"([{"GameTest": true}])");
    EXPECT_FALSE(testswitch::IsTestMode("GameTest"));
}

TEST_F(Switches, AnUnreadableSwitchFileIsReadAgainLater) {
    writeAsset("test.json", R"({"GameTest": tru)");
    EXPECT_FALSE(testswitch::IsTestMode("GameTest"));
    // Unlike a missing file, text that does not parse is not remembered, so the next query reads
    // the repaired file. A name it lacks is still off.
    writeAsset("test.json", R"({"GameTest": true})");
    EXPECT_TRUE(testswitch::IsTestMode("GameTest"));
    EXPECT_FALSE(testswitch::IsTestMode("SpecialVideo"));
}

}  // namespace
