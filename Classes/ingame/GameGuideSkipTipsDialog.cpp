/*
 * Builds a panel with a title, a text and two buttons, and turns the tapped button into one
 * closing of the dialog. init places everything and pops the dialog in; the two handlers then lock
 * both buttons and hand the closing to shell_. What follows a skip is left to the receivers of the
 * notification, so the dialog itself changes nothing in the game.
 */
#include "ingame/GameGuideSkipTipsDialog.h"

#include "analytics/TAData.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "board/GameModel.h"
#include "engine/base/Create.h"
#include "engine/events/NotificationCenter.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/DialogShell.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr engine::Color4B kTitleColour(122, 60, 15, 255);
constexpr engine::Color4B kTextColour(156, 77, 18, 255);

}  // namespace

GameGuideSkipTipsDialog* GameGuideSkipTipsDialog::create() {
    return engine::createObject<GameGuideSkipTipsDialog>();
}

// Returns false before anything is built when the base fails. Title, text and buttons are children
// of the panel, so their positions count from the panel's lower left corner and move with it.
bool GameGuideSkipTipsDialog::init() {
    if (!VoDialog::init()) {
        return false;
    }
    const engine::Size window = kSizeDevice;
    setContentSize(window);
    DialogShell::open(this);

    engine::Sprite* panel = engine::Sprite::create(std::string(kImagePrefix) + "guide/di.png");
    panel->setPosition(window.width / 2.0f, window.height / 2.0f);
    addChild(panel);
    const engine::Size size = panel->getContentSize();

    engine::Label* title =
        UIResMgr::creatLabel("guide_skip", 45, kTitleColour, static_cast<int>(size.width * 0.88f), 0);
    title->setOutline(outline_color_b1, 0);
    title->setPosition(size.width / 2.0f, size.height - 80.0f);
    panel->addChild(title);

    engine::Label* text =
        UIResMgr::creatFontLabel("guide_skip_tips", 32, static_cast<int>(size.width * 0.88f), kTextColour,
                                 white_color, 0, shadow_color, engine::Size(0, -1));
    text->setPosition(size.width / 2.0f, title->getPositionY() - 100.0f);
    text->setOutline(outline_color_b1, 0);
    // Translations differ in length, so the text is fitted into 88% of the panel's width and a
    // height of 150.
    ZTUtilities::ScaleNodeHV(text, size.width * 0.88f, 150.0f);
    panel->addChild(text);

    skipButton_ = makeButton(UI_SETTING_BUTTON_BLUE, "button_skip", &GameGuideSkipTipsDialog::onBtnSkip);
    skipButton_->setPosition(size.width / 2.0f, 270.0f);
    panel->addChild(skipButton_);
    continueButton_ =
        makeButton(UI_SETTING_BUTTON_GREEN, "button_continue", &GameGuideSkipTipsDialog::onBtnContinue);
    continueButton_->setPosition(size.width / 2.0f, 120.0f);
    panel->addChild(continueButton_);

    DialogShell::popIn(this);
    return true;
}

engine::ControlButton* GameGuideSkipTipsDialog::makeButton(
    const char* picture, const char* text,
    void (GameGuideSkipTipsDialog::*handler)(engine::Ref*, engine::ControlEvent)) {
    engine::ControlButton* button = engine::ControlButton::create(engine::NineSliceSprite::create(picture));
    // The member pointer is bound to this dialog here, so one function can build both buttons. The
    // button ends up inside the dialog's own tree, which is what lets the lambda hold a plain
    // pointer.
    button->addHandler(engine::ControlEvent::TouchUpInside,
                       [this, handler](engine::Ref* sender, engine::ControlEvent event) {
                           (this->*handler)(sender, event);
                       });
    const engine::Size size = button->getContentSize();
    engine::Label* label = UIResMgr::creatFontLabel(text, 40, 0, white_color, outline_color, 2, shadow_color,
                                                    engine::Size(0, -1));
    label->setPosition(size.width / 2.0f, size.height / 2.0f + 10.0f);
    const float width = label->getContentSize().width;
    // Shorter words keep their full size. On a button 200 wide, a label of 240 is scaled by 180 /
    // 240 = 0.75.
    if (width > size.width * 0.9f) {
        label->setScale(size.width * 0.9f / width);
    }
    button->addChild(label, 2);
    return button;
}

void GameGuideSkipTipsDialog::disableButtons() {
    skipButton_->setEnabled(false);
    continueButton_->setEnabled(false);
}

void GameGuideSkipTipsDialog::onBtnSkip(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    GameDataService* player = GameDataService::getGameInstance();
    // Sent before the closing starts, while the guide step is still the one the player skipped at.
    TAData::SendEventGuide(player->getPlayerLevel(), GameModel::getInstance()->getGuideStep() + 2, 3);
    disableButtons();
    // The notification is posted from the closing callback and not here, so that its receivers act
    // when the dialog is out of the way.
    shell_.close(this, nullptr, nullptr,
                 [] { engine::NotificationCenter::getInstance()->postNotification(NOTICE_GAME_GUIDE_SKIP); });
}

void GameGuideSkipTipsDialog::onBtnContinue(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    disableButtons();
    shell_.close(this, nullptr, nullptr);
}
