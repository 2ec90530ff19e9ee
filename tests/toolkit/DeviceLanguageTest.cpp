// The device's language as the Java side reports it, mapped to the game's languages.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/TempDir.h"
#include "tests/support/jvm/JavaHarness.h"
#include "toolkit/LocalizedMgr.h"

namespace {

// Both Java calls get their answer here, before LocalizedMgr is asked. The added quotes make each
// answer a string literal, so an empty tag is answered with an empty string.
void setDevice(const std::string& tag, const std::string& code) {
    jvm::answer("NBHelper", "getLanguageTag", "\"" + tag + "\"");
    jvm::answer("NBHelper", "getLanguage", "\"" + code + "\"");
}

class DeviceLanguageTest : public ::testing::Test {
protected:
    // LocalizedMgr is used through static calls, so the language list is set again for each test;
    // one of them replaces it. Strings files exist for en, de and zh-Hant, and another language
    // has no texts of its own here.
    void SetUp() override {
        engine::FileUtils::getInstance()->setAssetRoot(assets_.path());
        assets_.write("xdata/en.json", R"({"hello": "Hello"})");
        assets_.write("xdata/de.json", R"({"hello": "Hallo"})");
        assets_.write("xdata/zh-Hant.json", R"({"hello": "你好"})");
        LocalizedMgr::setLanguages(LocalizedMgr::kGameLanguages, LocalizedMgr::kStringsFolder);
    }

    testsupport::TempDir assets_;
};

TEST_F(DeviceLanguageTest, TagsAndCodesMapToTheGamesLanguages) {
    // The three results can differ: for sv the language stays sv, the interface falls back to en
    // and the recommendation is empty. Chinese is simplified for Hans or CN and traditional for
    // the other tags listed, zh-SG included. An empty device answer stays empty and does not turn
    // into en.
    const struct {
        const char* tag;
        const char* code;
        const char* language;   // getLanguage
        const char* interface;  // getLanguageCode
        const char* recommend;  // getRecommendLanguage
    } cases[] = {
        {"zh-Hans-CN", "zh", "zh-Hans", "zh-Hans", "zh-Hans"},
        {"zh-CN", "zh", "zh-Hans", "zh-Hans", "zh-Hans"},
        {"zh-TW", "zh", "zh-Hant", "zh-Hant", "zh-Hant"},
        {"zh-Hant-HK", "zh", "zh-Hant", "zh-Hant", "zh-Hant"},
        {"zh-Hant", "zh", "zh-Hant", "zh-Hant", "zh-Hant"},
        {"zh-SG", "zh", "zh-Hant", "zh-Hant", "zh-Hant"},
        {"pt-BR", "pt", "pt-BR", "pt-BR", "pt-BR"},
        {"pt-PT", "pt", "pt", "pt", "pt"},
        {"en-US", "en", "en", "en", "en"},
        {"in-ID", "in", "id", "id", "id"},
        {"de-AT", "de", "de", "de", "de"},
        {"sv-SE", "sv", "sv", "en", ""},
        {"", "", "", "", ""},
    };
    // Nothing is reset between the cases, so each query has to follow the newest device answer and
    // not an earlier result.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " / " + c.code);
        setDevice(c.tag, c.code);
        EXPECT_EQ(LocalizedMgr::getLanguage(), c.language);
        EXPECT_EQ(LocalizedMgr::getLanguageCode(), c.interface);
        EXPECT_EQ(LocalizedMgr::getRecommendLanguage(), c.recommend);
    }
}

TEST_F(DeviceLanguageTest, SimplifiedChineseNeedsItInTheList) {
    // This list has no zh-Hans, so a device set to simplified Chinese is given the zh-Hant that is
    // listed.
    LocalizedMgr::setLanguages("ja,zh-Hant", "xdata");
    setDevice("zh-Hans-CN", "zh");
    EXPECT_EQ(LocalizedMgr::getLanguage(), "zh-Hant");
}

TEST_F(DeviceLanguageTest, DeviceLanguageGivesTextsWhenItHasAFile) {
    setDevice("zh-TW", "zh");
    EXPECT_EQ(LocalizedMgr::getLocalizedString("hello"), "你好");
}

// Listed but without a strings file here: the interface language (and with it fonts and assets) stays
// the device's, while the texts come from English.
TEST_F(DeviceLanguageTest, ListedLanguageWithoutStringsFileReadsEnglish) {
    setDevice("ms-MY", "ms");
    EXPECT_EQ(LocalizedMgr::getLanguageCode(), "ms");
    // This is the language the texts are read from, which can differ from getLanguageCode() above.
    EXPECT_EQ(LocalizedMgr::currentLanguageCode(), "en");
    EXPECT_EQ(LocalizedMgr::getLocalizedString("hello"), "Hello");
}

TEST_F(DeviceLanguageTest, StoredChoiceOverridesTheDevice) {
    setDevice("zh-TW", "zh");
    // No font is set for de, so getFont() below falls back to the one for en.
    LocalizedMgr::setFont("en", "fonts/vistaBold.ttf");
    LocalizedMgr::setFont("ko", "fonts/SourceHanSansKR-Bold.ttf");
    LocalizedMgr::setPreferredLanguage("de");
    EXPECT_EQ(LocalizedMgr::getLanguageCode(), "de");
    EXPECT_EQ(LocalizedMgr::getLocalizedString("hello"), "Hallo");
    EXPECT_EQ(LocalizedMgr::getFont(), "fonts/vistaBold.ttf");
    // The language goes in before the extension, bg.png to bg-de.png. The zh-Hant picture exists
    // too, so following the device and not the stored choice would give a different name.
    assets_.write("UI/bg-de.png", "x");
    assets_.write("UI/bg-zh-Hant.png", "x");
    EXPECT_EQ(LocalizedMgr::getLocalizedFile("UI/bg.png"), "UI/bg-de.png");
    // The recommendation is still the device's.
    EXPECT_EQ(LocalizedMgr::getRecommendLanguage(), "zh-Hant");
}

}  // namespace
