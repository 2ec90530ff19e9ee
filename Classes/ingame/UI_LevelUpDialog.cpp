/*
 * Builds the level-up dialog and grants the new level while doing so. init reads the current
 * level, shows it beside the next one, applies the level-up and only then pops the dialog in. The
 * confirm button therefore grants nothing: it goes through toUpgrade to close, which tells the
 * delegate once.
 */
#include "ingame/UI_LevelUpDialog.h"

#include <fmt/format.h>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/ProgressRules.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "ingame/UI_LevelUpDelegate.h"
#include "toolkit/DialogShell.h"
#include "toolkit/ImageFonts.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr engine::Color4B kReachColour(135, 69, 21, 255);
constexpr engine::Color4B kLevelColour(34, 120, 241, 255);
constexpr engine::Color4B kTitleOutline(0, 0, 0, 123);

// Gives the label a fixed box, centred both ways, in which a long translation shrinks instead of
// spilling over its neighbours.
void shrinkInto(engine::Label* label, float width, float height) {
    label->setDimensions(width, height);
    label->setOverflow(engine::Label::Overflow::Shrink);
    label->setHorizontalAlignment(engine::TextHAlignment::Center);
    label->setVerticalAlignment(engine::TextVAlignment::Center);
}

}  // namespace

UI_LevelUpDialog* UI_LevelUpDialog::create(UI_LevelUpDelegate* delegate) {
    return engine::createObject<UI_LevelUpDialog>(delegate);
}

bool UI_LevelUpDialog::init(UI_LevelUpDelegate* delegate) {
    if (!Layer::init()) {
        return false;
    }
    delegate_ = delegate;
    const engine::Size design = kSizeDevice;
    setContentSize(design);
    DialogShell::open(this);

    engine::NineSliceSprite* background = engine::NineSliceSprite::create(UI_RES_DIALOG);
    // Keeps the picture's own width and stretches only the height to 860. The size is read back
    // afterwards, because everything below is placed from the stretched frame.
    background->setPreferredSize(engine::Size(background->getContentSize().width, 860.0f));
    background->setPosition(design.width / 2.0f, design.height / 2.0f);
    addChild(background, 1);
    const engine::Size frame = background->getContentSize();

    engine::Sprite* ribbon = engine::Sprite::create("UI/common/biaotikuang.png");
    ribbon->setPosition(frame.width / 2.0f, frame.height - 141.0f);
    // The ribbon is not drawn but still sets the title's place: with a frame 860 high it lies at y
    // 719, and the title 83 above it at 802.
    ribbon->setVisible(false);
    background->addChild(ribbon, 1);
    engine::Label* title = UIResMgr::creatLabel("upgrade_upgrade", Title_FontSize, white_color,
                                                static_cast<int>(frame.width * title_scale), 0);
    title->setOutline(kTitleOutline, 2);
    shrinkInto(title, 366.0f, 72.0f);
    title->setPosition(ribbon->getPosition() + engine::Vec2(0.0f, 83.0f));
    background->addChild(title, 2);

    engine::NineSliceSprite* inner = engine::NineSliceSprite::create(UI_RES_DIALOG_INNER_FRAME);
    inner->setPreferredSize(engine::Size(538.0f, 454.0f));
    // Hung by its top edge: 860 * 0.8 + 6 puts the top at 694, and 454 of height brings the bottom
    // to 240, above the confirm button at 140.
    inner->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    inner->setPosition(frame.width / 2.0f, frame.height * 0.8f + 6.0f);
    background->addChild(inner);
    const engine::Size box = inner->getContentSize();

    // Must be read before applyLevelUp at the end of init, or the left badge would show the new
    // level as the current one.
    const int level = GameDataService::getGameInstance()->getPlayerLevel();
    // Kept in a member so that the badge, the text line and the grant all use the same number.
    newLevel_ = progress::levelAfter(level);

    engine::Sprite* current = UIResMgr::createBadge(level, 0.55f);
    // The current level is the smaller badge on the left; the new one stands larger and 21 higher
    // on the right.
    current->setPosition(145.0f, box.height / 2.0f + 58.0f);
    inner->addChild(current, 3);
    engine::Sprite* next = UIResMgr::createBadge(newLevel_, 0.8f);
    next->setPosition(370.0f, box.height / 2.0f + 79.0f);
    inner->addChild(next, 3);
    engine::Sprite* light = engine::Sprite::create("UI/common/guang.png");
    const engine::Size badge = next->getContentSize();
    light->setPosition(badge.width / 2.0f, badge.height / 2.0f);
    light->setScale(2.0f);
    // 15 degrees every 0.2 s is 75 degrees a second, a full turn in 4.8 s, repeated without end.
    light->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.2f, 15.0f)));
    // A child of the new badge, so it follows the badge; the negative order draws it behind.
    next->addChild(light, -3);
    engine::Sprite* arrow = engine::Sprite::create("UI/upgrade/jiantou.png");
    // Anchored at its upper right corner, so the position below is that corner and the arrow
    // extends left and down from it, between the two badges.
    arrow->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
    arrow->setPosition(306.0f, 255.0f);
    inner->addChild(arrow, 3);

    engine::Label* reach = UIResMgr::creatFontLabel("upgrade_reach", 35, 0, kReachColour, white_color, 0,
                                                    shadow_color, engine::Size(0.0f, -1.0f));
    shrinkInto(reach, box.width * 0.8f, 94.0f);
    reach->setPosition(box.width / 2.0f, 154.0f);
    inner->addChild(reach, 3);
    const std::string line =
        fmt::format("{} {}", LocalizedMgr::getLocalizedString("upgrade_LEVEL"), newLevel_);
    engine::Label* levelLine = UIResMgr::creatStringLabel(line, 50, 0, kLevelColour, white_color, 0,
                                                          shadow_color, engine::Size(0.0f, -1.0f));
    // Hung by its top edge, so 116 is the top of the line and the text grows downwards, under the
    // "reach" label centred at 154.
    levelLine->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    levelLine->setPosition(box.width / 2.0f, 116.0f);
    inner->addChild(levelLine, 3);
    // Japanese puts the level above the "reach" text: the level line's top goes from 116 to 202
    // and the other label's centre from 154 to 84, which swaps the two.
    if (LocalizedMgr::getLanguageCode() == "ja") {
        levelLine->setPositionY(levelLine->getPositionY() + 86.0f);
        reach->setPositionY(reach->getPositionY() - 70.0f);
    }

    engine::ControlButton* confirm =
        engine::ControlButton::create(engine::NineSliceSprite::create(UI_BUTTON_BLUE));
    confirm->addHandler(
        engine::ControlEvent::TouchUpInside,
        [this](engine::Ref* sender, engine::ControlEvent event) { toUpgrade(sender, event); });
    confirm->setPosition(frame.width / 2.0f, 140.0f);
    background->addChild(confirm);
    const engine::Size button = confirm->getContentSize();
    engine::Label* done = UIResMgr::creatFontLabel("button_done", 44, 0, white_color, outline_color, 1,
                                                   shadow_color, engine::Size(0.0f, -1.0f));
    done->setPosition(button.width / 2.0f, button.height * 0.53f + 12.0f);
    confirm->addChild(done, 2);

    // The level-up is the player's from here on, confirmed or not.
    progress::applyLevelUp(newLevel_);

    DialogShell::popIn(this);
    return true;
}

void UI_LevelUpDialog::toUpgrade(engine::Ref* sender, engine::ControlEvent) {
    // The event is ignored, since the handler is registered for TouchUpInside alone. No sound name
    // is given here, unlike in toCloseMenuItem.
    close(sender, nullptr);
}

void UI_LevelUpDialog::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent) {
    close(sender, "sound/close_button.mp3");
}

// Shared end of both handlers; the delegate is told from the shell's callback and not at the press
// itself.
void UI_LevelUpDialog::close(engine::Ref* sender, const char* sound) {
    shell_.close(this, sender, sound, [this] {
        if (UI_LevelUpDelegate* delegate = delegate_) {
            // Cleared before the call, so LevelUpSuccess is heard at most once, even if it leads
            // back here. A null delegate is simply skipped.
            delegate_ = nullptr;
            delegate->LevelUpSuccess();
        }
    });
}

// Both number fonts come from imagefonts::create and differ only in the ImageFont value; file type
// and alignment pass through unchanged.
OVImageLabelSpriteFormated* UI_LevelUpDialog::font_big_number(OVImageLabelSpriteFileType fileType,
                                                              OVImageLabelSpriteTextAlignment alignment) {
    return imagefonts::create(ImageFont::BigNumber, fileType, alignment);
}

OVImageLabelSpriteFormated* UI_LevelUpDialog::font_small_number(OVImageLabelSpriteFileType fileType,
                                                                OVImageLabelSpriteTextAlignment alignment) {
    return imagefonts::create(ImageFont::SmallNumber, fileType, alignment);
}
