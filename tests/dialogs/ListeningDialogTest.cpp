// The smallest dialog that listens and is answered later, built as a screen that does either is: the
// shell opens and closes it; what it hears for as long as it shows is kept until its exit; a listener
// for one showing of an ad is kept by name and ended once heard; an answer that may arrive after the
// dialog has gone (an HTTP answer, a purchase) holds a weak handle. Its tests tell "ends on exit" from
// "ends when freed": an owner may hold a closed dialog for a while.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "app/GameConstants.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "eventExSubscription.h"
#include "shop/AdMgr.h"
#include "tests/support/GameFixture.h"
#include "toolkit/DialogShell.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/VoDialog.h"

namespace {

class ListeningDialog : public VoDialog {
public:
    using Answer = std::function<void(int coins)>;
    // Sends a question whose answer comes later, maybe after the dialog has gone.
    using Ask = std::function<void(Answer)>;

    static ListeningDialog* create(Ask ask) { return engine::createObject<ListeningDialog>(std::move(ask)); }
    using VoDialog::init;
    bool init(Ask ask) {
        if (!VoDialog::init()) {
            return false;
        }
        ask_ = std::move(ask);
        setContentSize(kSizeDevice);
        DialogShell::open(this);
        engine::ControlButton* done =
            engine::ControlButton::create(engine::NineSliceSprite::create(UI_SETTING_BUTTON_GREEN));
        done->addHandler(engine::ControlEvent::TouchUpInside,
                         [this](engine::Ref* sender, engine::ControlEvent) {
                             shell_.close(this, sender, "sound/button.mp3");
                         });
        done->addChild(UIResMgr::creatFontLabel("button_done", 40, 0, white_color, outline_color, 2,
                                                shadow_color, engine::Size(0, -1)));
        done->setPosition(kSizeDevice.width / 2.0f, kSizeDevice.height / 2.0f);
        addChild(done, 1);
        // For as long as it shows: the callback reaches into the dialog.
        keepUntilExit(engine::NotificationCenter::getInstance()->subscribe(
            EVENT_CHANGE_LANGUAGE, [this](void*) { ++languageChanges; }));
        DialogShell::popIn(this);
        return true;
    }
    const char* kindName() const override { return "ListeningDialog"; }

    // One showing of a rewarded video: heard once, and not after the dialog has gone.
    void watchVideo() {
        keepUntilExit("reward", eventExSubscription<AdMgr::AdEvent::Listener>(
                                    AdMgr::sEventAdDidReward, [this](AdTypes, std::string, std::string) {
                                        endSubscription("reward");
                                        ++rewards;
                                    }));
    }
    void askForCoins() {
        ask_([handle = engine::WeakPtr<ListeningDialog>(this)](int amount) {
            if (ListeningDialog* open = handle.get()) {
                open->coins += amount;
            }
        });
    }

    int languageChanges = 0;
    int rewards = 0;
    int coins = 0;

private:
    Ask ask_;
    DialogShell shell_;
};

class ListeningExample : public testsupport::GameFixture {
protected:
    static void changeLanguage() {
        engine::NotificationCenter::getInstance()->postNotification(EVENT_CHANGE_LANGUAGE);
    }
    static void reward() { AdMgr::sEventAdDidReward.onTrigger(AdTypes::RewardedVideo, "", ""); }
};

TEST_F(ListeningExample, ItHearsWhileItShowsAndNothingOnceItHasLeftTheScene) {
    ListeningDialog* dialog = show<ListeningDialog>([](ListeningDialog::Answer) {});
    step(0.3);
    changeLanguage();
    dialog->watchVideo();
    reward();
    reward();
    EXPECT_EQ(dialog->languageChanges, 1);
    EXPECT_EQ(dialog->rewards, 1) << "the listener of one showing ended once heard";

    dialog->watchVideo();
    ASSERT_TRUE(tap("OK"));
    tap("OK");
    // Its owner holds it past its close: it has left the scene and is not freed yet.
    engine::RefPtr<ListeningDialog> held(dialog);
    step(0.35);
    ASSERT_FALSE(dialog->isRunning());
    changeLanguage();
    reward();
    EXPECT_EQ(dialog->languageChanges, 1) << "what it kept until its exit ended there";
    EXPECT_EQ(dialog->rewards, 1) << "and so did the listener of the showing it left unfinished";
    EXPECT_EQ(sounds("sound/button.mp3"), 1u) << "it closed once";
}

TEST_F(ListeningExample, AnAnswerThatArrivesAfterItHasGoneFindsItGone) {
    ListeningDialog::Answer pending;
    ListeningDialog* dialog =
        show<ListeningDialog>([&pending](ListeningDialog::Answer answer) { pending = std::move(answer); });
    dialog->askForCoins();
    pending(5);
    EXPECT_EQ(dialog->coins, 5);

    dialog->askForCoins();
    step(0.3);
    ASSERT_TRUE(tap("OK"));
    step(0.35);
    step();  // the frame in which the closed dialog is let go
    EXPECT_FALSE(screenShows("OK"));
    pending(5);  // with a raw pointer this would write into freed memory (the sanitizer build sees it)
}

}  // namespace
