// The settings dialog as a player meets it in the hall and in a game: its two forms, the sound switch,
// the dialogs it opens and how it closes.

#include "hall/UI_SettingDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "analytics/TAData.h"
#include "app/GameDataService.h"
#include "engine/base/WeakPtr.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/textview/ScreenText.h"
#include "tests/hall/LanguagePicker.h"
#include "tests/support/GameFixture.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/ZTUtilities.h"

namespace {

using engine::ScreenText;
using testsupport::GameFixture;

// Opens the dialog in its hall form or its game form and works it through captions and pictures,
// as a player would. A check right after a tap covers what happens at once, such as the switch's
// picture and the stored setting; closing and opening dialogs take time and are stepped over
// first. Where dialogs lie on top of each other, a tap on the shared close picture reaches the
// upper one, so the order of taps matters.
class SettingDialog : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setLanguage("en");
    }
    UI_SettingDialog* open(bool inGame) {
        UI_SettingDialog* dialog = show<UI_SettingDialog>(inGame, 12.5f);
        step(0.3);
        return dialog;
    }
    // The picture of the sound switch as it shows.
    static std::string soundPicture() {
        // The first picture stands for sound on, the second for sound off. The result is empty if
        // neither shows, which matches no expected picture and fails the check.
        for (const char* picture : {"UI/setting/anniu2.png", "UI/setting/anniu4.png"}) {
            if (ScreenText::findByPicture(picture)) {
                return picture;
            }
        }
        return "";
    }
    // The height of the button that carries the caption.
    static float heightOfButton(const std::string& caption) {
        const engine::Node* label = ScreenText::findByText(caption);
        // The caption is a child of its button, so the height is read from the parent. A missing
        // caption gives -1, which cannot pass for a real row's height.
        return label && label->getParent() ? label->getParent()->getPosition().y : -1.0f;
    }
};

TEST_F(SettingDialog, TheHallsFormOffersThePrivacyPolicyAndTheGamesAReplay) {
    const struct {
        bool inGame;
        const char* title;
        const char* shown;
        const char* hidden;
    } forms[] = {{false, "Settings", "Privacy Policy", "Replay"},
                 {true, "Paused", "Replay", "Privacy Policy"}};
    for (const auto& form : forms) {
        SCOPED_TRACE(form.title);
        UI_SettingDialog* dialog = open(form.inGame);
        EXPECT_TRUE(screenShows(form.title));
        for (const char* row : {"Sound", "Language", "How to Play", "Change", "View"}) {
            EXPECT_TRUE(screenShows(row)) << row;
        }
        // Both forms use the same place: Privacy Policy in the hall and Replay in a game each sit
        // at a height of 340.
        EXPECT_EQ(heightOfButton(form.shown), 340.0f) << screen();
        EXPECT_FALSE(screenShows(form.hidden));
        EXPECT_FALSE(screenShows("Rate Us")) << "the game never shows its rating button";
        EXPECT_TRUE(ScreenText::findByPicture("UI/setting/iconlianxi.png"));
        EXPECT_TRUE(ScreenText::findByPicture("UI/setting/iconpaihang.png"));
        // The next form must not find captions of this one, as each form's hidden caption is the
        // other's shown one.
        dialog->removeFromParent();
    }
}

TEST_F(SettingDialog, TheSoundSwitchTwiceRestoresTheSettingItsPictureAndTheProperty) {
    open(false);
    EXPECT_EQ(soundPicture(), "UI/setting/anniu2.png");
    // Taken before the first tap: switching off leaves the count as it is, switching on adds one.
    // The setting therefore has to change before the click is played, in both directions.
    const size_t clicks = sounds("sound/button.mp3");
    ASSERT_TRUE(tapPicture("UI/setting/anniu2.png"));
    EXPECT_EQ(soundPicture(), "UI/setting/anniu4.png");
    // The default is the opposite of the expected value, here and after the second tap, so a key
    // that was never written fails the check.
    EXPECT_FALSE(store()->getBool(ZTUtilities::kPlaySoundKey, true));
    EXPECT_FALSE(TAData::getInstance()->common.sound.value());
    EXPECT_EQ(sounds("sound/button.mp3"), clicks) << "switched off, the click is silent";

    // Counted just before the second tap, so the rise shown below belongs to switching the sound
    // back on.
    const uint64_t flushes = storeFlushes();
    ASSERT_TRUE(tapPicture("UI/setting/anniu4.png"));
    EXPECT_EQ(soundPicture(), "UI/setting/anniu2.png");
    EXPECT_TRUE(store()->getBool(ZTUtilities::kPlaySoundKey, false));
    EXPECT_TRUE(TAData::getInstance()->common.sound.value());
    EXPECT_EQ(sounds("sound/button.mp3"), clicks + 1);
    EXPECT_GT(storeFlushes(), flushes);
}

TEST_F(SettingDialog, ItOpensWithTheSwitchAsStored) {
    // Stored before the dialog exists, so the picture can only come from the stored value and not
    // from a tap.
    store()->setBool(ZTUtilities::kPlaySoundKey, false);
    open(true);
    EXPECT_EQ(soundPicture(), "UI/setting/anniu4.png");
}

TEST_F(SettingDialog, AnAppliedLanguageClosesItAndAnUnchangedOneLeavesItOpen) {
    open(false);
    ASSERT_TRUE(tap("Change"));
    step(0.3);
    ASSERT_TRUE(languagepicker::table()) << "the picker opens over the settings";
    EXPECT_TRUE(screenShows("Settings"));
    ASSERT_TRUE(tapPicture(UI_RES_CLOSE));  // the picker's, which lies on top
    step(0.35);
    EXPECT_TRUE(screenShows("Settings"));

    ASSERT_TRUE(tap("Change"));
    step(0.3);
    // The row has to be scrolled into view before it can be tapped.
    ASSERT_TRUE(languagepicker::scrollTo("Deutsch"));
    ASSERT_TRUE(tap("Deutsch"));
    ASSERT_TRUE(tap("OK"));
    // Two closings follow each other: after this step the picker has announced the new language,
    // and the settings dialog needs the next step to go away.
    step(0.35);
    EXPECT_EQ(notificationCount(EVENT_CHANGE_LANGUAGE), 1u);
    step(0.35);
    // Checked in both languages, because a dialog left open could carry its title in either the
    // new or the old one.
    EXPECT_FALSE(screenShows("Einstellungen"));
    EXPECT_FALSE(screenShows("Settings")) << screen();
    EXPECT_EQ(LocalizedMgr::getLanguageCode(), "de");
}

TEST_F(SettingDialog, TheBestScoresOpenOverIt) {
    data()->setGameBestScoreByType(kBestScoreToday, 777.0f);
    open(false);
    ASSERT_TRUE(tapPicture("UI/setting/iconpaihang.png"));
    step(0.3);
    EXPECT_TRUE(screenShows(" 777"));
    EXPECT_TRUE(screenShows("Settings"));
}

TEST_F(SettingDialog, OnceClosingEveryButtonIsIgnored) {
    engine::WeakPtr<UI_SettingDialog> dialog(open(false));
    ASSERT_TRUE(tapPicture(UI_RES_CLOSE));
    // Counted after the tap on close but before the closing ends: the dialog posts its event at
    // the end, so exactly one more is expected.
    const size_t closes = notificationCount(EVENT_DIALOG_CLOSE);
    // The results of these taps are not asserted, since only their effects count: no picker, no
    // best scores, no second close event.
    tap("Change");
    tapPicture("UI/setting/iconpaihang.png");
    tap("Privacy Policy");
    step(0.35);
    EXPECT_FALSE(dialog.get());
    EXPECT_FALSE(languagepicker::table());
    EXPECT_FALSE(screenShows("Best Score"));
    EXPECT_EQ(notificationCount(EVENT_DIALOG_CLOSE), closes + 1);
    EXPECT_EQ(sounds("sound/close_button.mp3"), 1u);
}

}  // namespace
