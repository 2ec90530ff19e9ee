// The language picker as a player meets it: the rows it lists, how the tick moves (also across rows
// scrolled out of view), and what OK and close apply.

#include "hall/UI_SettingLanguageDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/TAData.h"
#include "app/GameDataService.h"
#include "engine/platform/KeyValueStore.h"
#include "tests/hall/LanguagePicker.h"
#include "tests/support/GameFixture.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"

namespace {

using testsupport::GameFixture;
using Rows = std::vector<std::string>;

// Tests begin in English, open the dialog with openPicker and mostly end it with closeWith. A test
// that wants another language or another table puts it in place before openPicker.
class LanguagePicker : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setLanguage("en");
    }
    void openPicker() {
        show<UI_SettingLanguageDialog>();
        step(0.3);
    }
    // An empty name means the close picture, and anything else the button with that text. A failed
    // ASSERT leaves only this helper, so the calling test still goes on to its own checks.
    void closeWith(const std::string& button) {
        ASSERT_TRUE(button.empty() ? tapPicture(UI_RES_CLOSE) : tap(button));
        // Long enough for the close: the OK test below finds it unfinished after 0.2 s and done
        // after 0.35 s.
        step(0.35);
        ASSERT_FALSE(languagepicker::table()) << "the picker has gone";
    }
};

// The order counts, because the rows are compared position by position. These 15 names and English
// make up the whole table.
const Rows kOthersButEnglish = {"日本語",     "한국어",   "繁體中文",          "简体中文",
                                "Español",    "Deutsch",  "Português",         "Русский",
                                "Français",   "Italiano", "Bahasa Indonesia",  "Bahasa Melayu",
                                "Tiếng Việt", "ไทย",      "Português (Brasil)"};

// The current language moves up under the first title and is left out below, while the rest keep
// their places. In German, English therefore heads the second list and Deutsch is missing from it;
// both cases come to 3 + 15 = 18 rows.
TEST_F(LanguagePicker, TheCurrentLanguageThenEveryOtherOnceInTheTablesOrder) {
    const struct {
        const char* current;
        Rows rows;
    } cases[] = {
        {"en",
         [] {
             Rows rows = {"Current language", "English", "Other languages"};
             rows.insert(rows.end(), kOthersButEnglish.begin(), kOthersButEnglish.end());
             return rows;
         }()},
        {"de",
         {"Aktuelle Sprache", "Deutsch", "Weitere Sprachen", "English", "日本語", "한국어", "繁體中文",
          "简体中文", "Español", "Português", "Русский", "Français", "Italiano", "Bahasa Indonesia",
          "Bahasa Melayu", "Tiếng Việt", "ไทย", "Português (Brasil)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        // Set before the picker opens, so that the titles come in this language too. Each pass
        // closes its dialog, which leaves the next pass a single table to read.
        setLanguage(c.current);
        openPicker();
        EXPECT_EQ(languagepicker::rows(), c.rows);
        EXPECT_TRUE(screenShows(LocalizedMgr::getLocalizedString("button_language")));
        closeWith("");
    }
}

// A name that is not a text, and a current language the table does not name, show empty rows.
TEST_F(LanguagePicker, NamesThatAreNoTextsGiveEmptyRows) {
    // Four entries of which only "de" has a usable name, and none for "ja", the current language.
    writeAsset("xdata/language.json", R"({"en": 5, "de": "Deutsch", "fr": ["Français"], "it": null})");
    setLanguage("ja");
    openPicker();
    // Seven rows: two titles, the nameless current language, and one row for each of the four
    // entries, named or not.
    EXPECT_EQ(languagepicker::rows(), (Rows{"現在の言語", "", "その他の言語", "", "Deutsch", "", ""}));
    // One ticked row whose name is empty, which is not the same as Rows{}, no tick at all.
    EXPECT_EQ(languagepicker::tickedOnScreen(), Rows{""});
    // Deutsch comes after the empty row of "en", so getting "de" below shows that nameless rows do
    // not shift the codes.
    ASSERT_TRUE(tap("Deutsch"));
    closeWith("OK");
    EXPECT_EQ(LocalizedMgr::getLanguageCode(), "de");
}

// An array has no language codes, so no rows follow the second title. The current row is empty
// although the language is English, since its name comes from the table as well.
TEST_F(LanguagePicker, ATableOfAnotherShapeOffersNoChoice) {
    writeAsset("xdata/language.json", R"(["en", "de"])");
    openPicker();
    EXPECT_EQ(languagepicker::rows(), (Rows{"Current language", "", "Other languages"}));
}

TEST_F(LanguagePicker, TheTickMovesAndReturningToTheCurrentRowAppliesNothing) {
    openPicker();
    EXPECT_EQ(languagepicker::tickedOnScreen(), Rows{"English"});
    ASSERT_TRUE(tap("Current language"));
    ASSERT_TRUE(tap("English"));
    EXPECT_EQ(languagepicker::tickedOnScreen(), Rows{"English"}) << "titles and the ticked row do nothing";

    ASSERT_TRUE(languagepicker::scrollTo("Bahasa Melayu"));
    step();
    ASSERT_TRUE(tap("Bahasa Melayu"));
    EXPECT_EQ(languagepicker::tickedOnScreen(), Rows{"Bahasa Melayu"});
    // Back at the top the first row shows no tick any more: its flag went with it.
    languagepicker::dragToTop();
    // Time for the list to come to rest before the rows on screen are read.
    step(1.0);
    ASSERT_TRUE(screenShows("English")) << screen();
    EXPECT_EQ(languagepicker::tickedOnScreen(), Rows{}) << screen();
    ASSERT_TRUE(tap("English"));
    EXPECT_EQ(languagepicker::tickedOnScreen(), Rows{"English"});
    ASSERT_TRUE(languagepicker::scrollTo("Bahasa Melayu"));
    // The tick also leaves a row that was out of view when another one was tapped.
    EXPECT_EQ(languagepicker::tickedOnScreen(), Rows{});

    // Taken just before OK, so that the comparison covers the closing alone.
    const size_t writes = storeWrites().size();
    closeWith("OK");
    EXPECT_EQ(notificationCount(EVENT_CHANGE_LANGUAGE), 0u);
    EXPECT_EQ(storeWrites().size(), writes);
    EXPECT_EQ(LocalizedMgr::getLanguageCode(), "en");
    // The count covers the whole test, so the taps on rows play no button sound.
    EXPECT_EQ(sounds("sound/button.mp3"), 1u);
}

TEST_F(LanguagePicker, CloseDropsTheChoice) {
    openPicker();
    ASSERT_TRUE(languagepicker::scrollTo("Deutsch"));
    ASSERT_TRUE(tap("Deutsch"));
    closeWith("");
    EXPECT_EQ(notificationCount(EVENT_CHANGE_LANGUAGE), 0u);
    EXPECT_EQ(LocalizedMgr::getLanguageCode(), "en");
    EXPECT_FALSE(data()->getLanguageInStart());
    EXPECT_EQ(sounds("sound/close_button.mp3"), 1u);
}

TEST_F(LanguagePicker, OkWithAChangeAppliesItOnceTheDialogHasClosed) {
    openPicker();
    ASSERT_TRUE(languagepicker::scrollTo("日本語"));
    ASSERT_TRUE(tap("日本語"));
    const uint64_t flushes = storeFlushes();
    ASSERT_TRUE(tap("OK"));
    // The result is ignored: whether or not this second tap lands, the language may be applied
    // only once.
    tap("OK");
    step(0.2);
    EXPECT_EQ(notificationCount(EVENT_CHANGE_LANGUAGE), 0u) << "not before the close has run";
    step(0.15);
    EXPECT_EQ(notificationCount(EVENT_CHANGE_LANGUAGE), 1u);
    EXPECT_EQ(store()->getString(LocalizedMgr::kPreferredLanguageKey), "ja");
    EXPECT_GT(storeFlushes(), flushes);
    EXPECT_EQ(LocalizedMgr::getLocalizedString("button_ok"), "OK");
    // "button_ok" reads "OK" in Japanese too, so it takes a text that differs to show the reload.
    EXPECT_EQ(LocalizedMgr::getLocalizedString("set_button2"), "変更") << "the texts are reloaded";
    EXPECT_TRUE(data()->getLanguageInStart());
    EXPECT_EQ(TAData::getInstance()->user.setGroup.language.value(), "ja");
    step();
    EXPECT_EQ(notificationCount(EVENT_CHANGE_LANGUAGE), 1u);
}

// No language table at all: the pictures alone, and no strings either.
class LanguagePickerWithoutTable : public LanguagePicker {
protected:
    // Without the generated assets there are no strings either, and the screen shows the keys
    // themselves, such as "button_ok".
    bool generatedAssets() const override { return false; }
    void SetUp() override {
        LanguagePicker::SetUp();
        for (const char* name : {UI_RES_DIALOG_MID2, UI_RES_TITLE, UI_RES_CLOSE, UI_RES_DIALOG_INNER_FRAME,
                                 UI_SETTING_BUTTON_GREEN, "UI/settinglanguage/tiao2.png",
                                 "UI/settinglanguage/tiao_title.png", "UI/settinglanguage/dduihao.png"}) {
            // One size does for all the pictures, as the test reads only texts and taps a text.
            picture(name, 625.0f, 100.0f);
        }
    }
};

TEST_F(LanguagePickerWithoutTable, OnlyTheCurrentLanguageWithoutAName) {
    openPicker();
    EXPECT_EQ(languagepicker::rows(), (Rows{"start_language_current", "", "start_language_other"}));
    ASSERT_TRUE(tap("button_ok"));
    step(0.35);
    EXPECT_EQ(notificationCount(EVENT_CHANGE_LANGUAGE), 0u);
}

}  // namespace
