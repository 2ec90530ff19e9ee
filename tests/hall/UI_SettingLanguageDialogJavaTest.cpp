// The language picker's recommended section, which follows the device's language as the Java side
// reports it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/KeyValueStore.h"
#include "hall/UI_SettingLanguageDialog.h"
#include "tests/hall/LanguagePicker.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/JavaHarness.h"
#include "toolkit/LocalizedMgr.h"

namespace {

using Rows = std::vector<std::string>;
using LanguagePickerJava = testsupport::GameFixture;

TEST_F(LanguagePickerJava, TheDevicesLanguageIsRecommendedWhenTheGameHasItAndItIsNotTheCurrentOne) {
    const struct {
        const char* tag;
        const char* language;
        const char* chosen;  // the stored choice, "" for none
        Rows first;          // the first rows
        bool recommended;
    } cases[] = {
        // The device's language is the current one.
        {"ja-JP", "ja", "", {"現在の言語", "日本語", "その他の言語", "English", "한국어"}, false},
        {"fr-FR", "fr", "fr", {"Langue actuelle", "Français", "Autres langues", "English", "日本語"}, false},
        // Supported and different: its own section, and not listed again below.
        {"fr-FR",
         "fr",
         "en",
         {"Current language", "English", "Recommended", "Français", "Other languages", "日本語"},
         true},
        {"zh-Hant-TW",
         "zh",
         "en",
         {"Current language", "English", "Recommended", "繁體中文", "Other languages", "日本語"},
         true},
        // A language the game does not have.
        {"sv-SE", "sv", "en", {"Current language", "English", "Other languages", "日本語", "한국어"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag + std::string(" with ") + c.chosen);
        jvm::answer("NBHelper", "getLanguageTag", std::string("\"") + c.tag + "\"");
        jvm::answer("NBHelper", "getLanguage", std::string("\"") + c.language + "\"");
        store()->setString(LocalizedMgr::kPreferredLanguageKey, c.chosen);
        LocalizedMgr::getInstance()->reloadLocalizedStrings();
        UI_SettingLanguageDialog* picker = show<UI_SettingLanguageDialog>();
        step(0.3);
        const Rows rows = languagepicker::rows();
        ASSERT_GE(rows.size(), c.first.size());
        EXPECT_EQ(Rows(rows.begin(), rows.begin() + static_cast<long>(c.first.size())), c.first);
        // Two or three titles, and each of the 16 names once.
        EXPECT_EQ(rows.size(), c.recommended ? 19u : 18u);
        for (const char* name : {"English", "日本語", "Français", "繁體中文", "ไทย"}) {
            EXPECT_EQ(std::count(rows.begin(), rows.end(), std::string(name)), 1) << name;
        }
        picker->removeFromParent();
        step();
    }
}

}  // namespace
