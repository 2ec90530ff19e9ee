/*
 * Covers the window with a dialog shell, puts one translated text in its middle and pops it in,
 * all within init.
 */
#include "ingame/UI_NoMoreMoves.h"

#include "app/GameConstants.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "toolkit/DialogShell.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"

namespace {

constexpr engine::Color4B kTextColour(255, 144, 0, 255);
constexpr float kTextHeight = 80.0f;

}  // namespace

UI_NoMoreMoves* UI_NoMoreMoves::create(bool unused) {
    return engine::createObject<UI_NoMoreMoves>(unused);
}

bool UI_NoMoreMoves::init(bool) {
    if (!VoDialog::init()) {
        return false;
    }
    const engine::Size window = kSizeDevice;
    setContentSize(window);
    DialogShell::open(this);
    // A long translation shrinks into the box rather than running out of it.
    engine::Label* text = UIResMgr::creatFontLabel("no_more_match", 76, 0, kTextColour, outline_color_b, 2,
                                                   shadow_color, engine::Size(0.0f, -1.0f));
    // The box leaves 10 units free on each side: in a 640 wide window it is 620 wide and, centred
    // at 320, runs from 10 to 630.
    text->setDimensions(window.width - 20.0f, kTextHeight);
    text->setOverflow(engine::Label::Overflow::Shrink);
    // Both alignments work inside that fixed box, so a short translation also stays in the middle
    // of the screen.
    text->setHorizontalAlignment(engine::TextHAlignment::Center);
    text->setVerticalAlignment(engine::TextVAlignment::Center);
    text->setPosition(window.width / 2.0f, window.height / 2.0f);
    addChild(text, 1);
    DialogShell::popIn(this);
    return true;
}
