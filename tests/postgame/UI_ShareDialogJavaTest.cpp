// The share dialog against the Java side's share sheet: the text the sheet is given in each language,
// the reward of a completed share, the buttons a failed one gives back, and one result heard per tap.

#include "postgame/UI_ShareDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildSettings.h"
#include "app/GameDataService.h"
#include "app/GameNotifications.h"
#include "bridge/QXAD.h"
#include "engine/base/WeakPtr.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/ControlButton.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using engine::ScreenText;
using jvm::JavaCall;
using testsupport::GameFixture;

// Runs the share dialog against a recorded Java side: a tap on the share button should produce a
// shareViaOS call, and the test then plays the sheet's answer back. The opener counts how often it
// is told of a success, while the fixture watches the dialog through a weak pointer to see when it
// closes. Between them the tests cover a completed share, a failed one, repeated taps and an
// answer that arrives after the close.
struct Opener : UI_ShareSuccessDelegate {
    virtual ~Opener() = default;
    void ShareSuccessCall() override { ++shares; }
    int shares = 0;
};

class Share : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        setLanguage("en");
    }
    // Returns null if the dialog did not survive its opening. A second call points dialog_ at the
    // new dialog, so later checks no longer concern the first.
    UI_ShareDialog* open(const engine::Vec2& target = engine::Vec2()) {
        dialog_ = engine::WeakPtr<UI_ShareDialog>(show<UI_ShareDialog>(target, &opener_));
        step(0.3);
        // Discards the Java calls recorded while opening, so shares() reports only what the test's
        // own taps cause.
        jvm::take();
        return dialog_.get();
    }
    // The share sheet's answer as the Java side sends it, heard at the next frame.
    void answer(bool completed) {
        // The stepped frame is part of the helper because the dialog hears the result only then;
        // checks placed right after answer() already see its effect.
        jvm::fire("UnityMessenger", "onUnityShareResultN", {completed});
        jvm::drainJava();
        step();
    }
    // Taking the record empties it, so a second call sees only newer shares. Keep the result in a
    // variable when it is needed more than once.
    static std::vector<JavaCall> shares() { return jvm::callsOf(jvm::take(), "UnityShare", "shareViaOS"); }
    // Null when the picture is not on screen, and the tests dereference it directly, so use it
    // only while the dialog is up.
    static engine::ControlButton* shareButton() {
        return dynamic_cast<engine::ControlButton*>(ScreenText::findByPicture("UI/setting/anniu_green.png"));
    }
    // Handed to the dialog by address, so it is a fixture member and outlasts the call to open().
    Opener opener_;
    engine::WeakPtr<UI_ShareDialog> dialog_;
};

TEST_F(Share, TheSheetGetsTheLanguagesTextsAndTheGamesPage) {
    // "in" and "id" are the old and the current code for Indonesian, and both must give the same
    // text.
    const struct {
        const char* language;
        const char* text;
    } cases[] = {
        {"in", "Ingat game puzzle gabungan klasik ini?Silakan bermain dengan saya!"},
        {"id", "Ingat game puzzle gabungan klasik ini?Silakan bermain dengan saya!"},
        {"ms", "Ingat permainan puzzle gabungan ini?Tolong bermain dengan saya!"},
        {"ar", "تذكر هذه لعبة اللغز دمج الكلاسيكية؟يرجى العب معي!"},
        {"th", "จำเกมตัวต่อปริศนาคลาสสิกนี้ได้หรือไม่กรุณาเล่นกับฉัน!"},
        {"vi", "Ghi nhớ trò chơi giải đố hợp nhất cổ điển này?Hãy chơi với tôi!"},
        {"en", "Remember this classic number puzzle? Come and play with me!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The text comes in two parts, and the table holds them joined as the sheet receives them.
        EXPECT_EQ(UI_ShareDialog::textsFor(c.language).first + UI_ShareDialog::textsFor(c.language).second,
                  c.text);
    }
    open();
    // Cleared first, so a true value afterwards can only come from the tap.
    QXAD::setIsPausedByApp(false);
    ASSERT_TRUE(tapPicture("UI/setting/anniu_green.png"));
    EXPECT_TRUE(QXAD::getIsPausedByApp()) << "set before the sheet comes up";
    const std::vector<JavaCall> sent = shares();
    ASSERT_EQ(sent.size(), 1u);
    // Stops the test before the arguments are indexed if the call carried fewer than three.
    ASSERT_GE(sent[0].args.size(), 3u);
    EXPECT_EQ(sent[0].args[0].text(), "Remember this classic number puzzle? Come and play with me!");
    EXPECT_EQ(sent[0].args[1].text(), buildsettings::gamePageUrl);
    EXPECT_EQ(sent[0].args[2].text(), "");
}

TEST_F(Share, ACompletedSharePaysFiftyTellsTheOpenerAndClosesAfterAMoment) {
    ASSERT_TRUE(open(engine::Vec2(100.0f, 200.0f)));
    EXPECT_TRUE(screenShows("+50")) << screen();
    const int coins = data()->getCurrentCoins();
    const size_t changes = notificationCount(gamenotifications::kCoinsChanged);
    ASSERT_TRUE(tapPicture("UI/setting/anniu_green.png"));
    answer(true);
    EXPECT_EQ(data()->getCurrentCoins(), coins + 50);
    // Exactly one post for the 50 coins; the same count is checked again after the close, so the
    // flying icons must not add any.
    EXPECT_EQ(notificationCount(gamenotifications::kCoinsChanged), changes + 1);
    EXPECT_EQ(opener_.shares, 1) << "told at once";
    EXPECT_FALSE(shareButton()->isEnabled());
    // Longer than the 0.6 s after which a tapped button is back while the sheet is up, so a button
    // still off here means that timer no longer runs.
    step(0.8);
    EXPECT_FALSE(shareButton()->isEnabled()) << "its re-enable was cancelled";
    EXPECT_TRUE(dialog_.get());
    // About 1.3 s after the answer: the dialog was still there at 0.8 s and must be gone by now.
    step(0.5);
    EXPECT_FALSE(dialog_.get());
    EXPECT_EQ(notificationCount(gamenotifications::kCoinsChanged), changes + 1) << "the icons only fly";
    EXPECT_EQ(data()->getCurrentCoins(), coins + 50);
}

TEST_F(Share, AFailedShareGivesTheButtonsBackAndPaysNothing) {
    open();
    const int coins = data()->getCurrentCoins();
    ASSERT_TRUE(tapPicture("UI/setting/anniu_green.png"));
    EXPECT_FALSE(shareButton()->isEnabled());
    answer(false);
    // Enabled within the frame that hears the answer, without waiting for the timed re-enable.
    EXPECT_TRUE(shareButton()->isEnabled());
    EXPECT_EQ(data()->getCurrentCoins(), coins);
    EXPECT_EQ(opener_.shares, 0);
    // A completed share would have begun closing the dialog by itself; a failed one must leave it
    // open for another try.
    step(1.0);
    EXPECT_TRUE(dialog_.get());
    // It listens no more: a late success is nobody's.
    answer(true);
    EXPECT_EQ(data()->getCurrentCoins(), coins);
}

TEST_F(Share, TwoTapsHearOneResultAndAResultAfterTheCloseNone) {
    open();
    const int coins = data()->getCurrentCoins();
    ASSERT_TRUE(tapPicture("UI/setting/anniu_green.png"));
    step(0.6);  // the button comes back while the sheet is up
    ASSERT_TRUE(tapPicture("UI/setting/anniu_green.png"));
    // Both taps reach the Java side, so two sheets were asked for and two answers can come back.
    EXPECT_EQ(shares().size(), 2u);
    answer(true);
    // The first success ends the listening, so this one finds nobody: the balance rises by 50, not
    // 100.
    answer(true);
    EXPECT_EQ(data()->getCurrentCoins(), coins + 50) << "one result acted on";
    EXPECT_EQ(opener_.shares, 1);

    // Gives the paid dialog time to close before another is opened.
    step(1.0);
    open();
    ASSERT_TRUE(tapPicture("UI/setting/anniu_green.png"));
    ASSERT_TRUE(tapPicture("UI/common/x.png")) << screen();
    step(0.4);
    EXPECT_FALSE(dialog_.get());
    // A success for the closed second dialog: the total stays at the 50 paid to the first.
    answer(true);
    EXPECT_EQ(data()->getCurrentCoins(), coins + 50);
}

}  // namespace
