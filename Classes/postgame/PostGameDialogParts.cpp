/*
 * Builds the shared pieces of the post-game dialogs: a function creates one engine node, styles
 * it, places it and returns it, so the caller can go on changing it. The frame, title, inner panel
 * and button are also attached to the parent passed in, while the rich text is returned without a
 * parent. Places inside a frame are worked out from the frame's content size at the moment of the
 * call, so a frame must have its final size before the other pieces are added to it.
 */
#include "postgame/PostGameDialogParts.h"

#include "app/GameConstants.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"

// Places the title against the size the frame was created with; a dialog that resizes its frame
// must call frame() and addTitle() itself, with the resize in between.
engine::NineSliceSprite* PostGameDialogParts::titledFrame(engine::Node* dialog, int z,
                                                          const std::string& titleKey, float widthShare) {
    engine::NineSliceSprite* made = frame(dialog, z);
    addTitle(made, titleKey, widthShare);
    return made;
}

engine::NineSliceSprite* PostGameDialogParts::frame(engine::Node* dialog, int z) {
    engine::NineSliceSprite* made = engine::NineSliceSprite::create(UI_RES_DIALOG);
    made->setPosition(engine::Vec2(kSizeDevice.width / 2.0f, kSizeDevice.height / 2.0f));
    dialog->addChild(made, z);
    return made;
}

engine::Label* PostGameDialogParts::addTitle(engine::NineSliceSprite* frame, const std::string& titleKey,
                                             float widthShare) {
    const engine::Size size = frame->getContentSize();
    engine::Sprite* bar = engine::Sprite::create(UI_RES_TITLE);
    bar->setPosition(engine::Vec2(size.width / 2.0f, size.height - UI_TITLE_POSY_DIFF));
    // The bar stays hidden and serves as a measure: its width limits the title and its position
    // anchors it. Removing it would leave the title without either.
    bar->setVisible(false);
    frame->addChild(bar);
    const engine::Size barSize = bar->getContentSize();
    // A bar 400 wide with a widthShare of 0.8 gives the label a width of 320; the cast drops any
    // fraction.
    engine::Label* title = UIResMgr::creatLabel(titleKey, Title_FontSize, title_color_1,
                                                static_cast<int>(barSize.width * widthShare), 0);
    title->setOutline(outline_color_b1, 2);
    title->setPosition(bar->getPosition() + engine::Vec2(0.0f, 10.0f));
    frame->addChild(title, 2);
    return title;
}

engine::NineSliceSprite* PostGameDialogParts::innerFrame(engine::NineSliceSprite* frame,
                                                         const engine::Size& size, float belowTop) {
    engine::NineSliceSprite* inner = engine::NineSliceSprite::create(UI_RES_DIALOG_INNER_FRAME);
    // The anchor is the middle of the top edge, so a taller panel grows downwards only. In a frame
    // 600 high with belowTop 90, the top edge lies at y 510, and a panel 300 high ends at y 210.
    inner->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    inner->setPreferredSize(size);
    inner->setOpacity(255);
    const engine::Size outer = frame->getContentSize();
    inner->setPosition(engine::Vec2(outer.width / 2.0f, outer.height - belowTop));
    frame->addChild(inner, 2);
    return inner;
}

engine::ControlButton* PostGameDialogParts::greenButton(engine::NineSliceSprite* frame, float y,
                                                        const std::string& captionKey,
                                                        const engine::ControlHandler& handler) {
    engine::ControlButton* button = UIResMgr::createButton(UI_SETTING_BUTTON_GREEN, handler);
    // The caption may come back null; the button is then still placed and returned, just without a
    // caption.
    if (engine::Label* caption = UIResMgr::addButtonCaption(button, captionKey, 0)) {
        caption->setOutline(outline_color_b1, 2);
    }
    // Here y counts up from the frame's bottom, unlike belowTop in innerFrame, which counts down
    // from its top.
    button->setPosition(engine::Vec2(frame->getContentSize().width / 2.0f, y));
    frame->addChild(button);
    return button;
}

// The caller must add the returned text to a node itself.
engine::RichText* PostGameDialogParts::numberText(const Runs& runs, const engine::Size& box) {
    engine::RichText* text = engine::RichText::create();
    text->setHorizontalAlignment(engine::TextHAlignment::Center);
    text->setContentAdaptsToText(false);
    text->setContentSize(box);
    // The three runs share font, outline and shadow and differ in tag, words, colour and size. The
    // order of the calls below is the order in which the runs are appended.
    auto run = [&](int tag, const std::string& words, const engine::Color3B& colour, float size) {
        engine::RichTextElement element;
        element.tag = tag;
        element.color = colour;
        element.text = words;
        element.fontFile = LocalizedMgr::getFont();
        element.fontSize = size;
        element.outline = true;
        element.outlineColor = runs.outlineColour;
        element.outlineSize = runs.outlineSize;
        element.shadowColor = engine::Color4B(0, 0, 0, 255);
        element.shadowOffset = engine::Size(2.0f, -2.0f);
        text->pushBack(element);
    };
    run(1, LocalizedMgr::getLocalizedString(runs.firstKey), runs.textColour, runs.textSize);
    // The spaces belong to the number's run, so they take its size, and they part it from its
    // neighbours even if the localized strings carry none: "50" becomes " 50 ".
    run(2, " " + runs.number + " ", runs.numberColour, runs.numberSize);
    run(3, LocalizedMgr::getLocalizedString(runs.secondKey), runs.textColour, runs.textSize);
    return text;
}
