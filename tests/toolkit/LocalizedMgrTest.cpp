// The interface language without a device language (no Java side): the stored choice, the strings
// files with their fallbacks and bad contents, the per-language asset variants and fonts, and the real
// strings files of all 16 languages.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/support/LogLines.h"
#include "tests/support/TempDir.h"
#include "toolkit/LocalizedMgr.h"

namespace {

using testsupport::logLinesWith;

// Checks LocalizedMgr, whose configuration and loaded texts are reached through static calls,
// against small asset folders built by each test. SetUp configures the language list, strings
// folder and fonts, then writes strings files for en, de and fr. A test then picks a language,
// either with setPreferredLanguage or by writing the PREFERRED_LANGUAGE key itself, and reads
// texts, fonts or file paths back. The last test leaves the fixture out and compares the manager's
// answers with the real strings files.
class LocalizedMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setAssetRoot(assets_.path());
        engine::FileUtils::getInstance()->setWritableDirectory(writable_.path());
        LocalizedMgr::setLanguages(LocalizedMgr::kGameLanguages, LocalizedMgr::kStringsFolder);
        for (const LocalizedMgr::FontEntry& font : LocalizedMgr::kGameFonts) {
            LocalizedMgr::setFont(font.code, font.file);
        }
        // Only the English file holds "only_en", so that key shows which file is loaded: its text
        // means English, the bare key means de or fr.
        assets_.write("xdata/en.json", R"({"hello": "Hello", "only_en": "English only"})");
        assets_.write("xdata/de.json", R"({"hello": "Hallo"})");
        assets_.write("xdata/fr.json", R"({"hello": "Bonjour"})");
    }

    testsupport::TempDir assets_;
    testsupport::TempDir writable_;
};

TEST_F(LocalizedMgrTest, StoredChoiceGivesTextsAndFontsWithEnglishBehindThem) {
    // The fallback works by file, not by key. German has a file, so its lookup of "only_en" gives
    // the key back and never asks English. Korean has none here, so the whole English file stands
    // in and the same lookup gives "English only".
    const struct {
        const char* choice;
        const char* hello;  // from the language's own file, else from English
        const char* onlyEnglish;
        const char* font;
    } cases[] = {
        {"de", "Hallo", "only_en", "fonts/vistaBold.ttf"},
        {"fr", "Bonjour", "only_en", "fonts/vistaBold.ttf"},
        // Listed, but without a strings file here: the font follows the language, the texts do not.
        {"ko", "Hello", "English only", "fonts/SourceHanSansKR-Bold.ttf"},
        {"th", "Hello", "English only", "fonts/tahomabd.ttf"},
        {"en", "Hello", "English only", "fonts/vistaBold.ttf"},
    };
    // The rows switch from one language straight to the next, so each also proves that the texts
    // of the row before are gone: after fr, ko must answer "Hello" and not "Bonjour".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        LocalizedMgr::setPreferredLanguage(c.choice);
        EXPECT_EQ(LocalizedMgr::getLanguageCode(), c.choice);
        EXPECT_EQ(LocalizedMgr::getLocalizedString("hello"), c.hello);
        EXPECT_EQ(LocalizedMgr::getLocalizedString("only_en"), c.onlyEnglish);
        EXPECT_EQ(LocalizedMgr::getFont(), c.font);
    }
    // English is still active from the last row, so there is no further file to ask and the key
    // comes back.
    EXPECT_EQ(LocalizedMgr::getLocalizedString("missing_key"), "missing_key");
}

TEST_F(LocalizedMgrTest, ChoiceIsStoredAndFlushedAndTheSameChoiceLoadsNothing) {
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    // Counted as a difference, because the store may have been flushed before this test.
    const uint64_t flushes = store->flushCount();
    LocalizedMgr::setPreferredLanguage("de");
    EXPECT_EQ(store->getString("PREFERRED_LANGUAGE"), "de");
    EXPECT_EQ(store->flushCount(), flushes + 1);
    EXPECT_EQ(LocalizedMgr::getLocalizedString("hello"), "Hallo");

    // The file changes while German is loaded. Choosing "de" again does not read it, so "Hallo"
    // stays; going through "fr" replaces the texts, and the next "de" reads "Servus".
    assets_.write("xdata/de.json", R"({"hello": "Servus"})");
    LocalizedMgr::setPreferredLanguage("de");
    EXPECT_EQ(LocalizedMgr::getLocalizedString("hello"), "Hallo") << "the loaded texts stay";
    LocalizedMgr::setPreferredLanguage("fr");
    LocalizedMgr::setPreferredLanguage("de");
    EXPECT_EQ(LocalizedMgr::getLocalizedString("hello"), "Servus");
}

TEST_F(LocalizedMgrTest, TextsLoadOnTheFirstLookup) {
    // The choice is written into the store, past setPreferredLanguage, so that the lookup itself
    // has to find the language and load its file.
    engine::KeyValueStore::getInstance()->setString("PREFERRED_LANGUAGE", "fr");
    EXPECT_EQ(LocalizedMgr::getLocalizedString("hello"), "Bonjour");
}

TEST_F(LocalizedMgrTest, WithoutTheEnglishFileEveryKeyShowsItself) {
    // SetUp has written this file, but it is read only at the first lookup, so removing it here is
    // still in time.
    std::remove(assets_.file("xdata/en.json").c_str());
    EXPECT_EQ(LocalizedMgr::getLocalizedString("hello"), "hello");
    // A failed load does not change the language: the code stays "en" though there are no texts.
    EXPECT_EQ(LocalizedMgr::currentLanguageCode(), "en");
    EXPECT_EQ(logLinesWith("no strings file xdata/en.json"), 1u);
}

// Each file is the strings file of its own language, so that one case can load them in turn; a row
// without a file asks the file of the row before.
TEST_F(LocalizedMgrTest, BadStringsFilesAndKeysFallBackToTheKey) {
    // A file that exists but cannot be used does not bring in English: en.json still has "Hello",
    // yet these rows expect the key. A key is a path with slashes, so "menu/title" reaches the
    // nested text, while an object, a number, a list, null or a step below a text counts as
    // missing.
    const struct {
        const char* code;
        const char* file;
        const char* key;
        const char* expected;
        const char* logged;  // "" when nothing is logged
    } cases[] = {
        {"es", "", "hello", "hello", "is empty"},
        {"pt", "{}", "hello", "hello", "is empty"},
        {"ru", R"({"hello": "Прив)", "hello", "hello", "does not parse"},
        {"it", R"({"hello": "Ciao",})", "hello", "hello", "does not parse"},
        {"id", R"(["Halo"])", "0", "0", "is not a JSON object"},
        {"ms", "5.5", "hello", "hello", "is not a JSON object"},
        {"vi", R"({"hello": 5, "list": ["a"], "none": null})", "hello", "hello", ""},
        {"vi", nullptr, "list", "list", ""},
        {"vi", nullptr, "none", "none", ""},
        {"th", R"({"menu": {"title": "Nested"}, "a~b": "tilde"})", "menu/title", "Nested", ""},
        {"th", nullptr, "menu", "menu", ""},
        {"th", nullptr, "menu/none", "menu/none", ""},
        {"th", nullptr, "menu/title/deeper", "menu/title/deeper", ""},
        {"th", nullptr, "a~b", "a~b", ""},  // "~b" is no escape: an invalid pointer reads as missing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.key);
        // Without a new file the language stays the same as well, so setPreferredLanguage loads
        // nothing and the key is looked up in the texts already there.
        if (c.file) {
            assets_.write(std::string("xdata/") + c.code + ".json", c.file);
        }
        // Cleared for each row, since the count of 1 must belong to this load: "is empty" is
        // expected for both es and pt and would otherwise add up to 2.
        engine::Log::clear();
        LocalizedMgr::setPreferredLanguage(c.code);
        EXPECT_EQ(LocalizedMgr::currentLanguageCode(), c.code);
        EXPECT_EQ(LocalizedMgr::getLocalizedString(c.key), c.expected);
        if (*c.logged) {
            EXPECT_EQ(logLinesWith(c.logged), 1u);
        }
    }
}

TEST_F(LocalizedMgrTest, AssetVariantsFollowTheLanguageThenItsFallback) {
    // The search goes from the full code to the shorter one and then to the plain path: pt-BR
    // tries "-pt-BR", then "-pt". It does not work the other way, so pt ignores a pt-BR file. The
    // suffix goes before the extension of the file name, not at a dot in a folder: "a.b/c.png"
    // becomes "a.b/c-ja.png", and "readme" gets it at the end.
    const struct {
        const char* choice;
        const char* path;
        std::vector<const char*> present;
        const char* expected;
    } cases[] = {
        {"pt-BR", "UI/bg.png", {"UI/bg-pt-BR.png", "UI/bg-pt.png"}, "UI/bg-pt-BR.png"},
        {"pt-BR", "UI/bg.png", {"UI/bg-pt.png"}, "UI/bg-pt.png"},
        {"pt-BR", "UI/bg.png", {}, "UI/bg.png"},
        {"pt", "UI/bg.png", {"UI/bg-pt-BR.png"}, "UI/bg.png"},
        {"ja", "readme", {"readme-ja"}, "readme-ja"},
        {"ja", "a.b/c.png", {"a.b/c-ja.png"}, "a.b/c-ja.png"},
        {"ja", "", {"-ja"}, ""},
        // The default language is not in the list, so it never has a variant.
        {"en", "UI/bg.png", {"UI/bg-en.png"}, "UI/bg.png"},
        {"xx", "UI/bg.png", {"UI/bg-xx.png"}, "UI/bg.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.choice) + " " + c.path + " " + c.expected);
        // A new root for each row keeps the files of earlier rows out; the third pt-BR row expects
        // the plain path and would otherwise find "UI/bg-pt.png".
        testsupport::TempDir root;
        engine::FileUtils::getInstance()->setAssetRoot(root.path());
        for (const char* file : c.present) {
            root.write(file, "x");
        }
        engine::KeyValueStore::getInstance()->setString("PREFERRED_LANGUAGE", c.choice);
        EXPECT_EQ(LocalizedMgr::getLocalizedFile(c.path), c.expected);
    }
    EXPECT_EQ(LocalizedMgr::localizedAndroidString("push_title"), "@string/push_title");
}

TEST_F(LocalizedMgrTest, BeforeStartUpConfiguresItEverythingIsTheDefault) {
    // With an empty list no choice is accepted, so the stored "de" still reads as "en".
    LocalizedMgr::setLanguages("", "");
    LocalizedMgr::setPreferredLanguage("de");
    EXPECT_EQ(LocalizedMgr::currentLanguageCode(), "en");
    EXPECT_EQ(LocalizedMgr::getLocalizedFile("UI/bg.png"), "UI/bg.png");
    EXPECT_EQ(LocalizedMgr::localizedStringFilePath("de"), "de.json");
    // The folder is put before the name as it stands, so it has to bring its own slash.
    LocalizedMgr::setLanguages("de", "xdata/");
    EXPECT_EQ(LocalizedMgr::localizedStringFilePath("de"), "xdata/de.json");
}

// The shipped strings files: every language answers a sample of keys with its own file's text.
TEST(LocalizedMgrShipped, EveryLanguageGivesItsOwnTexts) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setAssetRoot(PUZZLE_ASSET_ROOT);
    LocalizedMgr::setLanguages(LocalizedMgr::kGameLanguages, LocalizedMgr::kStringsFolder);
    const char* const codes[] = {"en", "ja", "ko", "zh-Hant", "zh-Hans", "es", "de", "pt",
                                 "ru", "fr", "it", "id",      "ms",      "vi", "th", "pt-BR"};
    const char* const keys[] = {"button_play", "how_to_play", "chart_month_12", "round_tips"};
    std::set<std::string> plays;
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        // The file is parsed a second time here, apart from the manager, to give the expected
        // texts.
        rapidjson::Document file;
        file.Parse(files->readText(std::string("xdata/") + code + ".json").c_str());
        ASSERT_TRUE(file.IsObject());
        LocalizedMgr::setPreferredLanguage(code);
        EXPECT_EQ(LocalizedMgr::currentLanguageCode(), code);
        for (const char* key : keys) {
            // This has to stop the test, because reading a member that does not exist trips an
            // assertion inside RapidJSON.
            ASSERT_TRUE(file.HasMember(key)) << key;
            EXPECT_EQ(LocalizedMgr::getLocalizedString(key), file[key].GetString()) << key;
        }
        // A set drops duplicates, so 16 entries mean 16 different texts. A file copied from
        // another language would pass the comparison by key above, but would leave the set one
        // short.
        plays.insert(LocalizedMgr::getLocalizedString("how_to_play"));
    }
    EXPECT_EQ(plays.size(), 16u) << "each language has a text of its own";
}

}  // namespace
