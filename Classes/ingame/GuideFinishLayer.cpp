/*
 * Builds the tutorial's closing screen and handles its two ways out. init() stacks a background, a
 * turning light, the title, a button and an underlined link, then plays a ribbon animation and a
 * sound. Both handlers share acted_, report to analytics and end the game through GameModel before
 * they move on. The replay also clears the stored guided flag around its change of game, so the
 * step that sets the flag again has to run after GoToGame().
 */
#include "ingame/GuideFinishLayer.h"

#include <string>

#include "analytics/TAData.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/ZTUtils.h"
#include "board/GameModel.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LabelMenuItem.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr engine::Color4B kTitleColour(135, 69, 21, 255);
constexpr engine::Color3B kLinkColour(135, 69, 21);
constexpr engine::Color4B kButtonOutline(0, 0, 0, 125);

int playerLevel() {
    return GameDataService::getGameInstance()->getPlayerLevel();
}

}  // namespace

GuideFinishLayer* GuideFinishLayer::create() {
    return engine::createObject<GuideFinishLayer>();
}

bool GuideFinishLayer::init() {
    if (!Node::init()) {
        return false;
    }
    // Positions are shares of this size, so the layout follows the screen. At a height of 1280 the
    // light, title and ribbons sit at 1024, the button at 448 and the link at 320.
    const engine::Size window = kSizeDevice;
    setContentSize(window);

    engine::Sprite* background = engine::Sprite::create("bg/bg0.jpg");
    background->setContentSize(window);
    background->setPosition(window.width / 2.0f, window.height / 2.0f);
    addChild(background);

    const engine::Vec2 lightAt(window.width / 2.0f, window.height * 0.8f);
    engine::Sprite* light = engine::Sprite::create(std::string(kImagePrefix) + "guidelight.png");
    light->setPosition(lightAt);
    // A full turn takes 6 s and ends where it began, so the repeats join without a jump.
    light->runAction(engine::RepeatForever::create(engine::RotateBy::create(6.0f, 360.0f)));
    addChild(light, 1);

    engine::Label* title =
        UIResMgr::creatFontLabel("guide_finish", 60, static_cast<int>(window.width * 0.8f), kTitleColour,
                                 white_color, 0, shadow_color, engine::Size(0, -1));
    title->setPosition(lightAt);
    addChild(title, 2);

    engine::ControlButton* next = engine::ControlButton::create(
        engine::NineSliceSprite::create(std::string(kImagePrefix) + "guideBtn.png"));
    next->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { onBtnContinue(sender, event); });
    next->setPosition(window.width / 2.0f, window.height * 0.35f);
    const engine::Size button = next->getContentSize();
    engine::Label* caption = UIResMgr::creatFontLabel("button_continue", 50, 0, white_color, kButtonOutline,
                                                      2, shadow_color, engine::Size(0, -1));
    ZTUtils::ScaleLabel(caption, button.width * 0.8f);
    caption->setPosition(button.width / 2.0f, button.height * 0.6f);
    next->addChild(caption);
    addChild(next, 1);

    engine::Label* replay = UIResMgr::creatFontLabel("guide_replay", 40, 0, white_color, white_color, 0,
                                                     shadow_color, engine::Size(0, -1));
    replay->setUnderline(true);
    // The link's colour is a tint over white text. Cascading is turned on so that the label's
    // child nodes take the tint too.
    replay->setCascadeColorEnabled(true);
    replay->setColor(kLinkColour);
    ZTUtils::ScaleLabel(replay, window.width * 0.7f);
    engine::LabelMenuItem* link =
        engine::LabelMenuItem::create(replay, [this](engine::Ref* sender) { onBtnReplay(sender); });
    engine::Menu* menu = engine::Menu::create({link});
    menu->setPosition(window.width / 2.0f, window.height * 0.25f);
    addChild(menu, 2);

    ZTUtilities::DoAppearAnim(this, 0.0f, 0.5f, 1.0f);

    engine::SkeletonNode* ribbons =
        engine::SkeletonNode::create("spines/caidai.json", "spines/caidai.atlas", 1.0f);
    ribbons->setPosition(lightAt);
    // Played once, without looping, and above the layer's other children, which have z-orders of 2
    // or less.
    ribbons->playAnimation(0, "animation", false);
    addChild(ribbons, 3);

    ZTUtilities::playEffect("sound/guide_finish.mp3");
    return true;
}

void GuideFinishLayer::onBtnContinue(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || acted_) {
        return;
    }
    acted_ = true;
    GameModel* game = GameModel::getInstance();
    // The offset tells the two ways out apart: from guide step 5 this sends 7, and the replay
    // sends 8. The step is read before gameOver() ends the game it belongs to.
    TAData::SendEventGuide(playerLevel(), game->getGuideStep() + 2, 2);
    TAData::SendEventButton(playerLevel(), TaEventBtnType::GuideContinue);
    // The cast gives null for another kind of sender, which is then just not disabled; acted_
    // already blocks further taps.
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) {
        button->setEnabled(false);
    }
    game->gameOver();
    UI_Creator::createHallScene(1);
}

void GuideFinishLayer::onBtnReplay(engine::Ref* sender) {
    if (acted_) {
        return;
    }
    acted_ = true;
    GameModel* game = GameModel::getInstance();
    TAData::SendEventGuide(playerLevel(), game->getGuideStep() + 3, 2);
    TAData::SendEventButton(playerLevel(), TaEventBtnType::GuideReplay);
    if (auto* item = dynamic_cast<engine::MenuItem*>(sender)) {
        item->setEnabled(false);
    }
    game->gameOver();
    // Cleared before the new game is opened, so that the flag is false when GoToGame() is called.
    GameDataService::getGameInstance()->SetGuided(false);
    // The next frame, on the scene (this layer goes with the game): the tutorial once more, after
    // which the tutorial counts as done again.
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        // The action runs on the scene and its closure captures nothing, so it does not depend on
        // this layer still existing.
        scene->runAction(engine::Sequence::create({engine::Delay::create(0.0f), engine::Call::create([] {
                                                       ZTUtilities::GoToGame();
                                                       GameDataService::getGameInstance()->SetGuided(true);
                                                   })}));
    }
}
