/*
 * Builds the settings dialog, in one form for a running game and another for the hall, and carries
 * out what its buttons ask. init chooses the form by inGame_, with addButton and addRow doing the
 * repeated layout. Handlers that open another dialog leave this one standing, while those that
 * leave for the privacy policy or a mail remove it first. shell_ tracks the closing, so that most
 * buttons do nothing once it has begun. The tutorial and the replay start from actions on the
 * running scene, which do not depend on this dialog still being there.
 */
#include "hall/UI_SettingDialog.h"

#include <fmt/format.h>

#include "BuildSettings.h"
#include "analytics/TAData.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/PrintfText.h"
#include "board/GameDelegate.h"
#include "board/GameModel.h"
#include "bridge/QXPlugin.h"
#include "bridge/QXSpread.h"
#include "dialogs/UI_CommonTipDialog.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ImageMenuItem.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "gameflow/GameInterface.h"
#include "hall/UI_SettingLanguageDialog.h"
#include "ingame/UI_PauseLayer.h"
#include "sdk/core/network/HttpClient.h"
#include "sdk/stats/OrvaneSta.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

// The brown of the row labels on the light frame.
constexpr engine::Color4B kRowColour(135, 69, 21, 255);
constexpr const char* kSoundOn = "UI/setting/anniu2.png";
constexpr const char* kSoundOff = "UI/setting/anniu4.png";
// The hall interstitial's token id.
constexpr int kInterstitialToken = 18;
constexpr float kReplayDelay = 0.1f;

// Sound counts as on until a choice has been stored. The switch picture is drawn from this value
// in init and refreshButton.
bool soundOn() {
    return engine::KeyValueStore::getInstance()->getBool(ZTUtilities::kPlaySoundKey, true);
}

// Both pictures change together, or a press would show the old state for a moment. The item may be
// null, since the switch exists only when its frame loads.
void showSound(engine::ImageMenuItem* item, bool on) {
    if (item) {
        item->setNormalImageFile(on ? kSoundOn : kSoundOff);
        item->setSelectedImageFile(on ? kSoundOn : kSoundOff);
    }
}

// The mail to the support address: the subject names the app and its version, the body leaves room
// for the question above the device's facts.
std::string mailUrl() {
    // The app's name and version fill the places left for them in the translated subject.
    const std::string subject = printftext::substitute(LocalizedMgr::getLocalizedString("email_title"),
                                                       {QXPlugin::getAppName(), QXSpread::getAppVersion()});
    const std::string body =
        fmt::format("{}\n\n{} {} \n{}", LocalizedMgr::getLocalizedString("email_body"),
                    QXPlugin::getDeviceModel(), QXPlugin::getSystemVersion(), QXSpread::getAppPackage());
    // Only the two texts are escaped, not the address or the separators. Unescaped, a line break
    // would spoil the link and an "&" in the text would start a new field.
    return fmt::format("mailto:{}?subject={}&body={}", buildsettings::supportEmail,
                       nimbo::network::HttpClient::escapeURL(subject),
                       nimbo::network::HttpClient::escapeURL(body));
}

}  // namespace

UI_SettingDialog* UI_SettingDialog::create(bool inGame, float playTime) {
    return engine::createObject<UI_SettingDialog>(inGame, playTime);
}

bool UI_SettingDialog::init(bool inGame, float playTime) {
    if (!VoDialog::init()) {
        return false;
    }
    designSize_ = kSizeDevice;
    setContentSize(designSize_);
    inGame_ = inGame;
    playTime_ = playTime;
    DialogShell::open(this);
    // Read once and kept, so the place of the wide button and the visibility of the rating button
    // agree.
    rateShown_ = ZTUtilities::bDisplayRate();

    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    // A language change closes this dialog; its texts are set in init and nothing here sets them
    // again. The callback captures this, so the subscription must not outlive the dialog and is
    // handed to keepUntilExit.
    keepUntilExit(
        centre->subscribe(EVENT_CHANGE_LANGUAGE, [this](void*) { RemoveSettingLanguageCall(nullptr); }));
    // The sound may have been switched while the pause layer was open, so the picture is read from
    // the store again when that layer closes.
    keepUntilExit(
        centre->subscribe(UI_PauseLayer::kClosedNotification, [this](void*) { refreshButton(nullptr); }));
    setTouchEnabled(true);

    background_ = engine::NineSliceSprite::create("UI/setting/diban.png");
    if (!background_) {
        return true;
    }
    background_->setPosition(engine::Vec2(designSize_.width * 0.5f, designSize_.height * 0.5f));
    addChild(background_, 2);
    const engine::Size back = background_->getContentSize();

    title_ = UIResMgr::creatLabel(inGame_ ? "setting_pausezi" : "setting_SETTING", Title_FontSize,
                                  title_color_1, static_cast<int>(back.width * 0.5f), 0);
    if (title_) {
        title_->setOutline(outline_color_b1, 2);
        title_->setPosition(engine::Vec2(back.width * 0.5f, back.height - 60.0f));
        background_->addChild(title_);
    }
    closeButton_ = addButton(background_, UI_RES_CLOSE, nullptr, back.width + UI_POS_CLOSE_DIFF_B.x,
                             back.height + UI_POS_CLOSE_DIFF_B.y, &UI_SettingDialog::toCloseMenuItem);

    // The three rows and their controls live in this frame. Without its picture soundSwitch_ is
    // not set and the remaining buttons are still built.
    frame_ = engine::Sprite::create("UI/setting/frame.png");
    if (frame_) {
        frame_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        frame_->setPosition(engine::Vec2(back.width * 0.5f, back.height - 140.0f));
        background_->addChild(frame_);
        const engine::Size rows = frame_->getContentSize();

        addRow("UI/setting/sound.png", "set_button1", 0.84f, 0);
        const bool on = soundOn();
        // The switch is a menu item, not a control button like the others: it needs a menu as its
        // parent, and its handler gets no touch event to test.
        soundSwitch_ =
            engine::ImageMenuItem::create(on ? kSoundOn : kSoundOff, on ? kSoundOn : kSoundOff,
                                          [this](engine::Ref* sender) { toSoundMenuItem(sender); });
        if (soundSwitch_) {
            soundSwitch_->setPosition(engine::Vec2(rows.width * 0.78f, rows.height * 0.84f));
            engine::Menu* menu = engine::Menu::create();
            menu->setAnchorPoint(engine::Vec2());
            // At the origin the menu adds no offset, so the switch is placed in the frame's own
            // coordinates like the row labels.
            menu->setPosition(engine::Vec2());
            menu->addChild(soundSwitch_);
            frame_->addChild(menu);
        }

        addRow("UI/setting/yuyan.png", "start_language", 0.5f, 200);
        languageButton_ = addButton(frame_, "UI/setting/anniu.png", "set_button2", rows.width * 0.78f,
                                    rows.height * 0.5f, &UI_SettingDialog::toSetLanguageMenuItem);
        addRow("UI/setting/ruhewan.png", "guide_title1_0", 0.16f, 200);
        guideButton_ = addButton(frame_, "UI/setting/anniu.png", "set_button3", rows.width * 0.78f,
                                 rows.height * 0.16f, &UI_SettingDialog::toGuideMenuItem);
    }

    // Privacy and replay are both built at the same spot in either form; one of them is hidden
    // further down.
    privacyButton_ = addButton(background_, UI_SETTING_BUTTON_GREEN, "button_privacy", back.width * 0.5f,
                               340.0f, &UI_SettingDialog::toPravicyMenuItem);
    rateButton_ = addButton(background_, UI_SETTING_BUTTON_BLUE, "button_rateus", back.width * 0.5f, 260.0f,
                            &UI_SettingDialog::toRateMenuItem);
    replayButton_ = addButton(background_, UI_SETTING_BUTTON_GREEN, "button_replay", back.width * 0.5f,
                              340.0f, &UI_SettingDialog::toReplayMenuItem);
    // One wide button: replay in a game, the privacy policy in the hall; a little higher when the rating
    // button stands below it.
    engine::ControlButton* wide = inGame_ ? replayButton_ : privacyButton_;
    if (engine::ControlButton* other = inGame_ ? privacyButton_ : replayButton_) {
        other->setVisible(false);
    }
    // The rating button stands at 260. The wide button goes to 400 above it, 140 apart, or stays
    // at 340 when there is no rating button to show.
    if (wide) {
        wide->setPosition(engine::Vec2(back.width * 0.5f, rateShown_ ? 400.0f : 340.0f));
    }
    if (rateButton_) {
        rateButton_->setVisible(rateShown_);
    }

    mailButton_ = addButton(background_, "UI/setting/iconlianxi.png", nullptr, back.width * 0.5f - 160.0f,
                            130.0f, &UI_SettingDialog::toMailMenuItem);
    statisticsButton_ = addButton(background_, "UI/setting/iconpaihang.png", nullptr,
                                  back.width * 0.5f + 160.0f, 130.0f, &UI_SettingDialog::toCalendarMenuItem);
    DialogShell::popIn(this);
    return true;
}

// The handler is a member function, bound here to this dialog. A null key gives a button with its
// picture alone, without a caption. The result is null when the button cannot be made, so callers
// that use it later have to test it.
engine::ControlButton* UI_SettingDialog::addButton(engine::Node* parent, const char* picture, const char* key,
                                                   float x, float y,
                                                   void (UI_SettingDialog::*handler)(engine::Ref*,
                                                                                     engine::ControlEvent)) {
    engine::ControlButton* button =
        UIResMgr::createButton(picture, [this, handler](engine::Ref* sender, engine::ControlEvent event) {
            (this->*handler)(sender, event);
        });
    if (!button) {
        return nullptr;
    }
    button->setPosition(engine::Vec2(x, y));
    if (key) {
        UIResMgr::addButtonCaption(button, key, 2);
    }
    parent->addChild(button);
    return button;
}

// Needs frame_ to be set, so it is called only inside the branch that has checked it. The share
// counts from the bottom: in a frame 300 high, 0.84, 0.5 and 0.16 give 252, 150 and 48, three rows
// at equal steps. A missing icon gives a null result, yet the label is still added.
engine::Sprite* UI_SettingDialog::addRow(const char* icon, const char* key, float heightShare,
                                         int labelWidth) {
    const engine::Size rows = frame_->getContentSize();
    const float y = rows.height * heightShare;
    engine::Sprite* sprite = engine::Sprite::create(icon);
    if (sprite) {
        sprite->setPosition(engine::Vec2(rows.width * 0.15f, y));
        frame_->addChild(sprite, 2);
    }
    if (engine::Label* label = UIResMgr::creatLabel(key, 35, kRowColour, labelWidth, 0)) {
        label->setAlignment(engine::TextHAlignment::Left, engine::TextVAlignment::Center);
        // Anchored at the left edge, labels of different lengths all begin at 24 % of the frame's
        // width.
        label->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        label->setPosition(engine::Vec2(rows.width * 0.24f, y));
        frame_->addChild(label);
    }
    return sprite;
}

void UI_SettingDialog::onEnter() {
    VoDialog::onEnter();
    // The stored sound setting can change between init and the moment the dialog enters a scene,
    // so the picture is brought up to date here.
    refreshButton(nullptr);
}

// Returning true claims the touch for this layer; the empty handlers below let the rest of it pass
// without effect.
bool UI_SettingDialog::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void UI_SettingDialog::onTouchMoved(engine::Touch*, engine::Event*) {}

void UI_SettingDialog::onTouchEnded(engine::Touch*, engine::Event*) {}

void UI_SettingDialog::onTouchCancelled(engine::Touch*, engine::Event*) {}

void UI_SettingDialog::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    // Closing through shell_ marks the dialog as closing, which the other handlers test before
    // they act.
    shell_.close(this, sender, "sound/close_button.mp3");
}

void UI_SettingDialog::toSoundMenuItem(engine::Ref*) {
    // The new state is the opposite of the stored one, not of the picture shown. It is stored
    // before the effect at the end is asked for, so that the effect already meets the new setting.
    const bool on = !soundOn();
    showSound(soundSwitch_, on);
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    store->setBool(ZTUtilities::kPlaySoundKey, on);
    (void)store->flush();
    TAData::getInstance()->common.sound.setValue(on);
    // Heard only when the switch is now on.
    ZTUtilities::playEffect("sound/button.mp3");
}

void UI_SettingDialog::refreshButton(engine::Ref*) {
    showSound(soundSwitch_, soundOn());
}

void UI_SettingDialog::toSetLanguageMenuItem(engine::Ref*, engine::ControlEvent event) {
    // isClosing only asks and claims nothing, unlike beginClose, so this dialog stays open under
    // the picker and can be used again afterwards.
    if (event != engine::ControlEvent::TouchUpInside || shell_.isClosing()) {
        return;
    }
    engine::Node* picker = UI_Creator::createLanguageDialog();
    // The picker arrives as a plain node, so the cast finds out whether it can report back here.
    // If it fails, the node is still shown, only without a delegate.
    if (auto* languages = dynamic_cast<UI_SettingLanguageDialog*>(picker)) {
        languages->setDelegate(this);
    }
    ZTUtilities::addToRunningScene(picker);
}

void UI_SettingDialog::toGuideMenuItem(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || shell_.isClosing()) {
        return;
    }
    // In a game the tutorial would end the current play, so a tip dialog comes first and its
    // answer arrives in OKCall. In the hall there is nothing to lose, and the tutorial starts at
    // once.
    if (inGame_) {
        engine::Node* tip = UI_Creator::createCommonTipDialog(1);
        if (auto* howToPlay = dynamic_cast<UI_CommonTipDialog*>(tip)) {
            howToPlay->setDelegate(this);
        }
        ZTUtilities::addToRunningScene(tip);
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    StartToGuide();
}

void UI_SettingDialog::OKCall() {
    StartToGuide();
}

void UI_SettingDialog::StartToGuide() {
    // The flag is down while GoToGame runs, so the game starts as for a player who has not been
    // guided. It goes up again right after that call, so the next start is an ordinary one.
    GameDataService::getGameInstance()->SetGuided(false);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) {
        return;
    }
    // On the scene, not the dialog: the new game scene replaces both.
    running->runAction(engine::Sequence::create({engine::Delay::create(0.0f), engine::Call::create([] {
                                                     ZTUtilities::GoToGame();
                                                     GameDataService::getGameInstance()->SetGuided(true);
                                                 })}));
}

void UI_SettingDialog::toPravicyMenuItem(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || shell_.isClosing()) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    // removeFromParent may drop the last reference to this dialog. The extra one keeps it alive
    // until the handler has returned.
    engine::RefPtr<UI_SettingDialog> keep(this);
    removeFromParent();
    QXSpread::showPrivacyPolicy();
}

void UI_SettingDialog::toRateMenuItem(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || shell_.isClosing()) {
        return;
    }
    // The rating dialog accepts a null delegate; nothing here has to follow when it closes.
    ZTUtilities::addToRunningScene(UI_Creator::createRateDialog(nullptr));
}

void UI_SettingDialog::toReplayMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    // As beginClose claims the closing, a second press, or one after the close button, cannot
    // restart the game twice. It is asked last so that other touch events do not claim it.
    if (event != engine::ControlEvent::TouchUpInside || !shell_.beginClose()) {
        return;
    }
    UIResMgr::disableButton(sender);
    ZTUtilities::playEffect("sound/button.mp3");
    GameInterface::GetInstance()->ClearGameData(true);
    // The abandoned game ends for the statistics and the analytics.
    nimbo::OrvaneSta::getInstance()->onLevelEnd(GameDataService::getGameInstance()->getPlayTimes() + 2, false,
                                                0, nullptr);
    // The model may not exist, so the analytics event is sent only when there is one to send it.
    if (GameModel::instance) {
        GameModel::instance->TAEventGameFinish(kGameEndRetry);
    }
    // The scene runs the delayed restart because this dialog is already closing and may be gone
    // after 0.1 s. replay is static for the same reason: it uses no member.
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) {
        running->runAction(engine::Sequence::create(
            {engine::Delay::create(kReplayDelay), engine::Call::create([] { replay(); })}));
    }
    SetSendEvent(false);
    DialogShell::runClose(this, nullptr, nullptr);
    // Asked for within the press itself, so before the delayed replay opens the new game.
    showInterAd();
}

// Copies the mode of the current game into GameDelegate's static fields, where it outlasts the
// change of scene. An activity game keeps its level and a challenge its date; the activity is
// tested first and wins. An ordinary game copies nothing. Without a running game the model is not
// touched.
void UI_SettingDialog::replay() {
    if (GameInterface::GetInstance()->IsInGame()) {
        const GameModel* model = GameModel::getInstance();
        if (model->getIsActivityMode()) {
            GameDelegate::isActivityGameMode = true;
            GameDelegate::activityLevelId = model->getActivityLevelId();
        } else if (model->getIsChallenge()) {
            GameDelegate::challengeYear = model->getChallengeYear();
            GameDelegate::challengeMonth = model->getChallengeMonth();
            GameDelegate::challengeDay = model->getChallengeDay();
        }
    }
    // Set before GoToGame, so the start type is in place when the new game begins.
    GameDelegate::gameStartType = "Restart";
    ZTUtilities::GoToGame();
}

void UI_SettingDialog::showInterAd() {
    ZTUtilities::playStartInterAd(kInterstitialToken);
}

void UI_SettingDialog::toMailMenuItem(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || shell_.isClosing()) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    // Holds the dialog through its own removal, as in toPravicyMenuItem. mailUrl uses no member,
    // so the mail can be put together after the dialog has left the scene.
    engine::RefPtr<UI_SettingDialog> keep(this);
    removeFromParent();
    QXPlugin::openURL(mailUrl());
}

void UI_SettingDialog::toCalendarMenuItem(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || shell_.isClosing()) {
        return;
    }
    // The statistics open on top and this dialog stays beneath them, as with the language picker.
    ZTUtilities::addToRunningScene(UI_Creator::createStatisticsDialog());
}

// There is no pressed button to disable here and no sound to play, so both are passed as null.
void UI_SettingDialog::RemoveSettingLanguageCall(engine::Ref*) {
    shell_.close(this, nullptr, nullptr);
}

// Takes the dialog away at once, without going through shell_ or its closing steps.
void UI_SettingDialog::removeSp(engine::Ref*) {
    removeFromParent();
}

void UI_SettingDialog::toThemesMenuItem(engine::Ref*, engine::ControlEvent) {}
