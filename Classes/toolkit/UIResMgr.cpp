/*
 * Builds the widgets that screens share: text and picture-digit labels, badges, decorations,
 * dialog frames and buttons. Labels in the language's font start in ttfLabel and most system-font
 * ones in systemLabel, with outline and box added on top; the dialog styles go through
 * styledFrame, which differs only by the FrameStyle it is given. Nothing built is remembered here.
 * Most builders return a node without a parent for the caller to place, while the two caption
 * builders attach the label to the button themselves.
 */
#include "toolkit/UIResMgr.h"

#include <string>

#include "app/GameConstants.h"
#include "app/ZTUtils.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/ImageFonts.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/UIConstants.h"

const engine::Size UIResMgr::SIZE_COIN_SPINE(86.0f, 86.0f);

namespace {

// A TTF label of the text in the current language's font, centred within the line width.
engine::Label* ttfLabel(const std::string& text, int fontSize, int width, const engine::Color4B& colour) {
    engine::FontConfig font;
    // Asked for on every call, not cached, so a new label follows whatever LocalizedMgr reports at
    // that moment.
    font.fontFilePath = LocalizedMgr::getFont();
    font.fontSize = static_cast<float>(fontSize);
    engine::Label* label =
        engine::Label::createWithFont(font, text, engine::TextHAlignment::Center, static_cast<float>(width));
    // A null label is passed on, so each caller tests the result before styling it further.
    if (label) {
        label->setTextColor(colour);
    }
    return label;
}

// A system-font label of the text, with no dimensions, aligned left and top.
engine::Label* systemLabel(const std::string& text, int fontSize, const engine::Color4B& colour) {
    engine::Label* label =
        engine::Label::createWithSystemFont(text, UIResMgr::kSystemFont, static_cast<float>(fontSize));
    if (label) {
        label->setTextColor(colour);
    }
    return label;
}

}  // namespace

// --- text labels ---------------------------------------------------------------------------------------

engine::Label* UIResMgr::creatLabel(const std::string& key, int fontSize, const engine::Color4B& text,
                                    int width, int height) {
    // Fixes the choices to centred and without outline. The arguments after the outline flag are
    // fillers that creatTTFLabel does not read in this case; a caller that wants an outline sets
    // it on the result, as styledFrame does.
    return creatTTFLabel(key, fontSize, text, width, height, true, false, engine::Color4B(), 0, false,
                         engine::Color4B(), engine::Size());
}

// The three unnamed parameters have no effect, so a shadow passed here is not drawn. The outline
// colour and width count only when the outline flag is true.
engine::Label* UIResMgr::creatTTFLabel(const std::string& key, int fontSize, const engine::Color4B& text,
                                       int width, int height, bool centre, bool outline,
                                       const engine::Color4B& outlineColour, int outlineWidth, bool,
                                       const engine::Color4B&, const engine::Size&) {
    engine::Label* label = ttfLabel(LocalizedMgr::getLocalizedString(key), fontSize, width, text);
    if (!label) {
        return nullptr;
    }
    // With wrapping off the text stays on one line, and Shrink makes it smaller to fit the box
    // instead of cutting it. A long translation therefore comes out smaller.
    label->setWrap(false);
    label->setDimensions(static_cast<float>(width), static_cast<float>(height));
    label->setOverflow(engine::Label::Overflow::Shrink);
    if (outline) {
        label->setOutline(outlineColour, outlineWidth);
    }
    // ttfLabel has already centred the text horizontally, so in effect this flag decides the
    // vertical centring.
    if (centre) {
        label->setAlignment(engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    }
    return label;
}

engine::Label* UIResMgr::creatFontLabel(const std::string& key, int fontSize, int width,
                                        const engine::Color4B& text, const engine::Color4B& outlineColour,
                                        int outlineWidth, const engine::Color4B& shadowColour,
                                        const engine::Size& shadowOffset) {
    // Only the lookup of the key happens here. The shadow arguments are handed on, but
    // creatStringLabel ignores them.
    return creatStringLabel(LocalizedMgr::getLocalizedString(key), fontSize, width, text, outlineColour,
                            outlineWidth, shadowColour, shadowOffset);
}

// Shows the text as given, without a lookup. Unlike creatTTFLabel it sets no box and no shrinking,
// so a caller with limited room has to fit the label itself, as addOutlinedCaption does.
engine::Label* UIResMgr::creatStringLabel(const std::string& text, int fontSize, int width,
                                          const engine::Color4B& textColour,
                                          const engine::Color4B& outlineColour, int outlineWidth,
                                          const engine::Color4B&, const engine::Size&) {
    engine::Label* label = ttfLabel(text, fontSize, width, textColour);
    if (label) {
        // Applied whatever the width; there is no flag to leave it out.
        label->setOutline(outlineColour, outlineWidth);
    }
    return label;
}

engine::Label* UIResMgr::creatWhiteBalckTTFLabel(const engine::FontConfig& font, const std::string& text,
                                                 engine::TextHAlignment alignment, int width,
                                                 const engine::Color4B& textColour) {
    // The caller's font is used as it stands, so the current language's font plays no part unless
    // the caller put it there.
    engine::Label* label = engine::Label::createWithFont(font, text, alignment, static_cast<float>(width));
    if (label) {
        label->setTextColor(textColour);
    }
    return label;
}

// Centres the text both ways inside the given dimensions, which the labels from systemLabel do not
// have. The last colour has no effect.
engine::Label* UIResMgr::creatSystemWhiteBalckTTFLabel(const std::string& text, int fontSize,
                                                       const engine::Size& dimensions,
                                                       const engine::Color4B& textColour,
                                                       const engine::Color4B&) {
    engine::Label* label =
        engine::Label::createWithSystemFont(text, kSystemFont, static_cast<float>(fontSize), dimensions,
                                            engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    if (label) {
        label->setTextColor(textColour);
    }
    return label;
}

// The unnamed line width and the shadow arguments have no effect; only the outline is added to the
// plain system label.
engine::Label* UIResMgr::creatSystemLabel(const std::string& text, int fontSize, int,
                                          const engine::Color4B& textColour,
                                          const engine::Color4B& outlineColour, int outlineWidth,
                                          const engine::Color4B&, const engine::Size&) {
    engine::Label* label = systemLabel(text, fontSize, textColour);
    if (label) {
        label->setOutline(outlineColour, outlineWidth);
    }
    return label;
}

// Neither a key nor LocalizedMgr's font is involved: the text appears as passed, in kSystemFont.
// The unnamed number has no effect.
engine::Label* UIResMgr::creatLanguageLabel(const std::string& text, int fontSize, int,
                                            const engine::Color4B& textColour) {
    return systemLabel(text, fontSize, textColour);
}

// --- picture-font number labels -----------------------------------------------------------------------

OVImageLabelSpriteFormated* UIResMgr::creatNumberImageLabel(const char* pattern,
                                                            OVImageLabelSpriteTextAlignment alignment) {
    OVImageLabelSpriteFormated* label =
        OVImageLabelSpriteFormated::create(kOVImageLabelFiles, alignment, 0, 0);
    if (label) {
        // The digit pictures come from the caller's pattern and are mapped onto a label that
        // already exists, hence the test first. The three builders below name a fixed ImageFont
        // instead.
        imagefonts::mapDigits(*label, pattern);
    }
    return label;
}

OVImageLabelSpriteFormated* UIResMgr::creatLightGreenFontLabel(OVImageLabelSpriteTextAlignment alignment) {
    return imagefonts::create(ImageFont::UILightGreen, kOVImageLabelFiles, alignment);
}

OVImageLabelSpriteFormated* UIResMgr::creatWhiteLFontLabel(OVImageLabelSpriteTextAlignment alignment) {
    return imagefonts::create(ImageFont::UIWhiteL, kOVImageLabelFiles, alignment);
}

OVImageLabelSpriteFormated* UIResMgr::creatWhiteMBoldFontLabel(OVImageLabelSpriteTextAlignment alignment) {
    return imagefonts::create(ImageFont::UIWhiteMBold, kOVImageLabelFiles, alignment);
}

// --- badge and decorations --------------------------------------------------------------------------------

engine::Sprite* UIResMgr::createBadge(int level, float scale) {
    // Levels below 1 name no badge; they are left to the missing-picture rule like any other.
    const int badge = (level - 1) % 40 + 1;
    // Badges repeat every 40 levels and the ring moves up by one each time. Level 1 gives badge 1
    // in ring 41, level 40 badge 40 in ring 41, level 41 badge 1 in ring 42, level 85 badge 5 in
    // ring 43. Level 0 gives badge 0 and ring 41, since C++ division truncates toward zero.
    const int ring = (level - 1) / 40 + 41;
    engine::Sprite* sprite = engine::Sprite::create("UI/badge/" + std::to_string(badge) + ".png");
    // An empty sprite takes the place of a missing picture, so the caller still gets a node and
    // the ring still has a parent.
    if (!sprite) {
        sprite = engine::Sprite::create();
    }
    sprite->setScale(scale);
    // As a child the ring takes on the badge's scale, so it needs none of its own. A missing ring
    // picture leaves the badge alone.
    if (engine::Sprite* around = engine::Sprite::create("UI/badge/" + std::to_string(ring) + ".png")) {
        const engine::Size size = sprite->getContentSize();
        around->setPosition(size.width / 2.0f, size.height / 2.0f);
        sprite->addChild(around, 0, TAG_BADGE_RING);
    }
    return sprite;
}

engine::Sprite* UIResMgr::createFXLight() {
    engine::Sprite* light = engine::Sprite::create("UI/common/guang.png");
    if (light) {
        // 60 degrees a second without end: a full turn every six seconds.
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 60.0f)));
    }
    return light;
}

engine::SkeletonNode* UIResMgr::createCoinSpine(float scale, bool still) {
    // Goes straight to the two files, not through SpineManager's entries.
    engine::SkeletonNode* coin =
        engine::SkeletonNode::create("spines/jinbi.json", "spines/jinbi.atlas", scale);
    // Track 0 plays once; the looping animation goes on track 1, so it runs alongside and does not
    // replace the first. A still coin gets track 0 only.
    coin->playAnimation(0, "daiji", false);
    if (!still) {
        coin->playAnimation(1, "shanguang", true);
    }
    coin->scheduleUpdate();
    // No time passes, but the pose of the animations is applied, so the coin does not show its
    // setup pose before the first scheduled update.
    coin->advance(0.0f);
    return coin;
}

// --- dialog frames -----------------------------------------------------------------------------------------

namespace {

// The points in which the dialog styles differ; styledFrame does the rest alike for all of them.
struct FrameStyle {
    float titleBarDrop;  // below the frame's top edge
    bool titleBarShown;
    engine::Color4B titleColour;
    float titleWidthShare;  // of the title bar's width
    engine::Color4B titleOutline;
    engine::Vec2 closeOffset;  // from the frame's top-right corner
};

// Values go by position, in the order of the fields above. For a frame of 900 by 700 and a title
// bar 500 wide, kFrameB puts the title at y 644 with a width of 410 and the close button at (880,
// 680); kFrameA gives y 610, width 320 and (810, 610).
constexpr FrameStyle kFrameB{56.0f, false, title_color_1, 0.82f, outline_color_b1, UI_POS_CLOSE_DIFF_B};
constexpr FrameStyle kFrameA{90.0f, true, title_color, 0.64f, outline_color, UI_POS_CLOSE_DIFF};

// The standard frame at the centre of the design size; nothing when its picture is missing.
engine::NineSliceSprite* centredFrame() {
    engine::NineSliceSprite* frame = engine::NineSliceSprite::create(UI_RES_DIALOG);
    if (frame) {
        frame->setPosition(kSizeDevice.width / 2.0f, kSizeDevice.height / 2.0f);
    }
    return frame;
}

void addCloseButton(engine::NineSliceSprite* frame, engine::Ref* target,
                    const engine::ControlHandler& handler, const engine::Vec2& offset, int z) {
    // Both are needed for a close button, yet the target is only tested: a tap calls the handler
    // alone. Passing null for either makes a dialog without the button.
    if (!target || !handler) {
        return;
    }
    engine::ControlButton* close =
        engine::ControlButton::create(engine::NineSliceSprite::create(UI_RES_CLOSE));
    if (!close) {
        return;
    }
    const engine::Size size = frame->getContentSize();
    close->setPosition(engine::Vec2(size.width, size.height) + offset);
    close->addHandler(engine::ControlEvent::TouchUpInside, handler);
    // The tag lets a screen find the button among the frame's children later.
    frame->addChild(close, z, UIResMgr::TAG_DIALOG_X);
}

engine::NineSliceSprite* styledFrame(const FrameStyle& style, engine::Ref* target,
                                     const engine::ControlHandler& handler, const std::string& title) {
    engine::NineSliceSprite* frame = centredFrame();
    if (!frame) {
        return nullptr;
    }
    const engine::Size size = frame->getContentSize();
    const engine::Vec2 barAt(size.width / 2.0f, size.height - style.titleBarDrop);
    float barWidth = 0.0f;
    if (engine::Sprite* bar = engine::Sprite::create(UI_RES_TITLE)) {
        bar->setPosition(barAt);
        // A hidden bar is still created and added, because its width sets the limit for the title
        // below.
        bar->setVisible(style.titleBarShown);
        frame->addChild(bar, 1, UIResMgr::TAG_DIALOG_TITLE_BAR);
        barWidth = bar->getContentSize().width;
    }
    if (engine::Label* label = UIResMgr::creatLabel(title, Title_FontSize, style.titleColour,
                                                    static_cast<int>(barWidth * style.titleWidthShare), 0)) {
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setPosition(barAt);
        // Set here because creatLabel makes its labels without an outline.
        label->setOutline(style.titleOutline, 2);
        frame->addChild(label, 0, UIResMgr::TAG_DIALOG_TITLE);
    }
    addCloseButton(frame, target, handler, style.closeOffset, 2);
    return frame;
}

}  // namespace

// The same as createDialogB. The first argument is not used by any of the three variants, nor is
// the closing flag of the other two.
engine::NineSliceSprite* UIResMgr::createDialog(const char* unused, engine::Ref* target,
                                                const engine::ControlHandler& handler,
                                                const std::string& title) {
    return createDialogB(unused, target, handler, title, false);
}

engine::NineSliceSprite* UIResMgr::createDialogB(const char*, engine::Ref* target,
                                                 const engine::ControlHandler& handler,
                                                 const std::string& title, bool) {
    return styledFrame(kFrameB, target, handler, title);
}

engine::NineSliceSprite* UIResMgr::createDialogA(const char*, engine::Ref* target,
                                                 const engine::ControlHandler& handler,
                                                 const std::string& title, bool) {
    return styledFrame(kFrameA, target, handler, title);
}

// Here the title is a picture, not a text, and a null name leaves it out. The size argument has no
// effect: the frame keeps the size that its own picture gives it.
engine::NineSliceSprite* createDialogWithScale9Sprite(const char* titleImage, const engine::Size&,
                                                      engine::Ref* target,
                                                      const engine::ControlHandler& handler) {
    engine::NineSliceSprite* frame = centredFrame();
    if (!frame) {
        return nullptr;
    }
    frame->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = frame->getContentSize();
    if (titleImage) {
        if (engine::Sprite* title = engine::Sprite::create(titleImage)) {
            // Anchored at its top centre, the picture hangs down from the frame's upper edge
            // whatever its height.
            title->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
            title->setPosition(size.width / 2.0f, size.height);
            frame->addChild(title);
        }
    }
    addCloseButton(frame, target, handler, UI_POS_CLOSE_DIFF, 0);
    return frame;
}

// --- buttons -------------------------------------------------------------------------------------------

engine::ControlButton* UIResMgr::createButton(const std::string& picture,
                                              const engine::ControlHandler& handler) {
    engine::NineSliceSprite* background = engine::NineSliceSprite::create(picture);
    // A missing picture gives no button at all. An empty handler still gives one, which does
    // nothing on a tap until a handler is added.
    engine::ControlButton* button = background ? engine::ControlButton::create(background) : nullptr;
    if (button && handler) {
        button->addHandler(engine::ControlEvent::TouchUpInside, handler);
    }
    return button;
}

engine::Label* UIResMgr::addButtonCaption(engine::ControlButton* button, const std::string& key,
                                          int outlineWidth) {
    // Lets the result of createButton be passed in untested.
    if (!button) {
        return nullptr;
    }
    const engine::Size size = button->getContentSize();
    // The box is 80% of the button each way: 160 by 80 on a button of 200 by 100. The −1 is never
    // read, as the outline flag is false; the outline is added below.
    engine::Label* caption = creatTTFLabel(key, 38, white_color, static_cast<int>(size.width * 0.8f),
                                           static_cast<int>(size.height * 0.8f), true, false, outline_color,
                                           -1, false, shadow_color, engine::Size(2, -2));
    if (!caption) {
        return nullptr;
    }
    if (outlineWidth > 0) {
        caption->setOutline(outline_color, outlineWidth);
    }
    // Above the middle: at (100, 62) on a button of 200 by 100.
    caption->setPosition(engine::Vec2(size.width / 2.0f, size.height * textInbuttonPty_B));
    button->addChild(caption, 1);
    return caption;
}

void UIResMgr::disableButton(engine::Ref* sender) {
    // Takes the sender as a handler receives it. Null or an object that is not a ControlButton is
    // quietly ignored.
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) {
        button->setEnabled(false);
    }
}

engine::Label* UIResMgr::addOutlinedCaption(const std::string& key, engine::Node* button,
                                            const engine::Vec2& at, float fitWidth) {
    engine::Label* text =
        creatFontLabel(key, 36, 0, white_color, outline_color, 1, shadow_color, engine::Size(0.0f, -1.0f));
    if (!text) {
        return nullptr;
    }
    // In the button's own coordinates, since the label becomes its child. The button must exist,
    // as it is used without a test.
    text->setPosition(at);
    // Zero or less means no limit, and the label keeps its natural size.
    if (fitWidth > 0.0f) {
        ZTUtils::ScaleLabel(text, fitWidth);
    }
    button->addChild(text, 1);
    return text;
}
